#pragma once
// The window's creation order as the list of controls it makes, for the page tables' tests.
#include <span>
#include <string>
#include <vector>

#include "shell/CreationOrder.h"

namespace testing_support {

// One control of the window's creation order: a set member, or a single control (index -1).
struct Made {
    int step;
    std::string set;
    int index;
    bool operator==(const Made&) const = default;
};

inline std::vector<Made> Flatten(std::span<const shell::MakeRow> rows) {
    std::vector<Made> made;
    for (const shell::MakeRow& r : rows) {
        if (r.first < 0) {
            made.push_back({r.step, r.set, -1});
            continue;
        }
        for (int i = r.first; i <= r.last; ++i) made.push_back({r.step, r.set, i});
    }
    return made;
}

}  // namespace testing_support
