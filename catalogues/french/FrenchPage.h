#pragma once
// The "JIS(フランス)" page: the French traditional colours with their codes and names beside
// them, their group headings, and the hidden list of their French names.
#include "platform/core/ControlSet.h"
#include "platform/window/Controls.h"
#include "shell/Makers.h"
#include "shell/WindowCore.h"

namespace french {

class FrenchPage : public shell::WindowPart {
public:
    // The element of cIndex that keeps the last swatch picked here.
    static constexpr int kRemembered = 5;

    explicit FrenchPage(shell::WindowCore& w) : WindowPart(w) {}

    platform::ControlSet<platform::Rectangle> FRA{"FRA"};
    platform::PopupMenu PM3;

    bool FRA_MouseDown(platform::Rectangle& r, int x, int y);
};

shell::MakerTable Makers();

}  // namespace french
