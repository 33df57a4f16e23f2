#pragma once
// The reset button: the preview, the mixer and the editor back to white, with the ColorName
// page's white swatch shown pressed.
#include "platform/window/Controls.h"
#include "shell/WindowCore.h"

namespace tools {

class Reset : public shell::WindowPart {
public:
    explicit Reset(shell::WindowCore& w) : WindowPart(w) {}

    platform::Canvas ResetCV;

    bool ResetCV_MouseDown(platform::Canvas& c, int x, int y);
    void ResetCV_MouseEnter(platform::Canvas& c);
    void ResetCV_MouseUp(platform::Canvas& c, int x, int y);
    void ResetCV_MouseExit(platform::Canvas& c);
};

}  // namespace tools
