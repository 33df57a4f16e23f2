// The "JIS(日本)" page: its swatches, label columns, titles and name list, made from the page's
// design table, and the press on its swatches.
#include <span>
#include <string>

#include "catalogues/PageDesign.h"
#include "catalogues/PageMaker.h"
#include "catalogues/SwatchPick.h"
#include "catalogues/jisjapanese/JisJapaneseTable.h"
#include "shell/Makers.h"

using shell::MainWindow;

namespace jisjapanese {

namespace {

const Column* ColumnOfLabel(int index) {
    for (const Column& c : kColumns)
        if (c.codeLabel == index || c.readingLabel == index) return &c;
    return nullptr;
}

std::string ColumnText(const Column& c, bool codes) {
    const auto entries = std::span(kEntries).subspan(size_t(c.first), size_t(c.count));
    std::string text = catalogues::JoinLines(
        entries, [codes](const CatalogEntry& e) { return codes ? e.code : e.reading; });
    if (codes ? c.codeEndsWithBreak : c.readingEndsWithBreak) text += '\r';
    return text;
}

bool MakeJRA(shell::WindowCore& core, int index) {
    MainWindow& w = static_cast<MainWindow&>(core);
    if (index < 0 || index >= kEntryCount) return false;
    catalogues::MakeSwatch(w, w.JRA, kPage, SwatchDesignOf(kEntries[size_t(index)]),
                           catalogues::kSwatchTransparent, &MainWindow::JRA_MouseDown);
    return true;
}

bool MakeJST(shell::WindowCore& core, int index) {
    MainWindow& w = static_cast<MainWindow&>(core);
    const Column* c = ColumnOfLabel(index);
    if (!c) return false;
    const bool codes = c->codeLabel == index;
    catalogues::MakeLabel(w, w.JST, kPage,
                          ColumnDesign(index, codes ? c->codeRect : c->readingRect),
                          ColumnText(*c, codes));
    return true;
}

bool MakeSTTitle(shell::WindowCore& core, int index) {
    MainWindow& w = static_cast<MainWindow&>(core);
    for (const platform::LabelDesign& d : kTitles) {
        if (d.index != index) continue;
        catalogues::MakeLabel(w, w.STTitle, kPage, d);
        return true;
    }
    return false;
}

bool MakePM2(shell::WindowCore& core, int) {
    MainWindow& w = static_cast<MainWindow&>(core);
    catalogues::MakeNameList(
        w, w.PM2, kPage, kPM2,
        catalogues::JoinLines(kEntries, [](const CatalogEntry& e) { return e.name; }));
    return true;
}

constexpr shell::MakerRow kMakers[] = {
    {"JRA", MakeJRA}, {"JST", MakeJST}, {"STTitle", MakeSTTitle}, {"PM2", MakePM2}};

}  // namespace

shell::MakerTable Makers() { return kMakers; }

}  // namespace jisjapanese

namespace shell {

bool MainWindow::JRA_MouseDown(platform::Rectangle& r, int, int) {
    return catalogues::PickSwatch(*this, JRA, r,
                                  {.remembered = 2, .pickedNames = &PM2, .spokenNames = &PM2});
}

}  // namespace shell
