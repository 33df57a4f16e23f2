/*
 * Turns page designs into live controls: each function has the window place a control, assigns it
 * to a page and then applies the design.
 */
#include "catalogues/PageMaker.h"

using shell::WindowCore;

namespace catalogues {

platform::Rectangle& PlaceSwatch(WindowCore& w, Swatches& set, int page,
                                 const platform::SwatchDesign& d, bool transparent) {
    auto& m = w.Place(set, d.index);
    w.OnPage(m, page);
    m.ApplyDesign(d);
    m.SetTransparent(transparent);
    return m;
}

platform::Label& MakeLabel(WindowCore& w, Labels& set, int page, const platform::LabelDesign& d) {
    auto& m = w.Place(set, d.index);
    w.OnPage(m, page);
    m.ApplyDesign(d);
    return m;
}

platform::Label& MakeLabel(WindowCore& w, Labels& set, int page, platform::LabelDesign d,
                           const std::string& text) {
    // The design is this function's own copy, so the caller's keeps its text; the pointer borrows
    // the string's buffer and holds only while that string lives unchanged.
    d.text = text.c_str();
    return MakeLabel(w, set, page, d);
}

void MakeNameList(WindowCore& w, platform::PopupMenu& list, int page, platform::NameListDesign d,
                  const std::string& rows) {
    w.OnPage(w.Place(d.name, list), page);
    d.rows = rows.c_str();
    list.ApplyDesign(d);
}

}  // namespace catalogues
