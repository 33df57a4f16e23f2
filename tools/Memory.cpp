// The twenty memory swatches: Ctrl stores the current colour, a plain press recalls
// it, Shift drags it, and a dropped colour drag fills the swatch.
#include "tools/Memory.h"

#include <string>

#include "platform/desktop/System.h"
#include "shell/Resources.h"

namespace tools {

Memory::Memory(shell::WindowCore& w) : WindowPart(w) {
    colours.Changed = [this](int i) {
        if (auto* swatch = MRA.Find(i)) swatch->SetFillColor(colours.At(i));
    };
}

void Memory::Show(platform::Rectangle& swatch) {
    swatch.SetFillColor(colours.At(swatch.Index()));
    swatch.FillChanged = [this, &swatch] { colours.Set(swatch.Index(), swatch.FillColor()); };
}

bool Memory::MRA_MouseDown(platform::Rectangle& r, int, int) {
    const int i = r.Index();
    if (platform::Keyboard::ShiftKey()) {
        w.MixPicture->GetGraphics().SetDrawingColor(colours.At(i));
        w.StartPictureDrag(MRA(i).Bounds(), w.MixPicture);
        return true;
    }
    if (platform::Keyboard::CommandKey()) {
        resources::Play(resources::Regist());
        colours.Store(i, w.selectColor);
        return true;
    }
    resources::Play(resources::Click());
    w.ResetRA();
    w.PressedBevel(MRA(i));
    w.cIndex[kRemembered] = i;
    w.selectColor = colours.At(i);
    w.selectColor2 = w.selectColor;
    w.FillMixer(w.selectColor);
    w.SetColorCV();
    w.ApplyToPreviewTarget(w.selectColor, "MemoryColor " + std::to_string(i + 1));
    return true;
}

void Memory::MRA_Open(platform::Rectangle& r) { r.AcceptPictureDrop(); }

void Memory::MRA_DropObject(platform::Rectangle& r, platform::DragItem& item) {
    // The colour rides on the carrier's drawing colour, never in the dropped pixels.
    if (item.PictureAvailable())
        colours.Store(r.Index(), w.MixPicture->GetGraphics().DrawingColor());
    resources::Play(resources::Drip());
}

void Memory::MemoryClear_Action(platform::PushButton&) { colours.Clear(); }

}  // namespace tools
