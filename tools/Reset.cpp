// The reset button: the preview, the mixer and the editor back to white, with the
// ColorName page's white swatch shown pressed. The "Speak" hint beside it stays.
#include "app/MainWindow.h"
#include "shell/Resources.h"

namespace shell {

using platform::Color;

bool MainWindow::ResetCV_MouseDown(platform::Canvas& c, int, int) {
    constexpr Color kWhite(0xFFFFFF), kBlack(0x000000);
    c.SetBackdrop(resources::ResetB());
    ResetRA();
    if (auto* white = CRA.Find(0)) PressedBevel(*white);
    cIndex[0] = 0;
    EF(0).SetText("ホワイト");
    EF(1).SetText("ブラック");
    EF(2).SetText("ブラック");
    HSt(0).SetText("FFFFFF");
    HSt(1).SetText("000000");
    HSt(2).SetText("000000");
    PaletRA.SetFillColor(kWhite);
    for (int i = 0; i < 3; ++i) SST(i).SetTextColor(kBlack);
    for (int i = 0; i < 3; ++i) Ln(i).SetFillColor(kBlack);
    MixRA.SetFillColor(kWhite);
    for (int i = 0; i < 2; ++i)
        if (auto* swatch = RGBRA.Find(i)) swatch->SetFillColor(kWhite);
    SLChenged = 0;
    for (int i = 0; i < 3; ++i)
        if (auto* slider = RGBS.Find(i)) slider->SetValue(255);
    // Sliders already at full scale raise no change, and the editor then leaves the
    // current colour as it was; a reset always ends on white.
    selectColor = kWhite;
    return true;
}

void MainWindow::ResetCV_MouseUp(platform::Canvas& c, int, int) { c.SetBackdrop(resources::Reset0()); }

void MainWindow::ResetCV_MouseEnter(platform::Canvas& c) { c.SetBackdrop(resources::Reset1()); }

void MainWindow::ResetCV_MouseExit(platform::Canvas& c) { c.SetBackdrop(resources::Reset0()); }

}  // namespace shell
