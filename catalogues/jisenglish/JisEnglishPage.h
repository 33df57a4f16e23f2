#pragma once
// The "JIS(英語)" page: the English-named JIS colours with their codes and names beside them,
// the sixteen standard colours, the web-safe palette made when the tab panel opens, and the
// hidden lists of the entries' names.
#include "platform/core/ControlSet.h"
#include "platform/window/Controls.h"
#include "shell/Makers.h"
#include "shell/WindowCore.h"

namespace jisenglish {

class JisEnglishPage : public shell::WindowPart {
public:
    // The elements of cIndex that keep the last swatch and the last web-safe cell picked here.
    static constexpr int kRemembered = 1;
    static constexpr int kRememberedCell = 3;

    explicit JisEnglishPage(shell::WindowCore& w) : WindowPart(w) {}

    // The 216 web-safe cells WRA(1) to WRA(216), copied from WRA(0) when TP opens.
    void MakeWebSafePalette();

    platform::ControlSet<platform::Rectangle> ERA{"ERA"};
    platform::PopupMenu PM1;
    platform::ControlSet<platform::Rectangle> WRA{"WRA"};
    platform::PopupMenu SpeakPM1;

    bool ERA_MouseDown(platform::Rectangle& r, int x, int y);
    bool WRA_MouseDown(platform::Rectangle& r, int x, int y);
};

shell::MakerTable Makers();

}  // namespace jisenglish
