// The two-colour mixer well, and the carrier MixPicture whose drawing colour every
// colour drag of the window carries.
#include "tools/Mixer.h"

#include <memory>

#include "platform/desktop/System.h"
#include "shell/Resources.h"
#include "tools/MixColors.h"

namespace tools {

using platform::Color;

void Mixer::MixRA_Open(platform::Rectangle& r) {
    r.AcceptPictureDrop();
    w.MixPicture = std::make_shared<platform::Picture>(50, 50, false);
}

void Mixer::MixRA_DropObject(platform::Rectangle& r, platform::DragItem& item) {
    if (item.PictureAvailable()) {
        auto& carrier = w.MixPicture->GetGraphics();
        r.SetFillColor(tools::MixColors(r.FillColor(), carrier.DrawingColor()));
        w.selectColor = r.FillColor();
        carrier.SetDrawingColor(r.FillColor());
    }
    resources::Play(resources::Drip());
}

bool Mixer::MixRA_MouseDown(platform::Rectangle& r, int, int) {
    if (platform::Keyboard::ShiftKey()) {
        // The carrier's colour travels on, whatever the well shows.
        w.StartPictureDrag(r.Bounds(), w.MixPicture);
        return false;
    }
    w.RaisedBevel(r);
    w.ResetRA();
    w.selectColor = r.FillColor();
    w.SetColorCV();
    w.SetCripboard();
    w.ApplyToPreviewTarget(w.selectColor, "MixedColor");
    return true;
}

void Mixer::MixRA_MouseUp(platform::Rectangle& r, int, int) { w.PressedBevel(r); }

void Mixer::MixedClear_Action(platform::PushButton&) {
    MixRA.SetFillColor(Color(0xFFFFFF));
    w.selectColor = Color(0xFFFFFF);
    w.MixPicture->GetGraphics().SetDrawingColor(Color(0xFFFFFF));
}

}  // namespace tools
