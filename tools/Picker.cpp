// The colour panel button: the system colour chooser, started with the current colour.
#include "platform/ColorPanel.h"
#include "app/MainWindow.h"
#include "shell/Resources.h"

namespace shell {

bool MainWindow::PickerCV_MouseDown(platform::Canvas& c, int, int) {
    c.SetBackdrop(resources::ColorPikerB());
    if (!platform::SelectColor(selectColor, "カラーの選択")) return true;
    // A choice reaches the preview only: not the editor, the mixer or the clipboard.
    ResetRA();
    ApplyToPreviewTarget(selectColor, "PikerSelectColor");
    return true;
}

void MainWindow::PickerCV_MouseUp(platform::Canvas& c, int, int) {
    c.SetBackdrop(resources::ColorPiker0());
}

void MainWindow::PickerCV_MouseEnter(platform::Canvas& c) { c.SetBackdrop(resources::ColorPiker1()); }

void MainWindow::PickerCV_MouseExit(platform::Canvas& c) { c.SetBackdrop(resources::ColorPiker0()); }

}  // namespace shell
