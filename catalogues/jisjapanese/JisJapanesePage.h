#pragma once
// The "JIS(日本)" page: the Japanese-named JIS colours with their codes and readings beside
// them, the rainbow, Olympic and cap-rank colours, and the hidden list of the entries' names.
#include "platform/core/ControlSet.h"
#include "platform/window/Controls.h"
#include "shell/Makers.h"
#include "shell/WindowCore.h"

namespace jisjapanese {

class JisJapanesePage : public shell::WindowPart {
public:
    // The element of cIndex that keeps the last swatch picked here.
    static constexpr int kRemembered = 2;

    explicit JisJapanesePage(shell::WindowCore& w) : WindowPart(w) {}

    platform::ControlSet<platform::Rectangle> JRA{"JRA"};
    platform::PopupMenu PM2;

    bool JRA_MouseDown(platform::Rectangle& r, int x, int y);
};

shell::MakerTable Makers();

}  // namespace jisjapanese
