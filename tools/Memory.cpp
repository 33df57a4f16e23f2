// The twenty memory swatches: Ctrl stores the current colour, a plain press recalls
// it, Shift drags it, and a dropped colour drag fills the swatch.
#include <string>
#include <vector>

#include "platform/System.h"
#include "tools/Memory.h"
#include "shell/Resources.h"

namespace tools {

using platform::Color;

bool Memory::MRA_MouseDown(platform::Rectangle& r, int, int) {
    const int i = r.Index();
    if (platform::Keyboard::ShiftKey()) {
        w.MixPicture->GetGraphics().SetDrawingColor(MRA(i).FillColor());
        w.StartPictureDrag(MRA(i).Bounds(), w.MixPicture);
        return true;
    }
    if (platform::Keyboard::CommandKey()) {
        resources::Play(resources::Regist());
        MRA(i).SetFillColor(w.selectColor);
        ColorsStored({i});
        return true;
    }
    resources::Play(resources::Click());
    w.ResetRA();
    w.PressedBevel(MRA(i));
    w.cIndex[kRemembered] = i;
    w.selectColor = MRA(i).FillColor();
    w.selectColor2 = w.selectColor;
    w.FillMixer(w.selectColor);
    w.SetColorCV();
    w.ApplyToPreviewTarget(w.selectColor, "MemoryColor " + std::to_string(i + 1));
    return true;
}

void Memory::MRA_Open(platform::Rectangle& r) { r.AcceptPictureDrop(); }

void Memory::MRA_DropObject(platform::Rectangle& r, platform::DragItem& item) {
    // The colour rides on the carrier's drawing colour, never in the dropped pixels.
    if (item.PictureAvailable()) {
        r.SetFillColor(w.MixPicture->GetGraphics().DrawingColor());
        ColorsStored({r.Index()});
    }
    resources::Play(resources::Drip());
}

void Memory::MemoryClear_Action(platform::PushButton&) {
    std::vector<int> all;
    for (int i = 0; i < kCount; ++i) {
        MRA(i).SetFillColor(Color(0xFFFFFF));
        all.push_back(i);
    }
    ColorsStored(all);
}

}  // namespace tools
