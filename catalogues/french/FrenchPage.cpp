// The "JIS(フランス)" page: its swatches, code and name columns, headings, title and list of
// French names, made from the page's design table, and the press on its swatches.
#include <span>
#include <string>
#include <vector>

#include "catalogues/CatalogText.h"
#include "catalogues/SwatchPick.h"
#include "catalogues/french/FrenchTable.h"
#include "shell/MainWindow.h"

namespace {

const french::Run* RunOf(int member) {
    for (const french::Run& r : french::kRuns)
        if (r.code.index == member) return &r;
    return nullptr;
}

const french::Heading* HeadingOf(int member) {
    for (const french::Heading& h : french::kHeadings)
        if (h.label.index == member) return &h;
    return nullptr;
}

std::span<const french::CatalogEntry> EntriesOf(const french::Run& run) {
    return std::span(french::kEntries).subspan(size_t(run.first), size_t(run.count));
}

// A column's lines, one field of each entry of its run, each standing as far below the
// first line as its swatch stands below the first swatch.
template <class Field>
void ApplyColumn(platform::Label& column, platform::LabelDesign design, const french::Run& run,
                 Field field) {
    const int firstTop = french::kEntries[size_t(run.first)].rect.top;
    std::vector<int> tops;
    for (const french::CatalogEntry& e : EntriesOf(run)) tops.push_back(e.rect.top - firstTop);
    column.SetLineTops(std::move(tops));
    const std::string text = catalogues::JoinLines(EntriesOf(run), field);
    design.text = text.c_str();
    column.ApplyDesign(design);
}

}  // namespace

bool MainWindow::MakeFrenchControl(std::string_view set, int index) {
    using namespace french;
    if (set == "FRA") {
        if (index < 0 || index >= kEntryCount) return false;
        const CatalogEntry& e = kEntries[size_t(index)];
        auto& m = Place(FRA, index);
        OnPage(m, kPage);
        m.ApplyDesign({index, e.rect, e.colour, DesignTopLeft(index), kSwatchBottomRight, kSwatchBorder, true});
        m.SetTransparent(SwatchTransparent(index));
        m.MouseDown = [this, &m](int x, int y) { return FRA_MouseDown(m, x, y); };
        return true;
    }
    if (set == "EST") {
        const Run* run = RunOf(index);
        if (!run) return false;
        auto& m = Place(EST, index);
        OnPage(m, kPage);
        ApplyColumn(m, run->code, *run, [](const CatalogEntry& e) { return e.code; });
        return true;
    }
    if (set == "JST") {
        const Run* run = RunOf(index);
        if (!run) return false;
        auto& m = Place(JST, index);
        OnPage(m, kPage);
        m.SetLineFit(run->nameFit);
        ApplyColumn(m, run->name, *run, [](const CatalogEntry& e) { return e.name; });
        return true;
    }
    if (set == "ST") {
        const Heading* h = HeadingOf(index);
        if (!h) return false;
        auto& m = Place(ST, index);
        OnPage(m, kPage);
        m.ApplyDesign(h->label);
        m.SetTooltip(h->tooltip);
        return true;
    }
    if (set == "STTitle") {
        if (index != kTitle.index) return false;
        auto& m = Place(STTitle, index);
        OnPage(m, kPage);
        m.ApplyDesign(kTitle);
        return true;
    }
    if (set == "PM3") {
        OnPage(Place("PM3", PM3), kPage);
        PM3.SetBounds(kPM3.rect);
        PM3.SetRows(catalogues::JoinLines(kEntries, [](const CatalogEntry& e) { return e.frenchName; }));
        PM3.SetEnabled(kPM3.enabled);
        PM3.SetTransparent(kPM3.transparent);
        PM3.SetVisible(kPM3.visible);
        PM3.SetListIndex(kPM3.selectedRow);
        return true;
    }
    return false;
}

bool MainWindow::FRA_MouseDown(platform::Rectangle& r, int, int) {
    return catalogues::PickSwatch(*this, FRA, r,
                                  {.remembered = 5,
                                   .pickedNames = &PM3,
                                   .spokenNames = &PM3,
                                   .language = platform::Language::French});
}
