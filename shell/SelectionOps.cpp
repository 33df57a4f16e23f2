// The operations every pick goes through.
#include "platform/ColorCode.h"
#include "platform/InputSource.h"
#include "platform/System.h"
#include "platform/audio/Speech.h"
#include "app/MainWindow.h"

namespace shell {

namespace {

// A set whose page is not built has no members; the pick goes on without it.
void Raise(const platform::ControlSet<platform::Rectangle>& set, int64_t index) {
    if (set.Bound() == 0) return;
    MainWindow::RaisedBevel(set(int(index)));
}

}  // namespace

void MainWindow::PressedBevel(platform::Rectangle& r) {
    r.SetTopLeftColor(platform::System::DarkBevelColor());
    r.SetBottomRightColor(platform::System::LightBevelColor());
}

void MainWindow::RaisedBevel(platform::Rectangle& r) {
    r.SetTopLeftColor(platform::System::LightBevelColor());
    r.SetBottomRightColor(platform::System::DarkBevelColor());
}

void MainWindow::ResetRA() {
    Raise(CRA, cIndex[0]);
    Raise(ERA, cIndex[1]);
    Raise(JRA, cIndex[2]);
    Raise(WRA, cIndex[3]);
    Raise(MRA, cIndex[4]);
    Raise(FRA, cIndex[5]);
    Raise(RGBRA, 0);
    Raise(RGBRA, 1);
}

void MainWindow::ChangeColorCV(Color colour) {
    SLChenged = 0;
    if (RGBS.Bound() == 0) return;
    RGBS(0).SetValue(colour.Red());
    RGBS(1).SetValue(colour.Green());
    RGBS(2).SetValue(colour.Blue());
}

void MainWindow::SetColorCV() {
    ChangeColorCV(selectColor);
    if (RGBRA.Bound() == 0) return;
    RGBRA(0).SetFillColor(selectColor);
    RGBRA(1).SetFillColor(selectColor);
}

void MainWindow::SetCripboard() {
    if (spoitFlag) return;
    platform::Clipboard::SetText(platform::ColorCode(selectColor));
}

void MainWindow::SpeakColor(const std::string& text, platform::Language latin) {
    if (!speaking) return;
    platform::Speech::Speak(text, latin);
}

void MainWindow::KeyScript(int64_t selector) {
    namespace input = platform::input;
    input::SourceRef source = selector == 0 ? input::CopyCurrentASCIICapableKeyboardInputSource()
                                            : input::CopyInputSourceForLanguage("ja");
    if (!source) return;
    input::SelectInputSource(source);
    input::Release(source);
}

}  // namespace shell
