#pragma once
// Drives the French page of a freshly built window as a user would.
#include <string>
#include <vector>

#include "catalogues/french/FrenchTable.h"
#include "tests/support/TestWindow.h"

namespace french_testing {

// TP's value of the page.
inline constexpr int kTab = french::kPage - 1;

// A window as at start, four seconds on, with the French page chosen.
inline shell::MainWindow& RevealedWindow() {
    shell::MainWindow& w = testing_support::FreshWindow();
    w.DelayTimer.Fire();
    w.TP.SetValue(kTab);
    return w;
}

// A press and release in the middle of swatch i.
inline void PressSwatch(shell::MainWindow& w, int i, platform::Modifiers held = {}) {
    testing_support::Click(w, w.FRA(i), held);
}

// The page's labels, headings and title, each with a name to report it by.
struct PageLabel {
    platform::Label* label;
    std::string name;
};

inline std::vector<PageLabel> PageLabels(shell::MainWindow& w) {
    std::vector<PageLabel> labels;
    for (const french::Run& r : french::kRuns) {
        const std::string k = std::to_string(r.code.index);
        labels.push_back({&w.EST(r.code.index), "EST(" + k + ")"});
        labels.push_back({&w.JST(r.name.index), "JST(" + k + ")"});
    }
    for (const french::Heading& h : french::kHeadings)
        labels.push_back({&w.ST(h.label.index), "ST(" + std::to_string(h.label.index) + ")"});
    labels.push_back({&w.STTitle(french::kTitle.index), "STTitle(9)"});
    return labels;
}

}  // namespace french_testing
