// The "JIS(英語)" page: its swatches, label columns, titles and name lists, made from the
// page's design table; the web-safe cells made when the tab panel opens; the presses on both.
#include "catalogues/PageDesign.h"
#include "catalogues/PageMaker.h"
#include "catalogues/SwatchPick.h"
#include "catalogues/jisenglish/JisEnglishTable.h"
#include "shell/Makers.h"

using shell::MainWindow;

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

bool MakeERA(shell::WindowCore& core, int index) {
    MainWindow& w = static_cast<MainWindow&>(core);
    if (index < 0 || index >= kEntryCount) return false;
    catalogues::MakeSwatch(w, w.ERA, kPage, SwatchOf(kEntries[size_t(index)]),
                           catalogues::kSwatchTransparent, &MainWindow::ERA_MouseDown);
    return true;
}

bool MakeEST(shell::WindowCore& core, int index) {
    MainWindow& w = static_cast<MainWindow&>(core);
    if (index < 0 || index >= kLabelCount) return false;
    catalogues::MakeLabel(w, w.EST, kPage, kEST[size_t(index)], LabelText(index));
    return true;
}

bool MakeSTTitle(shell::WindowCore& core, int index) {
    MainWindow& w = static_cast<MainWindow&>(core);
    const platform::LabelDesign* d = TitleDesign(index);
    if (!d) return false;
    catalogues::MakeLabel(w, w.STTitle, kPage, *d);
    return true;
}

// WRA(index) with the template's design: the template itself, or a web-safe cell.
platform::Rectangle& MakeWebCell(MainWindow& w, int index) {
    platform::SwatchDesign d = kWRATemplate;
    d.index = index;
    return catalogues::MakeSwatch(w, w.WRA, kPage, d, catalogues::kSwatchTransparent,
                                  &MainWindow::WRA_MouseDown);
}

bool MakeWRA(shell::WindowCore& core, int index) {
    MainWindow& w = static_cast<MainWindow&>(core);
    if (index != 0) return false;
    MakeWebCell(w, 0);
    return true;
}

bool MakePM1(shell::WindowCore& core, int) {
    MainWindow& w = static_cast<MainWindow&>(core);
    catalogues::MakeNameList(
        w, w.PM1, kPage, kPM1Design,
        catalogues::JoinLines(kEntries, [](const CatalogEntry& e) { return e.pickedName; }));
    return true;
}

bool MakeSpeakPM1(shell::WindowCore& core, int) {
    MainWindow& w = static_cast<MainWindow&>(core);
    catalogues::MakeNameList(
        w, w.SpeakPM1, kPage, kSpeakPM1Design,
        catalogues::JoinLines(kEntries, [](const CatalogEntry& e) { return e.spokenName; }));
    return true;
}

constexpr shell::MakerRow kMakers[] = {
    {"ERA", MakeERA}, {"EST", MakeEST}, {"STTitle", MakeSTTitle},
    {"WRA", MakeWRA}, {"PM1", MakePM1}, {"SpeakPM1", MakeSpeakPM1},
};

}  // namespace

shell::MakerTable Makers() { return kMakers; }

}  // namespace jisenglish

namespace shell {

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

}  // namespace shell
