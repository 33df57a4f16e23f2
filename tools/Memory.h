#pragma once
// The twenty memory swatches, the view of the memory colours: Ctrl stores the current colour,
// a plain press recalls it, Shift drags it, and a dropped colour drag fills the swatch;
// "Clear" makes all twenty white.
#include "platform/core/ControlSet.h"
#include "platform/window/Controls.h"
#include "shell/WindowCore.h"
#include "tools/MemoryColours.h"

namespace tools {

class Memory : public shell::WindowPart {
public:
    static constexpr int kCount = MemoryColours::kCount;
    // The element of cIndex that keeps the last swatch recalled.
    static constexpr int kRemembered = 4;

    explicit Memory(shell::WindowCore& w);

    MemoryColours colours;
    // The swatch shows its colour; a fill set on it from outside is handed to the colours.
    void Show(platform::Rectangle& swatch);

    platform::ControlSet<platform::Rectangle> MRA{"MRA"};
    platform::PushButton MemoryClear;

    bool MRA_MouseDown(platform::Rectangle& r, int x, int y);
    void MRA_Open(platform::Rectangle& r);
    void MRA_DropObject(platform::Rectangle& r, platform::DragItem& item);
    void MemoryClear_Action(platform::PushButton& b);
};

}  // namespace tools
