// The "JIS(英語)" page: its swatches, label columns, titles and name lists, made from the
// page's design table; the web-safe cells made when the tab panel opens; the presses on both.
#include "catalogues/PageDesign.h"
#include "catalogues/PageMaker.h"
#include "catalogues/SwatchPick.h"
#include "catalogues/jisenglish/JisEnglishPage.h"
#include "catalogues/jisenglish/JisEnglishTable.h"

namespace jisenglish {

namespace {

// The lines of EST(label): the codes or the names of its column's entries.
std::string LabelText(int label) {
    for (const Column& c : kColumns) {
        if (label == c.codeLabel)
            return catalogues::JoinLines(ColumnEntries(c),
                                         [](const CatalogEntry& e) { return e.code; });
        if (label == c.nameLabel)
            return catalogues::JoinLines(ColumnEntries(c),
                                         [](const CatalogEntry& e) { return e.name; });
    }
    return {};
}

bool MakeERA(shell::WindowCore& w, int index) {
    if (index < 0 || index >= kEntryCount) return false;
    auto& page = w.Part<JisEnglishPage>();
    catalogues::MakeSwatch(w, page.ERA, kPage, SwatchOf(kEntries[size_t(index)]),
                           catalogues::kSwatchTransparent, page, &JisEnglishPage::ERA_MouseDown);
    return true;
}

bool MakeEST(shell::WindowCore& w, int index) {
    if (index < 0 || index >= kLabelCount) return false;
    catalogues::MakeLabel(w, w.EST, kPage, kEST[size_t(index)], LabelText(index));
    return true;
}

bool MakeSTTitle(shell::WindowCore& w, int index) {
    const platform::LabelDesign* d = TitleDesign(index);
    if (!d) return false;
    catalogues::MakeLabel(w, w.STTitle, kPage, *d);
    return true;
}

// WRA(index) with the template's design: the template itself, or a web-safe cell.
platform::Rectangle& MakeWebCell(shell::WindowCore& w, JisEnglishPage& page, int index) {
    platform::SwatchDesign d = kWRATemplate;
    d.index = index;
    return catalogues::MakeSwatch(w, page.WRA, kPage, d, catalogues::kSwatchTransparent, page,
                                  &JisEnglishPage::WRA_MouseDown);
}

bool MakeWRA(shell::WindowCore& w, int index) {
    if (index != 0) return false;
    auto& page = w.Part<JisEnglishPage>();
    MakeWebCell(w, page, 0);
    return true;
}

bool MakePM1(shell::WindowCore& w, int) {
    auto& page = w.Part<JisEnglishPage>();
    catalogues::MakeNameList(
        w, page.PM1, kPage, kPM1Design,
        catalogues::JoinLines(kEntries, [](const CatalogEntry& e) { return e.pickedName; }));
    return true;
}

bool MakeSpeakPM1(shell::WindowCore& w, int) {
    auto& page = w.Part<JisEnglishPage>();
    catalogues::MakeNameList(
        w, page.SpeakPM1, kPage, kSpeakPM1Design,
        catalogues::JoinLines(kEntries, [](const CatalogEntry& e) { return e.spokenName; }));
    return true;
}

constexpr shell::MakerRow kMakers[] = {
    {"ERA", MakeERA}, {"EST", MakeEST}, {"STTitle", MakeSTTitle},
    {"WRA", MakeWRA}, {"PM1", MakePM1}, {"SpeakPM1", MakeSpeakPM1},
};

}  // namespace

shell::MakerTable Makers() { return kMakers; }

// Row i by column k of cells, each one cell size on from the template, which stands one cell
// left of the first column; then the colours in index order, blue rising fastest.
void JisEnglishPage::MakeWebSafePalette() {
    const platform::Rectangle& model = WRA(0);
    const int width = kWRATemplate.rect.width, height = kWRATemplate.rect.height;
    for (int i = 1; i <= kWebRows; ++i) {
        for (int k = 1; k <= kWebColumns; ++k) {
            platform::Rectangle& cell = MakeWebCell(w, *this, WRA.Bound());
            cell.SetBounds(
                {model.Left() + width * k, model.Top() + height * (i - 1), width, height});
            cell.SetVisible(true);
        }
    }
    int n = 0;
    for (int red = 0; red < kWebLevels; ++red)
        for (int green = 0; green < kWebLevels; ++green)
            for (int blue = 0; blue < kWebLevels; ++blue)
                WRA(++n).SetFillColor(platform::Color::RGB(
                    kWebLevelStep * red, kWebLevelStep * green, kWebLevelStep * blue));
}

bool JisEnglishPage::ERA_MouseDown(platform::Rectangle& r, int, int) {
    return catalogues::PickSwatch(
        w, ERA, r, {.remembered = kRemembered, .pickedNames = &PM1, .spokenNames = &SpeakPM1});
}

bool JisEnglishPage::WRA_MouseDown(platform::Rectangle& r, int, int) {
    return catalogues::PickSwatch(w, WRA, r,
                                  {.remembered = kRememberedCell, .fixedName = kWebCellName});
}

}  // namespace jisenglish
