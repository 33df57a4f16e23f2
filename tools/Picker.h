#pragma once
// The colour panel button: the system colour chooser, started with the current colour.
#include "platform/window/Controls.h"
#include "shell/WindowCore.h"

namespace tools {

class Picker : public shell::WindowPart {
public:
    explicit Picker(shell::WindowCore& w) : WindowPart(w) {}

    platform::Canvas PickerCV;

    bool PickerCV_MouseDown(platform::Canvas& c, int x, int y);
    void PickerCV_MouseUp(platform::Canvas& c, int x, int y);
    void PickerCV_MouseEnter(platform::Canvas& c);
    void PickerCV_MouseExit(platform::Canvas& c);
};

}  // namespace tools
