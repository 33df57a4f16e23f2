// The twenty memory swatches: Ctrl stores the current colour, a plain press recalls
// it, Shift drags it, and a dropped colour drag fills the swatch.
#include <string>
#include <vector>

#include "platform/System.h"
#include "app/MainWindow.h"
#include "shell/Resources.h"

namespace shell {

using platform::Color;

bool MainWindow::MRA_MouseDown(platform::Rectangle& r, int, int) {
    const int i = r.Index();
    if (platform::Keyboard::ShiftKey()) {
        MixPicture->GetGraphics().SetDrawingColor(MRA(i).FillColor());
        StartPictureDrag(MRA(i).Bounds(), MixPicture);
        return true;
    }
    if (platform::Keyboard::CommandKey()) {
        resources::Play(resources::Regist());
        MRA(i).SetFillColor(selectColor);
        MemoryColorsChanged({i});
        return true;
    }
    resources::Play(resources::Click());
    ResetRA();
    PressedBevel(MRA(i));
    cIndex[4] = i;
    selectColor = MRA(i).FillColor();
    selectColor2 = selectColor;
    MixRA.SetFillColor(selectColor);
    SetColorCV();
    ApplyToPreviewTarget(selectColor, "MemoryColor " + std::to_string(i + 1));
    return true;
}

void MainWindow::MRA_Open(platform::Rectangle& r) { r.AcceptPictureDrop(); }

void MainWindow::MRA_DropObject(platform::Rectangle& r, platform::DragItem& item) {
    // The colour rides on the carrier's drawing colour, never in the dropped pixels.
    if (item.PictureAvailable()) {
        r.SetFillColor(MixPicture->GetGraphics().DrawingColor());
        MemoryColorsChanged({r.Index()});
    }
    resources::Play(resources::Drip());
}

void MainWindow::MemoryClear_Action(platform::PushButton&) {
    std::vector<int> all;
    for (int i = 0; i < MainWindow::kMemoryCount; ++i) {
        MRA(i).SetFillColor(Color(0xFFFFFF));
        all.push_back(i);
    }
    MemoryColorsChanged(all);
}

}  // namespace shell
