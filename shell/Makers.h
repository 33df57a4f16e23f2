#pragma once
// How the window finds the maker of a control: each folder exports one table from set name
// (or the name of a single control) to the function that makes it.
#include <span>
#include <string_view>

namespace shell {

class WindowCore;

// Makes member index of the set (-1: the single control) with its design values and then its
// handlers; false when that member is not one of this folder's.
using Maker = bool (*)(WindowCore& w, int index);

struct MakerRow {
    std::string_view set;
    Maker make;
};

using MakerTable = std::span<const MakerRow>;

MakerTable Makers();

}  // namespace shell
