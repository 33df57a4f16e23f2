// The "JIS(フランス)" page: its swatches, code and name columns, headings, title and list of
// French names, made from the page's design table, and the press on its swatches.
#include <span>
#include <string>
#include <vector>

#include "catalogues/PageDesign.h"
#include "catalogues/PageMaker.h"
#include "catalogues/SwatchPick.h"
#include "catalogues/french/FrenchPage.h"
#include "catalogues/french/FrenchTable.h"

namespace french {

namespace {

// Compares only the code label's index, yet MakeJST searches with it too, so a run's EST member
// and JST member must carry the same number.
const Run* RunOf(int member) {
    for (const Run& r : kRuns)
        if (r.code.index == member) return &r;
    return nullptr;
}

const Heading* HeadingOf(int member) {
    for (const Heading& h : kHeadings)
        if (h.label.index == member) return &h;
    return nullptr;
}

// The run's first and count must stay within kEntries, because subspan does not check them.
std::span<const CatalogEntry> EntriesOf(const Run& run) {
    return std::span(kEntries).subspan(size_t(run.first), size_t(run.count));
}

// A column's lines, one field of each entry of its run, each standing as far below the
// first line as its swatch stands below the first swatch.
template <class Field>
platform::Label& MakeColumn(shell::WindowCore& w, catalogues::Labels& set,
                            const platform::LabelDesign& design, const Run& run, Field field) {
    auto& column =
        catalogues::MakeLabel(w, set, kPage, design, catalogues::JoinLines(EntriesOf(run), field));
    // Offsets are measured from the run's first swatch, so the first line gets 0. Swatches with
    // tops 100, 118 and 140 would give 0, 18 and 40. The run must hold at least one entry for this
    // read to make sense.
    const int firstTop = kEntries[size_t(run.first)].rect.top;
    std::vector<int> tops;
    for (const CatalogEntry& e : EntriesOf(run)) tops.push_back(e.rect.top - firstTop);
    // Text and offsets both come from EntriesOf(run) in the same order, so line k and offset k
    // belong to the same entry. Change one walk and the other has to follow.
    column.SetLineTops(std::move(tops));
    return column;
}

// The range check comes before kEntries is indexed. SwatchTransparent then splits the set:
// FRA(120) is made transparent, FRA(121) is not.
bool MakeFRA(shell::WindowCore& w, int index) {
    if (index < 0 || index >= kEntryCount) return false;
    auto& page = w.Part<FrenchPage>();
    catalogues::MakeSwatch(w, page.FRA, kPage, SwatchOf(kEntries[size_t(index)]),
                           SwatchTransparent(index), page, &FrenchPage::FRA_MouseDown);
    return true;
}

// EST belongs to the window and other pages add members to it, so an index that no run owns is
// turned down before anything is made.
bool MakeEST(shell::WindowCore& w, int index) {
    const Run* run = RunOf(index);
    if (!run) return false;
    MakeColumn(w, w.EST, run->code, *run, [](const CatalogEntry& e) { return e.code; });
    return true;
}

bool MakeJST(shell::WindowCore& w, int index) {
    const Run* run = RunOf(index);
    if (!run) return false;
    // Only the name column gets a line fit; it is set on the label MakeColumn returns, after its
    // text and line tops are in place.
    MakeColumn(w, w.JST, run->name, *run, [](const CatalogEntry& e) {
        return e.name;
    }).SetLineFit(run->nameFit);
    return true;
}

bool MakeST(shell::WindowCore& w, int index) {
    const Heading* h = HeadingOf(index);
    if (!h) return false;
    catalogues::MakeLabel(w, w.ST, kPage, h->label).SetTooltip(h->tooltip);
    return true;
}

bool MakeSTTitle(shell::WindowCore& w, int index) {
    if (index != kTitle.index) return false;
    catalogues::MakeLabel(w, w.STTitle, kPage, kTitle);
    return true;
}

// PM3 is a single control, so the index is ignored. Rows follow entry order because PickSwatch
// reads the row whose number is the pressed member's index.
bool MakePM3(shell::WindowCore& w, int) {
    auto& page = w.Part<FrenchPage>();
    catalogues::MakeNameList(
        w, page.PM3, kPage, kPM3,
        catalogues::JoinLines(kEntries, [](const CatalogEntry& e) { return e.frenchName; }));
    return true;
}

constexpr shell::MakerRow kMakers[] = {
    {"FRA", MakeFRA}, {"EST", MakeEST},         {"JST", MakeJST},
    {"ST", MakeST},   {"STTitle", MakeSTTitle}, {"PM3", MakePM3},
};

}  // namespace

shell::MakerTable Makers() { return kMakers; }

// PM3 serves as both lists, so a pick of FRA(10) shows and speaks row 10 and stores 10 in cIndex
// at kRemembered. A Shift-press starts a drag instead and returns false.
bool FrenchPage::FRA_MouseDown(platform::Rectangle& r, int, int) {
    return catalogues::PickSwatch(w, FRA, r,
                                  {.remembered = kRemembered,
                                   .pickedNames = &PM3,
                                   .spokenNames = &PM3,
                                   .language = platform::Language::French});
}

}  // namespace french
