// The "JIS(日本)" page: its swatches, label columns, titles and name list, made from the page's
// design table, and the press on its swatches.
#include <span>
#include <string>

#include "catalogues/CatalogText.h"
#include "catalogues/SwatchPick.h"
#include "catalogues/jisjapanese/JisJapaneseTable.h"
#include "shell/MainWindow.h"

namespace {

using jisjapanese::CatalogEntry;
using jisjapanese::Column;

const Column* ColumnOfLabel(int index) {
    for (const Column& c : jisjapanese::kColumns)
        if (c.codeLabel == index || c.readingLabel == index) return &c;
    return nullptr;
}

std::string ColumnText(const Column& c, bool codes) {
    const auto entries = std::span(jisjapanese::kEntries).subspan(size_t(c.first), size_t(c.count));
    std::string text = catalogues::JoinLines(
        entries, [codes](const CatalogEntry& e) { return codes ? e.code : e.reading; });
    if (codes ? c.codeEndsWithBreak : c.readingEndsWithBreak) text += '\r';
    return text;
}

}  // namespace

bool MainWindow::MakeJisJapaneseControl(std::string_view set, int index) {
    using namespace jisjapanese;
    if (set == "JRA") {
        if (index < 0 || index >= kEntryCount) return false;
        auto& m = Place(JRA, index);
        OnPage(m, kPage);
        m.ApplyDesign(SwatchDesignOf(kEntries[size_t(index)]));
        m.SetTransparent(kSwatchTransparent);
        m.MouseDown = [this, &m](int x, int y) { return JRA_MouseDown(m, x, y); };
        return true;
    }
    if (set == "JST") {
        const Column* c = ColumnOfLabel(index);
        if (!c) return false;
        const bool codes = c->codeLabel == index;
        const std::string text = ColumnText(*c, codes);
        platform::LabelDesign d = ColumnDesign(index, codes ? c->codeRect : c->readingRect);
        d.text = text.c_str();
        auto& m = Place(JST, index);
        OnPage(m, kPage);
        m.ApplyDesign(d);
        return true;
    }
    if (set == "STTitle") {
        for (const platform::LabelDesign& d : kTitles) {
            if (d.index != index) continue;
            auto& m = Place(STTitle, index);
            OnPage(m, kPage);
            m.ApplyDesign(d);
            return true;
        }
        return false;
    }
    if (set == "PM2") {
        OnPage(Place("PM2", PM2), kPage);
        PM2.SetBounds(kPM2.rect);
        PM2.SetRows(catalogues::JoinLines(kEntries, [](const CatalogEntry& e) { return e.name; }));
        PM2.SetEnabled(kPM2.enabled);
        PM2.SetVisible(kPM2.visible);
        PM2.SetListIndex(kPM2.selectedRow);
        return true;
    }
    return false;
}

bool MainWindow::JRA_MouseDown(platform::Rectangle& r, int, int) {
    return catalogues::PickSwatch(*this, JRA, r,
                                  {.remembered = 2, .pickedNames = &PM2, .spokenNames = &PM2});
}
