// The two-colour mixer well, and the carrier MixPicture whose drawing colour every
// colour drag of the window carries.
#include <memory>

#include "platform/System.h"
#include "app/MainWindow.h"
#include "shell/Resources.h"
#include "tools/MixColors.h"

namespace shell {

using platform::Color;

void MainWindow::MixRA_Open(platform::Rectangle& r) {
    r.AcceptPictureDrop();
    MixPicture = std::make_shared<platform::Picture>(50, 50, false);
}

void MainWindow::MixRA_DropObject(platform::Rectangle& r, platform::DragItem& item) {
    if (item.PictureAvailable()) {
        auto& carrier = MixPicture->GetGraphics();
        r.SetFillColor(tools::MixColors(r.FillColor(), carrier.DrawingColor()));
        selectColor = r.FillColor();
        carrier.SetDrawingColor(r.FillColor());
    }
    resources::Play(resources::Drip());
}

bool MainWindow::MixRA_MouseDown(platform::Rectangle& r, int, int) {
    if (platform::Keyboard::ShiftKey()) {
        // The carrier's colour travels on, whatever the well shows.
        StartPictureDrag(r.Bounds(), MixPicture);
        return false;
    }
    RaisedBevel(r);
    ResetRA();
    selectColor = r.FillColor();
    SetColorCV();
    SetCripboard();
    ApplyToPreviewTarget(selectColor, "MixedColor");
    return true;
}

void MainWindow::MixRA_MouseUp(platform::Rectangle& r, int, int) { PressedBevel(r); }

void MainWindow::MixedClear_Action(platform::PushButton&) {
    MixRA.SetFillColor(Color(0xFFFFFF));
    selectColor = Color(0xFFFFFF);
    MixPicture->GetGraphics().SetDrawingColor(Color(0xFFFFFF));
}

}  // namespace shell
