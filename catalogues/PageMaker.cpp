/*
 * Each maker places a control in the window, assigns it to its page and then applies its design; a
 * swatch also gets its press handler.
 */
#include "catalogues/PageMaker.h"

using shell::MainWindow;

namespace catalogues {

platform::Rectangle& MakeSwatch(MainWindow& w, MainWindow::Set<platform::Rectangle>& set, int page,
                                const platform::SwatchDesign& d, bool transparent,
                                SwatchPress press) {
    auto& m = w.Place(set, d.index);
    w.OnPage(m, page);
    m.ApplyDesign(d);
    m.SetTransparent(transparent);
    // The handler holds references to the window and the swatch, so both must outlive it; the
    // page's answer is passed back unchanged.
    m.MouseDown = [&w, &m, press](int x, int y) { return (w.*press)(m, x, y); };
    return m;
}

platform::Label& MakeLabel(MainWindow& w, MainWindow::Set<platform::Label>& set, int page,
                           const platform::LabelDesign& d) {
    auto& m = w.Place(set, d.index);
    w.OnPage(m, page);
    m.ApplyDesign(d);
    return m;
}

platform::Label& MakeLabel(MainWindow& w, MainWindow::Set<platform::Label>& set, int page,
                           platform::LabelDesign d, const std::string& text) {
    // The design is the caller's copy, and its text pointer borrows from a string that lives until
    // this call returns.
    d.text = text.c_str();
    return MakeLabel(w, set, page, d);
}

void MakeNameList(MainWindow& w, platform::PopupMenu& list, int page, platform::NameListDesign d,
                  const std::string& rows) {
    w.OnPage(w.Place(d.name, list), page);
    d.rows = rows.c_str();
    list.ApplyDesign(d);
}

}  // namespace catalogues
