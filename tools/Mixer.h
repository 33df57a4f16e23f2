#pragma once
// The two-colour mixer well, which takes the colour of every pick, and its "Clear" button.
#include "platform/window/Controls.h"
#include "shell/WindowCore.h"

namespace tools {

class Mixer : public shell::WindowPart, public shell::MixerWell {
public:
    explicit Mixer(shell::WindowCore& w) : WindowPart(w) {}

    void Fill(platform::Color colour) override { MixRA.SetFillColor(colour); }

    platform::Rectangle MixRA;
    platform::PushButton MixedClear;

    void MixRA_DropObject(platform::Rectangle& r, platform::DragItem& item);
    void MixRA_Open(platform::Rectangle& r);
    bool MixRA_MouseDown(platform::Rectangle& r, int x, int y);
    void MixRA_MouseUp(platform::Rectangle& r, int x, int y);
    void MixedClear_Action(platform::PushButton& b);
};

}  // namespace tools
