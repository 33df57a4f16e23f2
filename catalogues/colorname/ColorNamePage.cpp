// The "ColorName" page: its swatches, label columns, headings, title and name lists,
// made from the page's design tables, and the press on its swatches.
#include "catalogues/SwatchPick.h"
#include "catalogues/colorname/ColorNameTable.h"
#include "shell/MainWindow.h"

namespace {

void MakeNameList(platform::PopupMenu& list, const colorname::PopupMenuDesign& d,
                  const std::string& rows) {
    list.SetBounds(d.rect);
    list.SetRows(rows);
    list.SetEnabled(d.enabled);
    list.SetVisible(d.visible);
    list.SetListIndex(d.selectedRow);
}

}  // namespace

bool MainWindow::MakeColorNameControl(std::string_view set, int index) {
    using namespace colorname;
    if (set == "CRA") {
        if (index < 0 || index >= kEntryCount) return false;
        auto& m = Place(CRA, index);
        OnPage(m, kPage);
        m.ApplyDesign(kCRA[size_t(index)]);
        m.SetTransparent(kSwatchTransparent);
        m.MouseDown = [this, &m](int x, int y) { return CRA_MouseDown(m, x, y); };
        return true;
    }
    if (set == "CST" || set == "ST" || set == "STTitle") {
        const platform::LabelDesign* d = nullptr;
        if (set == "CST" && index >= 0 && index < kColumnCount) d = &kCST[size_t(index)];
        if (set == "ST" && index >= 0 && index < kGroupCount) d = &kST[size_t(index)];
        if (set == "STTitle" && index == 0) d = &kSTTitle;
        if (!d) return false;
        auto& m = Place(set == "CST" ? CST : set == "ST" ? ST : STTitle, index);
        OnPage(m, kPage);
        // A column prints its group's entries: its text is made from them here.
        platform::LabelDesign design = *d;
        const std::string column = set == "CST" ? ColumnText(index) : std::string();
        if (set == "CST") design.text = column.c_str();
        m.ApplyDesign(design);
        return true;
    }
    if (set == "PM0") {
        OnPage(Place("PM0", PM0), kPage);
        MakeNameList(PM0, kPM0Design, PM0Text());
        return true;
    }
    if (set == "SpeakPM0") {
        OnPage(Place("SpeakPM0", SpeakPM0), kPage);
        MakeNameList(SpeakPM0, kSpeakPM0Design, SpeakPM0Text());
        return true;
    }
    return false;
}

bool MainWindow::CRA_MouseDown(platform::Rectangle& r, int, int) {
    return catalogues::PickSwatch(*this, CRA, r,
                                  {.remembered = 0, .pickedNames = &PM0, .spokenNames = &SpeakPM0});
}
