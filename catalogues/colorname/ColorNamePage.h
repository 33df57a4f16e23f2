#pragma once
// The "ColorName" page: the web's named colours as swatches with their codes and names beside
// them, and the hidden lists of their Japanese and spoken names.
#include "platform/core/ControlSet.h"
#include "platform/window/Controls.h"
#include "shell/Makers.h"
#include "shell/WindowCore.h"

namespace colorname {

class ColorNamePage : public shell::WindowPart {
public:
    // The element of cIndex that keeps the last swatch picked here.
    static constexpr int kRemembered = 0;

    explicit ColorNamePage(shell::WindowCore& w) : WindowPart(w) {}

    platform::ControlSet<platform::Rectangle> CRA{"CRA"};
    platform::PopupMenu PM0;
    platform::PopupMenu SpeakPM0;

    bool CRA_MouseDown(platform::Rectangle& r, int x, int y);
};

shell::MakerTable Makers();

}  // namespace colorname
