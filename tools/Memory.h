#pragma once
// The twenty memory swatches: Ctrl stores the current colour, a plain press recalls it, Shift
// drags it, and a dropped colour drag fills the swatch; "Clear" makes all twenty white.
#include <functional>
#include <vector>

#include "platform/Controls.h"
#include "platform/ControlSet.h"
#include "shell/WindowCore.h"

namespace tools {

class Memory : public shell::WindowPart {
public:
    static constexpr int kCount = 20;
    // The element of cIndex that keeps the last swatch recalled.
    static constexpr int kRemembered = 4;

    explicit Memory(shell::WindowCore& w) : WindowPart(w) {}

    // The user gave these swatches their colours (a store, a drop, a clear), the same colour
    // or another.
    std::function<void(const std::vector<int>& swatches)> ColorsStored =
        [](const std::vector<int>&) {};

    platform::ControlSet<platform::Rectangle> MRA{"MRA"};
    platform::PushButton MemoryClear;

    bool MRA_MouseDown(platform::Rectangle& r, int x, int y);
    void MRA_Open(platform::Rectangle& r);
    void MRA_DropObject(platform::Rectangle& r, platform::DragItem& item);
    void MemoryClear_Action(platform::PushButton& b);
};

}  // namespace tools
