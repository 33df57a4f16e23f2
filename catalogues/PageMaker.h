#pragma once
// The steps every catalogue page's maker takes for a control: add it to the window under its
// set's name, stand it on the page, give it its design values and wire its press.
#include <string>

#include "platform/core/Design.h"
#include "platform/window/Controls.h"
#include "shell/WindowCore.h"

namespace catalogues {

using Swatches = shell::WindowCore::Set<platform::Rectangle>;
using Labels = shell::WindowCore::Set<platform::Label>;

// Member d.index of a swatch set, without its handler.
platform::Rectangle& PlaceSwatch(shell::WindowCore& w, Swatches& set, int page,
                                 const platform::SwatchDesign& d, bool transparent);

// Member d.index of a swatch set, its presses handed to the page's press handler.
template <class Page>
platform::Rectangle& MakeSwatch(shell::WindowCore& w, Swatches& set, int page,
                                const platform::SwatchDesign& d, bool transparent, Page& owner,
                                bool (Page::*press)(platform::Rectangle&, int, int)) {
    auto& m = PlaceSwatch(w, set, page, d, transparent);
    m.MouseDown = [&owner, &m, press](int x, int y) { return (owner.*press)(m, x, y); };
    return m;
}

// Member d.index of a label set.
platform::Label& MakeLabel(shell::WindowCore& w, Labels& set, int page,
                           const platform::LabelDesign& d);
// The same with the text a column joins from its entries.
platform::Label& MakeLabel(shell::WindowCore& w, Labels& set, int page, platform::LabelDesign d,
                           const std::string& text);

// A hidden name list with its rows.
void MakeNameList(shell::WindowCore& w, platform::PopupMenu& list, int page,
                  platform::NameListDesign d, const std::string& rows);

}  // namespace catalogues
