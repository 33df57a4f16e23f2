// The "RGB/CMY/HSV" page: its controls made from the page's design tables, with their
// handlers, and the page background.
#include "editor/EditorPage.h"

#include <algorithm>
#include <span>

#include "editor/ColorModels.h"
#include "editor/EditorDesign.h"

namespace d = editor::design;
using editor::EditorPage;
using platform::Color;

namespace {

// Looks up a design row by its position in the table. An index below 0 or past the end gives
// nullptr, which the makers turn into false before they place anything. The sign is tested before
// the cast to size_t because a negative int would become a huge unsigned value.
template <class Table>
const auto* Row(const Table& table, int index) {
    return index >= 0 && size_t(index) < table.size() ? &table[size_t(index)] : nullptr;
}

// The headings' indices have gaps, so a row is found by its index field and not by its position:
// 21 is the third row, while 20 matches none and gives nullptr.
const platform::LabelDesign* Heading(int index) {
    auto it = std::find_if(d::kCST.begin(), d::kCST.end(),
                           [index](const platform::LabelDesign& l) { return l.index == index; });
    return it == d::kCST.end() ? nullptr : &*it;
}

// Gives a field its shared look and its own place and starting text. It attaches no handlers; a
// maker that needs them does so afterwards.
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
    // The range comes before the value so that the value is set against the model's own limits,
    // such as -127..128 for Lab a and b.
    s.SetRange(int(range.minimum), int(range.maximum));
    s.SetValue(row.value);
    s.SetLineStep(d::kSliderLineStep);
    s.SetPageStep(d::kSliderPageStep);
    s.SetLiveScroll(true);
    s.SetTabIndex(row.tabIndex);
    s.SetTransparent(true);
}

// One slider set of a colour model: its members, their designs and their handlers.
struct SliderSet {
    editor::ColorModel model;
    // A pointer to member, since the table is a compile-time constant and the page exists only at
    // run time; MakeSlider joins the two with page.*s.set.
    EditorPage::Set<platform::Slider> EditorPage::*set;
    std::span<const d::SliderDesign> rows;
    bool (EditorPage::*mouseDown)(platform::Slider&, int, int);
    void (EditorPage::*valueChanged)(platform::Slider&);
};
// These four constants have static storage, which lets them serve as reference template arguments
// of MakeSlider.
constexpr SliderSet kRGBS = {editor::ColorModel::RGB, &EditorPage::RGBS, d::kRGBS,
                             &EditorPage::RGBS_MouseDown, &EditorPage::RGBS_ValueChanged};
constexpr SliderSet kCMYS = {editor::ColorModel::CMY, &EditorPage::CMYS, d::kCMYS,
                             &EditorPage::CMYS_MouseDown, &EditorPage::CMYS_ValueChanged};
constexpr SliderSet kHSVS = {editor::ColorModel::HSV, &EditorPage::HSVS, d::kHSVS,
                             &EditorPage::HSVS_MouseDown, &EditorPage::HSVS_ValueChanged};
constexpr SliderSet kLABS = {editor::ColorModel::Lab, &EditorPage::LABS, d::kLABS,
                             &EditorPage::LABS_MouseDown, &EditorPage::LABS_ValueChanged};

}  // namespace

namespace editor {

namespace {

bool MakePPBack(shell::WindowCore& w, int) {
    EditorPage& page = w.Part<EditorPage>();
    auto& b = w.Place("PPBack", page.PPBack);
    w.OnPage(b, d::kPage);
    b.SetBounds(d::kPPBack);
    b.SetBorderColor(Color(0x000000));
    b.SetBorderWidth(1);
    b.SetCorner(d::kPPBackCorner, d::kPPBackCorner);
    // White holds only until PPBack_Open sets its own fill.
    b.SetFillColor(Color(0xFFFFFF));
    b.SetTransparent(true);
    // Capturing the local reference b by reference binds the control itself, so the handler stays
    // usable after this function returns. The control must outlive its handlers.
    b.MouseDown = [&page, &b](int x, int y) { return page.PPBack_MouseDown(b, x, y); };
    b.Open = [&page, &b] { page.PPBack_Open(b); };
    return true;
}

bool MakeColorCV(shell::WindowCore& w, int) {
    EditorPage& page = w.Part<EditorPage>();
    auto& c = w.Place("ColorCV", page.ColorCV);
    w.OnPage(c, d::kPage);
    c.SetBounds(d::kColorCV);
    c.SetTransparent(true);
    // The backdrop is made in ColorCV_Open, not here. That handler goes on to MakePicture, which
    // fills RGBRA(1), so the apply swatch has to be placed before this canvas opens.
    c.Open = [&page, &c] { page.ColorCV_Open(c); };
    return true;
}

// CST belongs to the window and not to this page, so false here means that the index is not one of
// this page's headings.
bool MakeCST(shell::WindowCore& w, int index) {
    const platform::LabelDesign* row = Heading(index);
    if (!row) return false;
    EditorPage& page = w.Part<EditorPage>();
    auto& m = w.Place(w.CST, index);
    // The label gets either the background as its parent or the tab page, not both. Its rect is in
    // window coordinates in either case.
    if (index == d::kHeadingInsidePPBack)
        m.SetParent(&page.PPBack);
    else
        w.OnPage(m, d::kPage);
    m.ApplyDesign(*row);
    return true;
}

bool MakeRGBEF(shell::WindowCore& w, int index) {
    const auto* row = Row(d::kRGBEF, index);
    if (!row) return false;
    EditorPage& page = w.Part<EditorPage>();
    auto& m = w.Place(page.RGBEF, index);
    w.OnPage(m, d::kPage);
    ApplyField(m, *row, true, true);
    // Attached after ApplyField has set the starting text, so that setting it does not call
    // RGBEF_TextChange, which would write to an RGBS slider while the controls are still being
    // made.
    m.TextChange = [&page, &m] { page.RGBEF_TextChange(m); };
    m.GotFocus = [&page, &m] { page.RGBEF_GotFocus(m); };
    return true;
}

// These fields are read-only and get no handlers: they show values and take no typing.
bool MakeCMYEF(shell::WindowCore& w, int index) {
    const auto* row = Row(d::kCMYEF, index);
    if (!row) return false;
    EditorPage& page = w.Part<EditorPage>();
    auto& m = w.Place(page.CMYEF, index);
    w.OnPage(m, d::kPage);
    ApplyField(m, *row, false, true);
    m.SetAllowFocusRing(index != d::kCMYEFWithoutFocusRing);
    return true;
}

bool MakeHSVEF(shell::WindowCore& w, int index) {
    const auto* row = Row(d::kHSVEF, index);
    if (!row) return false;
    EditorPage& page = w.Part<EditorPage>();
    auto& m = w.Place(page.HSVEF, index);
    w.OnPage(m, d::kPage);
    ApplyField(m, *row, false, false);
    return true;
}

bool MakeLABEF(shell::WindowCore& w, int index) {
    const auto* row = Row(d::kLABEF, index);
    if (!row) return false;
    EditorPage& page = w.Part<EditorPage>();
    auto& m = w.Place(page.LABEF, index);
    w.OnPage(m, d::kPage);
    ApplyField(m, *row, false, true);
    return true;
}

bool MakeScaleCV(shell::WindowCore& w, int index) {
    const auto* row = Row(d::kScaleCV, index);
    if (!row) return false;
    EditorPage& page = w.Part<EditorPage>();
    auto& m = w.Place(page.ScaleCV, index);
    // The table holds accessor functions, so the picture is fetched only when the strip is made.
    // Strips 8 and 9 share one accessor.
    m.SetBackdrop(row->picture());
    w.OnPage(m, d::kPage);
    m.SetBounds(row->rect);
    m.SetTransparent(true);
    m.SetEnabled(row->enabled);
    return true;
}

bool MakeRGBRA(shell::WindowCore& w, int index) {
    const auto* row = Row(d::kRGBRA, index);
    if (!row) return false;
    EditorPage& page = w.Part<EditorPage>();
    auto& m = w.Place(page.RGBRA, index);
    w.OnPage(m, d::kPage);
    m.ApplyDesign(*row);
    m.SetTransparent(true);
    m.MouseDown = [&page, &m](int x, int y) { return page.RGBRA_MouseDown(m, x, y); };
    m.MouseUp = [&page, &m](int x, int y) { page.RGBRA_MouseUp(m, x, y); };
    return true;
}

// Each slider set yields its own plain function, which fits a row of kMakers. The lambdas can use
// s without capturing it because it is a template argument.
template <const SliderSet& s>
bool MakeSlider(shell::WindowCore& w, int index) {
    const auto* row = Row(s.rows, index);
    if (!row) return false;
    EditorPage& page = w.Part<EditorPage>();
    auto& m = w.Place(page.*s.set, index);
    w.OnPage(m, d::kPage);
    // The index is also the slider's member number within the model: for Lab, 0 and 1 get
    // -127..128, and 2 gets 0..255.
    ApplySlider(m, *row, editor::SliderRangeOf(s.model, index));
    m.MouseDown = [&page, &m](int x, int y) { return (page.*s.mouseDown)(m, x, y); };
    // Attached after ApplySlider, so that the starting value does not set off the handler that
    // moves the other models' sliders.
    m.ValueChanged = [&page, &m] { (page.*s.valueChanged)(m); };
    // A wheel or key change makes the slider's model the source, as a press does.
    m.UserChange = [&w] { w.SLChenged = int64_t(s.model); };
    return true;
}

// One row serves a whole set, with the index choosing the member; the two single controls ignore
// it.
constexpr shell::MakerRow kMakers[] = {
    {"PPBack", MakePPBack},      {"ColorCV", MakeColorCV},    {"CST", MakeCST},
    {"RGBEF", MakeRGBEF},        {"CMYEF", MakeCMYEF},        {"HSVEF", MakeHSVEF},
    {"LABEF", MakeLABEF},        {"ScaleCV", MakeScaleCV},    {"RGBRA", MakeRGBRA},
    {"RGBS", MakeSlider<kRGBS>}, {"CMYS", MakeSlider<kCMYS>}, {"HSVS", MakeSlider<kHSVS>},
    {"LABS", MakeSlider<kLABS>},
};

}  // namespace

shell::MakerTable Makers() { return kMakers; }

}  // namespace editor

namespace editor {

// The page background takes every press that no control of the page takes, so that a
// press there neither drags the window nor restarts the eyedropper's capture.
bool EditorPage::PPBack_MouseDown(platform::RoundRectangle&, int, int) { return true; }

// Only the rounded border shows; the page shows through the fill.
void EditorPage::PPBack_Open(platform::RoundRectangle& r) { r.SetFillColor(Color(0xFF000000u)); }

}  // namespace editor
