#pragma once
// The order in which the window makes its controls. It decides stacking (a control
// made later lies above) and the keyboard's tab order, so it is kept as data.
#include <span>

namespace shell {

struct MakeRow {
    int step;         // the layout step, 0 to 27
    const char* set;  // a set's name, or a single control's
    int first, last;  // members first..last; -1, -1 for a single control
};

std::span<const MakeRow> CreationOrder();

}  // namespace shell
