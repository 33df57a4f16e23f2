// The colour panel button: the system colour chooser, started with the current colour.
#include "tools/Picker.h"

#include "platform/desktop/ColorPanel.h"
#include "shell/Resources.h"

namespace tools {

bool Picker::PickerCV_MouseDown(platform::Canvas& c, int, int) {
    c.SetBackdrop(resources::ColorPikerB());
    if (!platform::SelectColor(w.selectColor, "カラーの選択")) return true;
    // A choice reaches the preview only: not the editor, the mixer or the clipboard.
    w.ResetRA();
    w.ApplyToPreviewTarget(w.selectColor, "PikerSelectColor");
    return true;
}

void Picker::PickerCV_MouseUp(platform::Canvas& c, int, int) {
    c.SetBackdrop(resources::ColorPiker0());
}

void Picker::PickerCV_MouseEnter(platform::Canvas& c) { c.SetBackdrop(resources::ColorPiker1()); }

void Picker::PickerCV_MouseExit(platform::Canvas& c) { c.SetBackdrop(resources::ColorPiker0()); }

}  // namespace tools
