// The operations every pick goes through.
#include "platform/audio/Speech.h"
#include "platform/core/ColorCode.h"
#include "platform/desktop/InputSource.h"
#include "platform/desktop/System.h"
#include "shell/WindowCore.h"

namespace shell {

namespace {

// A set whose page is not built has no members; the pick goes on without it.
void Raise(const platform::ControlSet<platform::Rectangle>* set, int64_t index) {
    if (!set || set->Bound() == 0) return;
    WindowCore::RaisedBevel((*set)(int(index)));
}

}  // namespace

// Dark above and light below make the rectangle look sunken; RaisedBevel swaps the two colours.
void WindowCore::PressedBevel(platform::Rectangle& r) {
    r.SetTopLeftColor(platform::System::DarkBevelColor());
    r.SetBottomRightColor(platform::System::LightBevelColor());
}

void WindowCore::RaisedBevel(platform::Rectangle& r) {
    r.SetTopLeftColor(platform::System::LightBevelColor());
    r.SetBottomRightColor(platform::System::DarkBevelColor());
}

// Entry n of remembered_ goes with entry n of cIndex, so both must keep the same order. One member
// of each set is raised, the one its index names, and the indexes themselves stay as they were.
void WindowCore::ResetRA() {
    for (size_t element = 0; element < remembered_.size(); ++element)
        Raise(remembered_[element], cIndex[element]);
    if (editor_) editor_->RaiseSwatchButtons();
}

void WindowCore::ChangeColorCV(Color colour) {
    // Cleared before the sliders are set, so code that runs during that call finds 0.
    SLChenged = 0;
    if (editor_) editor_->SetRGBSliders(colour);
}

// Reads selectColor, which must hold the new colour before this is called.
void WindowCore::SetColorCV() {
    ChangeColorCV(selectColor);
    FillSwatchButtons(selectColor);
}

void WindowCore::SetCripboard() {
    // While the eyedropper is on, the clipboard keeps what it has.
    if (eyedropper_ && eyedropper_->On()) return;
    platform::Clipboard::SetText(platform::ColorCode(selectColor));
}

void WindowCore::FillMixer(Color colour) {
    if (mixer_) mixer_->Fill(colour);
}

void WindowCore::FillSwatchButtons(Color colour) {
    if (editor_) editor_->FillSwatchButtons(colour);
}

// The first radio button found on picks the target, and its number also picks the name field and
// code label. With RB(1) on, the three sample texts take the colour while EF(1) and HSt(1) take
// the name and code. With none on, nothing changes.
void WindowCore::ApplyToPreviewTarget(Color colour, const std::string& name) {
    const std::string code = platform::ColorCode(colour);
    if (RB(0).Value()) {
        PaletRA.SetFillColor(colour);
        HSt(0).SetText(code);
        EF(0).SetText(name);
    } else if (RB(1).Value()) {
        for (int i = 0; i < 3; ++i) SST(i).SetTextColor(colour);
        EF(1).SetText(name);
        HSt(1).SetText(code);
    } else if (RB(2).Value()) {
        for (int i = 0; i < 3; ++i) Ln(i).SetFillColor(colour);
        EF(2).SetText(name);
        HSt(2).SetText(code);
    }
}

void WindowCore::SpeakColor(const std::string& text, platform::Language latin) {
    // The flag is toggled by Speaker_MouseDown.
    if (!speaking) return;
    platform::Speech::Speak(text, latin);
}

// Selector 0 asks for an ASCII-capable keyboard, any other value for Japanese.
void WindowCore::KeyScript(int64_t selector) {
    namespace input = platform::input;
    input::SourceRef source = selector == 0 ? input::CopyCurrentASCIICapableKeyboardInputSource()
                                            : input::CopyInputSourceForLanguage("ja");
    // With no such source the keyboard stays as it is, and there is nothing to release. A source
    // that was found is owned here and released after the selection.
    if (!source) return;
    input::SelectInputSource(source);
    input::Release(source);
}

}  // namespace shell
