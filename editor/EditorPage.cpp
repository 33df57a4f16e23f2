// The "RGB/CMY/HSV" page: its controls made from the page's design tables, with their
// handlers, and the page background.
#include <algorithm>
#include <span>

#include "editor/ColorModels.h"
#include "editor/EditorDesign.h"
#include "shell/MainWindow.h"

namespace d = editor::design;
using platform::Color;

namespace {

template <class Table>
const auto* Row(const Table& table, int index) {
    return index >= 0 && size_t(index) < table.size() ? &table[size_t(index)] : nullptr;
}

const platform::LabelDesign* Heading(int index) {
    auto it = std::find_if(d::kCST.begin(), d::kCST.end(),
                           [index](const platform::LabelDesign& l) { return l.index == index; });
    return it == d::kCST.end() ? nullptr : &*it;
}

void ApplyField(platform::TextField& f, const d::FieldDesign& row, bool editable, bool allowTabs) {
    f.SetBounds(row.rect);
    f.SetFont(d::kFieldFont);
    f.SetTextColor(d::kFieldText);
    f.SetBackgroundColor(d::kFieldBackground);
    f.SetHasBorder(false);
    f.SetAlignment(platform::Align::Center);
    f.SetTransparent(true);
    f.SetReadOnly(!editable);
    f.SetAllowTabs(allowTabs);
    f.SetText(row.text);
}

void ApplySlider(platform::Slider& s, const d::SliderDesign& row, editor::SliderRange range) {
    s.SetBounds(row.rect);
    s.SetRange(int(range.minimum), int(range.maximum));
    s.SetValue(row.value);
    s.SetLineStep(d::kSliderLineStep);
    s.SetPageStep(d::kSliderPageStep);
    s.SetLiveScroll(true);
    s.SetTabIndex(row.tabIndex);
    s.SetTransparent(true);
}

struct SliderSet {
    const char* name;
    editor::ColorModel model;
    MainWindow::Set<platform::Slider> MainWindow::*set;
    std::span<const d::SliderDesign> rows;
    bool (MainWindow::*mouseDown)(platform::Slider&, int, int);
    void (MainWindow::*valueChanged)(platform::Slider&);
};
const SliderSet kSliderSets[] = {
    {"RGBS", editor::ColorModel::RGB, &MainWindow::RGBS, d::kRGBS, &MainWindow::RGBS_MouseDown,
     &MainWindow::RGBS_ValueChanged},
    {"CMYS", editor::ColorModel::CMY, &MainWindow::CMYS, d::kCMYS, &MainWindow::CMYS_MouseDown,
     &MainWindow::CMYS_ValueChanged},
    {"HSVS", editor::ColorModel::HSV, &MainWindow::HSVS, d::kHSVS, &MainWindow::HSVS_MouseDown,
     &MainWindow::HSVS_ValueChanged},
    {"LABS", editor::ColorModel::Lab, &MainWindow::LABS, d::kLABS, &MainWindow::LABS_MouseDown,
     &MainWindow::LABS_ValueChanged},
};

}  // namespace

bool MainWindow::MakeEditorControl(std::string_view set, int index) {
    if (set == "PPBack") {
        OnPage(Place("PPBack", PPBack), d::kPage);
        PPBack.SetBounds(d::kPPBack);
        PPBack.SetBorderColor(Color(0x000000));
        PPBack.SetBorderWidth(1);
        PPBack.SetCorner(d::kPPBackCorner, d::kPPBackCorner);
        PPBack.SetFillColor(Color(0xFFFFFF));
        PPBack.SetTransparent(true);
        PPBack.MouseDown = [this](int x, int y) { return PPBack_MouseDown(PPBack, x, y); };
        PPBack.Open = [this] { PPBack_Open(PPBack); };
        return true;
    }
    if (set == "ColorCV") {
        OnPage(Place("ColorCV", ColorCV), d::kPage);
        ColorCV.SetBounds(d::kColorCV);
        ColorCV.SetTransparent(true);
        ColorCV.Open = [this] { ColorCV_Open(ColorCV); };
        return true;
    }
    if (set == "CST") {
        const platform::LabelDesign* row = Heading(index);
        if (!row) return false;
        auto& m = Place(CST, index);
        if (index == d::kHeadingInsidePPBack)
            m.SetParent(&PPBack);
        else
            OnPage(m, d::kPage);
        m.ApplyDesign(*row);
        return true;
    }
    if (set == "RGBEF") {
        const auto* row = Row(d::kRGBEF, index);
        if (!row) return false;
        auto& m = Place(RGBEF, index);
        OnPage(m, d::kPage);
        ApplyField(m, *row, true, true);
        m.TextChange = [this, &m] { RGBEF_TextChange(m); };
        m.GotFocus = [this, &m] { RGBEF_GotFocus(m); };
        return true;
    }
    if (set == "CMYEF") {
        const auto* row = Row(d::kCMYEF, index);
        if (!row) return false;
        auto& m = Place(CMYEF, index);
        OnPage(m, d::kPage);
        ApplyField(m, *row, false, true);
        m.SetAllowFocusRing(index != d::kCMYEFWithoutFocusRing);
        return true;
    }
    if (set == "HSVEF") {
        const auto* row = Row(d::kHSVEF, index);
        if (!row) return false;
        auto& m = Place(HSVEF, index);
        OnPage(m, d::kPage);
        ApplyField(m, *row, false, false);
        return true;
    }
    if (set == "LABEF") {
        const auto* row = Row(d::kLABEF, index);
        if (!row) return false;
        auto& m = Place(LABEF, index);
        OnPage(m, d::kPage);
        ApplyField(m, *row, false, true);
        return true;
    }
    if (set == "ScaleCV") {
        const auto* row = Row(d::kScaleCV, index);
        if (!row) return false;
        auto& m = Place(ScaleCV, index);
        m.SetBackdrop(row->picture());
        OnPage(m, d::kPage);
        m.SetBounds(row->rect);
        m.SetTransparent(true);
        m.SetEnabled(row->enabled);
        return true;
    }
    if (set == "RGBRA") {
        const auto* row = Row(d::kRGBRA, index);
        if (!row) return false;
        auto& m = Place(RGBRA, index);
        OnPage(m, d::kPage);
        m.ApplyDesign(*row);
        m.SetTransparent(true);
        m.MouseDown = [this, &m](int x, int y) { return RGBRA_MouseDown(m, x, y); };
        m.MouseUp = [this, &m](int x, int y) { RGBRA_MouseUp(m, x, y); };
        return true;
    }
    for (const SliderSet& s : kSliderSets) {
        if (set != s.name) continue;
        const auto* row = Row(s.rows, index);
        if (!row) return false;
        auto& m = Place(this->*s.set, index);
        OnPage(m, d::kPage);
        ApplySlider(m, *row, editor::SliderRangeOf(s.model, index));
        auto down = s.mouseDown;
        auto changed = s.valueChanged;
        m.MouseDown = [this, &m, down](int x, int y) { return (this->*down)(m, x, y); };
        m.ValueChanged = [this, &m, changed] { (this->*changed)(m); };
        // A wheel or key change makes the slider's model the source, as a press does.
        m.UserChange = [this, model = s.model] { SLChenged = int64_t(model); };
        return true;
    }
    return false;
}

// The page background takes every press that no control of the page takes, so that a
// press there neither drags the window nor restarts the eyedropper's capture.
bool MainWindow::PPBack_MouseDown(platform::RoundRectangle&, int, int) { return true; }

// Only the rounded border shows; the page shows through the fill.
void MainWindow::PPBack_Open(platform::RoundRectangle& r) { r.SetFillColor(Color(0xFF000000u)); }
