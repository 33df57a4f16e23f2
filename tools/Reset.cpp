// The reset button: the preview, the mixer and the editor back to white, with the
// ColorName page's white swatch shown pressed. The "Speak" hint beside it stays.
#include "tools/Reset.h"

#include "shell/Resources.h"

namespace tools {

using platform::Color;

bool Reset::ResetCV_MouseDown(platform::Canvas& c, int, int) {
    constexpr Color kWhite(0xFFFFFF), kBlack(0x000000);
    c.SetBackdrop(resources::ResetB());
    w.ResetRA();
    if (const auto* catalogue = w.Remembered(0))
        if (auto* white = catalogue->Find(0)) w.PressedBevel(*white);
    w.cIndex[0] = 0;
    w.EF(0).SetText("ホワイト");
    w.EF(1).SetText("ブラック");
    w.EF(2).SetText("ブラック");
    w.HSt(0).SetText("FFFFFF");
    w.HSt(1).SetText("000000");
    w.HSt(2).SetText("000000");
    w.PaletRA.SetFillColor(kWhite);
    for (int i = 0; i < 3; ++i) w.SST(i).SetTextColor(kBlack);
    for (int i = 0; i < 3; ++i) w.Ln(i).SetFillColor(kBlack);
    w.FillMixer(kWhite);
    w.FillSwatchButtons(kWhite);
    w.ChangeColorCV(kWhite);
    // Sliders already at full scale raise no change, and the editor then leaves the
    // current colour as it was; a reset always ends on white.
    w.selectColor = kWhite;
    return true;
}

void Reset::ResetCV_MouseUp(platform::Canvas& c, int, int) { c.SetBackdrop(resources::Reset0()); }

void Reset::ResetCV_MouseEnter(platform::Canvas& c) { c.SetBackdrop(resources::Reset1()); }

void Reset::ResetCV_MouseExit(platform::Canvas& c) { c.SetBackdrop(resources::Reset0()); }

}  // namespace tools
