#pragma once
// What the catalogue page tests look at after a pick: the preview, and what was played and
// said.
#include <array>
#include <string>

#include "platform/audio/AudioLog.h"
#include "app/MainWindow.h"

namespace testing_support {

// What the preview shows, to tell which target a pick served.
struct Preview {
    platform::Color palet;
    std::array<platform::Color, 3> texts, lines;
    std::array<std::string, 3> names, codes;
    bool operator==(const Preview&) const = default;

    static Preview Of(shell::MainWindow& w) {
        Preview p;
        p.palet = w.PaletRA.FillColor();
        for (int k = 0; k < 3; ++k) {
            p.texts[size_t(k)] = w.SST(k).TextColor();
            p.lines[size_t(k)] = w.Ln(k).FillColor();
            p.names[size_t(k)] = w.EF(k).Text();
            p.codes[size_t(k)] = w.HSt(k).Text();
        }
        return p;
    }
};

// Turns on the radio button of one preview target; -1 turns all three off.
inline void ChooseTarget(shell::MainWindow& w, int target) {
    for (int k = 0; k < 3; ++k) w.RB(k).SetValue(k == target);
}

// The preview as it should be after `p` took colour, name and code on target (-1: none).
inline Preview Served(Preview p, int target, platform::Color colour, const std::string& name,
                      const std::string& code) {
    if (target == 0) p.palet = colour;
    if (target == 1) p.texts = {colour, colour, colour};
    if (target == 2) p.lines = {colour, colour, colour};
    if (target >= 0) {
        p.names[size_t(target)] = name;
        p.codes[size_t(target)] = code;
    }
    return p;
}

// True when an event of the audio log begins with prefix ("sound:Click", "speech:").
inline bool Logged(const std::string& prefix) {
    for (const std::string& e : platform::AudioLog::Events())
        if (e.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace testing_support
