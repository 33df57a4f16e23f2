// The "JIS(日本)" page: its swatches, label columns, titles and name list, made from the page's
// design table, and the press on its swatches.
#include <span>
#include <string>

#include "catalogues/PageDesign.h"
#include "catalogues/PageMaker.h"
#include "catalogues/SwatchPick.h"
#include "catalogues/jisjapanese/JisJapanesePage.h"
#include "catalogues/jisjapanese/JisJapaneseTable.h"

namespace jisjapanese {

namespace {

// One column owns two JST members, and either number finds it. The caller still has to work out
// which of the two it asked for.
const Column* ColumnOfLabel(int index) {
    for (const Column& c : kColumns)
        if (c.codeLabel == index || c.readingLabel == index) return &c;
    return nullptr;
}

std::string ColumnText(const Column& c, bool codes) {
    const auto entries = std::span(kEntries).subspan(size_t(c.first), size_t(c.count));
    std::string text = catalogues::JoinLines(
        entries, [codes](const CatalogEntry& e) { return codes ? e.code : e.reading; });
    // The closing break is set separately for the code text and the reading text, so one label of
    // a column can end with "\r" while its neighbour does not.
    if (codes ? c.codeEndsWithBreak : c.readingEndsWithBreak) text += '\r';
    return text;
}

bool MakeJRA(shell::WindowCore& w, int index) {
    if (index < 0 || index >= kEntryCount) return false;
    auto& page = w.Part<JisJapanesePage>();
    catalogues::MakeSwatch(w, page.JRA, kPage, SwatchDesignOf(kEntries[size_t(index)]),
                           catalogues::kSwatchTransparent, page, &JisJapanesePage::JRA_MouseDown);
    return true;
}

// ColumnOfLabel has already matched one of the two labels, so an index that is not the code label
// must be the reading label. That one flag then picks the rectangle, the entry field and the
// closing break together, which keeps them consistent.
bool MakeJST(shell::WindowCore& w, int index) {
    const Column* c = ColumnOfLabel(index);
    if (!c) return false;
    const bool codes = c->codeLabel == index;
    catalogues::MakeLabel(w, w.JST, kPage,
                          ColumnDesign(index, codes ? c->codeRect : c->readingRect),
                          ColumnText(*c, codes));
    return true;
}

// Titles are matched by their own index, not by position in kTitles, since STTitle is a
// window-wide set whose other members are made by other pages.
bool MakeSTTitle(shell::WindowCore& w, int index) {
    for (const platform::LabelDesign& d : kTitles) {
        if (d.index != index) continue;
        catalogues::MakeLabel(w, w.STTitle, kPage, d);
        return true;
    }
    return false;
}

// The rows take each entry's name, while the columns print its reading. Row i must stay the name
// of JRA(i), as a pick looks it up by member index.
bool MakePM2(shell::WindowCore& w, int) {
    auto& page = w.Part<JisJapanesePage>();
    catalogues::MakeNameList(
        w, page.PM2, kPage, kPM2,
        catalogues::JoinLines(kEntries, [](const CatalogEntry& e) { return e.name; }));
    return true;
}

constexpr shell::MakerRow kMakers[] = {
    {"JRA", MakeJRA}, {"JST", MakeJST}, {"STTitle", MakeSTTitle}, {"PM2", MakePM2}};

}  // namespace

shell::MakerTable Makers() { return kMakers; }

// The same PM2 row supplies the preview name and the spoken text; the language keeps PickRule's
// default.
bool JisJapanesePage::JRA_MouseDown(platform::Rectangle& r, int, int) {
    return catalogues::PickSwatch(
        w, JRA, r, {.remembered = kRemembered, .pickedNames = &PM2, .spokenNames = &PM2});
}

}  // namespace jisjapanese
