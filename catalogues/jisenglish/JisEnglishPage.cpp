// The "JIS(英語)" page: its swatches, label columns, titles and name lists, made from the
// page's design table; the web-safe cells made when the tab panel opens; the presses on both.
#include "catalogues/CatalogText.h"
#include "catalogues/SwatchPick.h"
#include "catalogues/jisenglish/JisEnglishTable.h"
#include "shell/MainWindow.h"

namespace {

using jisenglish::CatalogEntry;

// The lines of EST(label): the codes or the names of its column's entries.
std::string LabelText(int label) {
    for (const jisenglish::Column& c : jisenglish::kColumns) {
        if (label == c.codeLabel)
            return catalogues::JoinLines(ColumnEntries(c),
                                         [](const CatalogEntry& e) { return e.code; });
        if (label == c.nameLabel)
            return catalogues::JoinLines(ColumnEntries(c),
                                         [](const CatalogEntry& e) { return e.name; });
    }
    return {};
}

template <class Field>
void MakeNameList(platform::PopupMenu& list, const jisenglish::NameListDesign& d, Field field) {
    list.SetBounds(d.rect);
    list.SetRows(catalogues::JoinLines(jisenglish::kEntries, field));
    list.SetVisible(d.visible);
    list.SetListIndex(d.selectedRow);
}

// WRA(index) with the template's design: the template itself, or a web-safe cell.
platform::Rectangle& MakeWebCell(MainWindow& w, int index) {
    auto& m = w.Place(w.WRA, index);
    w.OnPage(m, jisenglish::kPage);
    m.ApplyDesign(jisenglish::kWRATemplate);
    m.SetTransparent(jisenglish::kSwatchTransparent);
    m.MouseDown = [&w, &m](int x, int y) { return w.WRA_MouseDown(m, x, y); };
    return m;
}

}  // namespace

bool MainWindow::MakeJisEnglishControl(std::string_view set, int index) {
    using namespace jisenglish;
    if (set == "ERA") {
        if (index < 0 || index >= kEntryCount) return false;
        auto& m = Place(ERA, index);
        OnPage(m, kPage);
        m.ApplyDesign(SwatchOf(kEntries[size_t(index)]));
        m.SetTransparent(kSwatchTransparent);
        m.MouseDown = [this, &m](int x, int y) { return ERA_MouseDown(m, x, y); };
        return true;
    }
    if (set == "EST" || set == "STTitle") {
        const platform::LabelDesign* d = nullptr;
        if (set == "EST" && index >= 0 && index < kLabelCount) d = &kEST[size_t(index)];
        if (set == "STTitle") d = TitleDesign(index);
        if (!d) return false;
        auto& m = Place(set == "EST" ? EST : STTitle, index);
        OnPage(m, kPage);
        m.ApplyDesign(*d);
        if (set == "EST") m.SetText(LabelText(index));
        return true;
    }
    if (set == "WRA") {
        if (index != 0) return false;
        MakeWebCell(*this, 0);
        return true;
    }
    if (set == "PM1") {
        OnPage(Place("PM1", PM1), kPage);
        MakeNameList(PM1, kPM1Design, [](const CatalogEntry& e) { return e.pickedName; });
        return true;
    }
    if (set == "SpeakPM1") {
        OnPage(Place("SpeakPM1", SpeakPM1), kPage);
        MakeNameList(SpeakPM1, kSpeakPM1Design, [](const CatalogEntry& e) { return e.spokenName; });
        return true;
    }
    return false;
}

// Row i by column k of cells, each one cell size on from the template, which stands one cell
// left of the first column; then the colours in index order, blue rising fastest.
void MainWindow::MakeWebSafePalette() {
    using namespace jisenglish;
    const platform::Rectangle& model = WRA(0);
    const int width = kWRATemplate.rect.width, height = kWRATemplate.rect.height;
    for (int i = 1; i <= kWebRows; ++i) {
        for (int k = 1; k <= kWebColumns; ++k) {
            platform::Rectangle& cell = MakeWebCell(*this, WRA.Bound());
            cell.SetBounds(
                {model.Left() + width * k, model.Top() + height * (i - 1), width, height});
            cell.SetVisible(true);
        }
    }
    int n = 0;
    for (int red = 0; red < kWebLevels; ++red)
        for (int green = 0; green < kWebLevels; ++green)
            for (int blue = 0; blue < kWebLevels; ++blue)
                WRA(++n).SetFillColor(
                    Color::RGB(kWebLevelStep * red, kWebLevelStep * green, kWebLevelStep * blue));
}

bool MainWindow::ERA_MouseDown(platform::Rectangle& r, int, int) {
    return catalogues::PickSwatch(*this, ERA, r,
                                  {.remembered = 1, .pickedNames = &PM1, .spokenNames = &SpeakPM1});
}

bool MainWindow::WRA_MouseDown(platform::Rectangle& r, int, int) {
    return catalogues::PickSwatch(*this, WRA, r,
                                  {.remembered = 3, .fixedName = jisenglish::kWebCellName});
}
