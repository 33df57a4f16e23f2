// The RGB code fields: whatever is typed is held to 0..255 and sets its channel's
// slider; the slider's own handler then rewrites the field and moves the rest.
#include "editor/EditorPage.h"

#include "editor/ColorModels.h"

namespace editor {

void EditorPage::RGBEF_TextChange(platform::TextField& field) {
    // What the user types is an edit of the RGB model, as a pushed colour is; the read-outs
    // written into these fields while another model is the source change nothing.
    if (field.Typed()) w.SLChenged = int64_t(editor::ColorModel::RGB);
    const int k = field.Index();
    const editor::CodeNotation notation = editor::CodeFieldNotation(k);
    const editor::CodeFieldEntry typed = editor::ParseCodeField(field.Text(), notation);
    if (typed.rewritten) field.SetText(typed.text);
    // The rewrite may have run the slider's handler, which writes the field again.
    const editor::CodeFieldEntry now = editor::ParseCodeField(field.Text(), notation);
    RGBS(k % 3).SetValue(int(now.value));
    // The next keystroke goes at the end, wherever the caret was put.
    field.SetSelStart(field.TextLength());
}

// Typing here needs an ASCII keyboard, not the Japanese input method.
void EditorPage::RGBEF_GotFocus(platform::TextField&) { w.KeyScript(0); }

}  // namespace editor
