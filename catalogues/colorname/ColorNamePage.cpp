// The "ColorName" page: its swatches, label columns, headings, title and name lists,
// made from the page's design tables, and the press on its swatches.
#include "catalogues/PageMaker.h"
#include "catalogues/SwatchPick.h"
#include "catalogues/colorname/ColorNamePage.h"
#include "catalogues/colorname/ColorNameTable.h"

namespace colorname {

namespace {

bool MakeCRA(shell::WindowCore& w, int index) {
    if (index < 0 || index >= kEntryCount) return false;
    auto& page = w.Part<ColorNamePage>();
    catalogues::MakeSwatch(w, page.CRA, kPage, kCRA[size_t(index)], catalogues::kSwatchTransparent,
                           page, &ColorNamePage::CRA_MouseDown);
    return true;
}

// A column prints its group's entries: its text is made from them here.
bool MakeCST(shell::WindowCore& w, int index) {
    if (index < 0 || index >= kColumnCount) return false;
    catalogues::MakeLabel(w, w.CST, kPage, kCST[size_t(index)], ColumnText(index));
    return true;
}

bool MakeST(shell::WindowCore& w, int index) {
    if (index < 0 || index >= kGroupCount) return false;
    catalogues::MakeLabel(w, w.ST, kPage, kST[size_t(index)]);
    return true;
}

bool MakeSTTitle(shell::WindowCore& w, int index) {
    if (index != kSTTitle.index) return false;
    catalogues::MakeLabel(w, w.STTitle, kPage, kSTTitle);
    return true;
}

bool MakePM0(shell::WindowCore& w, int) {
    auto& page = w.Part<ColorNamePage>();
    catalogues::MakeNameList(w, page.PM0, kPage, kPM0Design, PM0Text());
    return true;
}

bool MakeSpeakPM0(shell::WindowCore& w, int) {
    auto& page = w.Part<ColorNamePage>();
    catalogues::MakeNameList(w, page.SpeakPM0, kPage, kSpeakPM0Design, SpeakPM0Text());
    return true;
}

constexpr shell::MakerRow kMakers[] = {
    {"CRA", MakeCRA},         {"CST", MakeCST}, {"ST", MakeST},
    {"STTitle", MakeSTTitle}, {"PM0", MakePM0}, {"SpeakPM0", MakeSpeakPM0},
};

}  // namespace

shell::MakerTable Makers() { return kMakers; }

bool ColorNamePage::CRA_MouseDown(platform::Rectangle& r, int, int) {
    return catalogues::PickSwatch(
        w, CRA, r, {.remembered = kRemembered, .pickedNames = &PM0, .spokenNames = &SpeakPM0});
}

}  // namespace colorname
