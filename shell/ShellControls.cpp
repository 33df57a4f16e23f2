// The shell's own controls: the tab panel, the reveal timer, the preview palette and
// the speech button, with their design values and handlers.
#include <array>

#include "platform/core/Design.h"
#include "platform/desktop/System.h"
#include "shell/Makers.h"
#include "shell/Resources.h"
#include "shell/WindowCore.h"

using platform::Align;
using platform::Color;
using platform::FontSpec;
using platform::LabelDesign;
using platform::Rect;

namespace {

constexpr const char* kMono = platform::kMonoFont;

// The rectangles use the same coordinates as the palette's own bounds, not offsets within it: the
// third sample ends at 279 + 168 = 447 and 78 + 36 = 114, inside the palette's right edge at 657
// and bottom edge at 119.
struct SampleText {
    Rect rect;
    const char* text;
    FontSpec font;
};
constexpr std::array<SampleText, 3> kSST = {{
    {{279, 26, 150, 20}, " インターネット", {.name = kMono, .size = 14}},
    {{279, 55, 150, 20},
     "ホームページ作成",
     {.name = kMono, .size = 18, .italic = true, .underline = true}},
    {{279, 78, 168, 36}, "サンプルカラー", {.name = kMono, .size = 24, .bold = true}},
}};

constexpr std::array<Rect, 3> kLn = {{{463, 38, 170, 2}, {463, 66, 170, 5}, {463, 94, 170, 10}}};

// The row number is the radio button's index, which ApplyToPreviewTarget and RB_Action rely on: 0
// background, 1 text, 2 line. Reordering the rows would leave captions that no longer match what
// is coloured or spoken.
struct Radio {
    Rect rect;
    const char* caption;
    bool on;
};
constexpr std::array<Radio, 3> kRB = {{
    {.rect = {62, 34, 49, 23}, .caption = "背景", .on = true},
    {.rect = {62, 51, 54, 23}, .caption = "文字", .on = false},
    {.rect = {62, 70, 60, 23}, .caption = "ライン", .on = false},
}};

struct NameField {
    Rect rect;
    const char* text;
    bool transparent;
};
// Neighbouring fields overlap: row 0 ends at y = 35 + 22 = 57 while row 1 begins at 54, so the
// order of creation decides which lies on top there.
constexpr std::array<NameField, 3> kEF = {{
    {.rect = {122, 35, 60, 22}, .text = "ホワイト", .transparent = false},
    {.rect = {122, 54, 60, 22}, .text = "ブラック", .transparent = true},
    {.rect = {122, 72, 60, 22}, .text = "ブラック", .transparent = true},
}};

// The code labels beside the name fields.
constexpr LabelDesign CodeLabel(int index, Rect rect, const char* text) {
    // The index given here should equal the row's place in the table, because MakeHSt picks the
    // row by position.
    return {.index = index,
            .rect = rect,
            .text = text,
            .textColor = Color(0x191919),
            .font = {kMono, 18},
            .align = Align::Left};
}
constexpr std::array<LabelDesign, 3> kHSt = {{
    CodeLabel(0, {190, 35, 60, 20}, "FFFFFF"),
    CodeLabel(1, {190, 52, 60, 20}, "000000"),
    CodeLabel(2, {190, 69, 60, 20}, "000000"),
}};

// Hidden until the delayed reveal.
constexpr LabelDesign kSpeakHint = {.index = 26,
                                    .rect = {745, 45, 36, 18},
                                    .text = "Speak",
                                    .textColor = Color(0x191919),
                                    .font = {platform::kSystemFont, 12},
                                    .align = Align::Left,
                                    .multiline = true,
                                    .visible = false};

}  // namespace

namespace shell {

namespace {

// A single control, so the index is ignored. The handlers hold the window by reference and must
// not run after it is gone. SetTabPanel makes this the panel whose pages decide which controls
// show.
bool MakeTP(WindowCore& w, int) {
    w.Place("TP", w.TP);
    w.TP.SetBounds({34, 120, 850, 680});
    w.TP.SetTabDefinition({"ColorName", "JIS(英語)", "JIS(日本)", "JIS(フランス)", "RGB/CMY/HSV"});
    w.TP.SetFont({platform::kSystemFont, 11});
    w.TP.SetTransparent(true);
    w.SetTabPanel(&w.TP);
    w.TP.Open = [&w] { w.TP_Open(); };
    w.TP.Change = [&w] { w.TP_Change(); };
    return true;
}

bool MakeDelayTimer(WindowCore& w, int) {
    w.Place("DelayTimer", w.DelayTimer);
    w.DelayTimer.SetPeriod(4000);
    w.DelayTimer.SetRunMode(platform::Timer::Single);
    w.DelayTimer.Action = [&w] { w.DelayTimer_Action(); };
    return true;
}

// Has to be made before the sample texts and lines, since a control made later lies above and the
// palette would cover them. The white fill agrees with the first rows of kEF and kHSt.
bool MakePaletRA(WindowCore& w, int) {
    w.Place("PaletRA", w.PaletRA);
    w.PaletRA.SetBounds({257, 19, 400, 100});
    w.PaletRA.SetFillColor(Color(0xFFFFFF));
    w.PaletRA.SetBorderWidth(2);
    w.PaletRA.SetTopLeftColor(Color(0xD5D5D5));
    w.PaletRA.SetBottomRightColor(Color(0x808080));
    return true;
}

// Whether index names a row of the table.
template <class Table>
bool Within(const Table& table, int index) {
    // For a table of three rows, 0 to 2 pass; -1, the index of a single control, and 3 do not.
    return index >= 0 && size_t(index) < table.size();
}

bool MakeSST(WindowCore& w, int index) {
    if (!Within(kSST, index)) return false;
    const SampleText& d = kSST[size_t(index)];
    auto& m = w.Place(w.SST, index);
    m.SetParent(&w.PaletRA);
    m.SetBounds(d.rect);
    m.SetFont(d.font);
    m.SetTextColor(Color(0x191919));
    m.SetAlignment(Align::Left);
    m.SetText(d.text);
    // The handler refers to this very member, so the label must stay at its address for as long as
    // it can be pressed.
    m.MouseDown = [&w, &m](int x, int y) { return w.SST_MouseDown(m, x, y); };
    return true;
}

bool MakeLn(WindowCore& w, int index) {
    if (!Within(kLn, index)) return false;
    auto& m = w.Place(w.Ln, index);
    m.SetParent(&w.PaletRA);
    m.SetBounds(kLn[size_t(index)]);
    m.SetFillColor(Color(0x191919));
    m.SetBorderWidth(0);
    m.SetTopLeftColor(Color(0x000000));
    m.SetBottomRightColor(Color(0x000000));
    return true;
}

bool MakeGB(WindowCore& w, int) {
    w.Place("GB", w.GB);
    w.GB.SetBounds({55, 31, 70, 70});
    w.GB.SetTransparent(true);
    return true;
}

// The starting value is set before Action is assigned, so setting it cannot set off RB_Action and
// speak a word.
bool MakeRB(WindowCore& w, int index) {
    if (!Within(kRB, index)) return false;
    const Radio& d = kRB[size_t(index)];
    auto& m = w.Place(w.RB, index);
    m.SetParent(&w.GB);
    m.SetBounds(d.rect);
    m.SetCaption(d.caption);
    m.SetFont({kMono, 12});
    m.SetTransparent(true);
    m.SetValue(d.on);
    m.Action = [&w, &m] { w.RB_Action(m); };
    m.Open = [&w, &m] { w.RB_Open(m); };
    return true;
}

// The white background and missing border hold only until the field opens: EF_Open then calls
// ReadOutLook, which sets a dark grey background and turns the border on.
bool MakeEF(WindowCore& w, int index) {
    if (!Within(kEF, index)) return false;
    const NameField& d = kEF[size_t(index)];
    auto& m = w.Place(w.EF, index);
    m.SetBounds(d.rect);
    m.SetReadOnly(true);
    m.SetHasBorder(false);
    m.SetAllowFocusRing(false);
    m.SetBackgroundColor(Color(0xFFFFFF));
    m.SetTextColor(Color(0x000000));
    m.SetFont({.name = platform::kOsakaFont, .size = 14, .bold = true});
    m.SetAlignment(Align::Center);
    m.SetTransparent(d.transparent);
    m.SetText(d.text);
    m.Open = [&w, &m] { w.EF_Open(m); };
    return true;
}

bool MakeHSt(WindowCore& w, int index) {
    if (!Within(kHSt, index)) return false;
    w.Place(w.HSt, index).ApplyDesign(kHSt[size_t(index)]);
    return true;
}

bool MakeSpeaker(WindowCore& w, int) {
    auto& s = w.Place("Speaker", w.Speaker);
    // The same picture that Speaker_MouseExit shows while speech is off, so it fits a window that
    // starts with speaking false.
    s.SetBackdrop(resources::Speaker1());
    s.SetBounds({745, 13, 32, 32});
    s.SetTransparent(true);
    s.MouseDown = [&w, &s](int x, int y) { return w.Speaker_MouseDown(s, x, y); };
    s.MouseUp = [&w, &s](int x, int y) { w.Speaker_MouseUp(s, x, y); };
    s.MouseEnter = [&w, &s] { w.Speaker_MouseEnter(s); };
    s.MouseExit = [&w, &s] { w.Speaker_MouseExit(s); };
    return true;
}

bool MakeCST(WindowCore& w, int index) {
    // Of the CST set only member 26 is made here; false tells the caller that another index
    // belongs elsewhere.
    if (index != kSpeakHint.index) return false;
    w.Place(w.CST, index).ApplyDesign(kSpeakHint);
    return true;
}

// The names must match the sets in CreationOrder. The order of these rows does not affect stacking
// or tab order, which follow CreationOrder.
constexpr MakerRow kMakers[] = {
    {"TP", MakeTP},           {"DelayTimer", MakeDelayTimer},
    {"PaletRA", MakePaletRA}, {"SST", MakeSST},
    {"Ln", MakeLn},           {"GB", MakeGB},
    {"RB", MakeRB},           {"EF", MakeEF},
    {"HSt", MakeHSt},         {"Speaker", MakeSpeaker},
    {"CST", MakeCST},
};

}  // namespace

MakerTable Makers() { return kMakers; }

// Preview palette.

bool WindowCore::SST_MouseDown(platform::Label&, int, int) {
    // Pressing a sample text makes text the target of the next pick. All three buttons are set, so
    // the result does not depend on one button clearing the others.
    RB(0).SetValue(false);
    RB(1).SetValue(true);
    RB(2).SetValue(false);
    return true;
}

void WindowCore::RB_Action(platform::RadioButton& button) {
    static constexpr const char* kWords[] = {"BackGround", "Text", "Line"};
    // The range check guards the read of kWords. Index 1 says "Text", and SpeakColor stays silent
    // while speech is off.
    if (button.Index() >= 0 && button.Index() < 3) SpeakColor(kWords[button.Index()]);
}

void WindowCore::RB_Open(platform::RadioButton& button) {
    button.SetControlSize(platform::ControlSize::Small);
}

void WindowCore::ReadOutLook(platform::TextField& field) {
    field.SetBackgroundColor(platform::System::DarkGrayColor());
    // The rounded bezel shows as the field's own frame.
    field.SetHasBorder(true);
}

void WindowCore::EF_Open(platform::TextField& field) { ReadOutLook(field); }

// Speech button.

bool WindowCore::Speaker_MouseDown(platform::Canvas& canvas, int, int) {
    // Toggled before the picture is chosen, so the picture shows the new state. From off, with the
    // pointer entering, pressing, releasing and leaving, the backdrops run Speaker11, Speaker01,
    // Speaker01, Speaker0.
    speaking = !speaking;
    canvas.SetBackdrop(speaking ? resources::Speaker01() : resources::Speaker11());
    return true;
}

// Shows the state again without toggling it; only the press changes speaking.
void WindowCore::Speaker_MouseUp(platform::Canvas& canvas, int, int) {
    canvas.SetBackdrop(speaking ? resources::Speaker01() : resources::Speaker11());
}

void WindowCore::Speaker_MouseEnter(platform::Canvas& canvas) {
    canvas.SetBackdrop(speaking ? resources::Speaker01() : resources::Speaker11());
}

// Speaker0 and Speaker1 are the on and off pictures for when the pointer is away; Speaker01 and
// Speaker11 are their counterparts while it is over the button.
void WindowCore::Speaker_MouseExit(platform::Canvas& canvas) {
    canvas.SetBackdrop(speaking ? resources::Speaker0() : resources::Speaker1());
}

}  // namespace shell
