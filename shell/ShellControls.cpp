// The shell's own controls: the tab panel, the reveal timer, the preview palette and
// the speech button, with their design values and handlers.
#include <array>

#include "platform/Design.h"
#include "shell/ColorCode.h"
#include "shell/MainWindow.h"
#include "shell/Module1.h"
#include "shell/Resources.h"

using platform::Align;
using platform::Color;
using platform::FontSpec;
using platform::LabelDesign;
using platform::Rect;

namespace {

constexpr const char* kMono = "Osaka−等幅";  // U+2212

struct SampleText {
    Rect rect;
    const char* text;
    FontSpec font;
};
constexpr std::array<SampleText, 3> kSST = {{
    {{279, 26, 150, 20}, " インターネット", {kMono, 14, false, false, false}},
    {{279, 55, 150, 20}, "ホームページ作成", {kMono, 18, false, true, true}},
    {{279, 78, 168, 36}, "サンプルカラー", {kMono, 24, true, false, false}},
}};

constexpr std::array<Rect, 3> kLn = {{{463, 38, 170, 2}, {463, 66, 170, 5}, {463, 94, 170, 10}}};

struct Radio {
    Rect rect;
    const char* caption;
    bool on;
};
constexpr std::array<Radio, 3> kRB = {{
    {{62, 34, 49, 23}, "背景", true},
    {{62, 51, 54, 23}, "文字", false},
    {{62, 70, 60, 23}, "ライン", false},
}};

struct NameField {
    Rect rect;
    const char* text;
    bool transparent;
};
constexpr std::array<NameField, 3> kEF = {{
    {{122, 35, 60, 22}, "ホワイト", false},
    {{122, 54, 60, 22}, "ブラック", true},
    {{122, 72, 60, 22}, "ブラック", true},
}};

constexpr std::array<LabelDesign, 3> kHSt = {{
    {0, {190, 35, 60, 20}, "FFFFFF", Color(0x191919), {kMono, 18}, Align::Left},
    {1, {190, 52, 60, 20}, "000000", Color(0x191919), {kMono, 18}, Align::Left},
    {2, {190, 69, 60, 20}, "000000", Color(0x191919), {kMono, 18}, Align::Left},
}};

constexpr LabelDesign kSpeakHint = {26,   {745, 45, 36, 18}, "Speak", Color(0x191919),
                                    {"System", 12},          Align::Left, true, false};

}  // namespace

bool MainWindow::MakeShellControl(std::string_view set, int index) {
    if (set == "TP") {
        Place("TP", TP);
        TP.SetBounds({34, 120, 850, 680});
        TP.SetTabDefinition({"ColorName", "JIS(英語)", "JIS(日本)", "JIS(フランス)", "RGB/CMY/HSV"});
        TP.SetFont({"System", 11});
        TP.SetTransparent(true);
        SetTabPanel(&TP);
        TP.Open = [this] { TP_Open(); };
        TP.Change = [this] { TP_Change(); };
        return true;
    }
    if (set == "DelayTimer") {
        Place("DelayTimer", DelayTimer);
        DelayTimer.SetPeriod(4000);
        DelayTimer.SetRunMode(platform::Timer::Single);
        DelayTimer.Action = [this] { DelayTimer_Action(); };
        return true;
    }
    if (set == "PaletRA") {
        Place("PaletRA", PaletRA);
        PaletRA.SetBounds({257, 19, 400, 100});
        PaletRA.SetFillColor(Color(0xFFFFFF));
        PaletRA.SetBorderWidth(2);
        PaletRA.SetTopLeftColor(Color(0xD5D5D5));
        PaletRA.SetBottomRightColor(Color(0x808080));
        return true;
    }
    if (set == "SST") {
        auto& m = Place(SST, index);
        const SampleText& d = kSST.at(size_t(index));
        m.SetParent(&PaletRA);
        m.SetBounds(d.rect);
        m.SetFont(d.font);
        m.SetTextColor(Color(0x191919));
        m.SetAlignment(Align::Left);
        m.SetText(d.text);
        m.MouseDown = [this, &m](int x, int y) { return SST_MouseDown(m, x, y); };
        return true;
    }
    if (set == "Ln") {
        auto& m = Place(Ln, index);
        m.SetParent(&PaletRA);
        m.SetBounds(kLn.at(size_t(index)));
        m.SetFillColor(Color(0x191919));
        m.SetBorderWidth(0);
        m.SetTopLeftColor(Color(0x000000));
        m.SetBottomRightColor(Color(0x000000));
        return true;
    }
    if (set == "GB") {
        Place("GB", GB);
        GB.SetBounds({55, 31, 70, 70});
        GB.SetTransparent(true);
        return true;
    }
    if (set == "RB") {
        auto& m = Place(RB, index);
        const Radio& d = kRB.at(size_t(index));
        m.SetParent(&GB);
        m.SetBounds(d.rect);
        m.SetCaption(d.caption);
        m.SetFont({kMono, 12});
        m.SetTransparent(true);
        m.SetValue(d.on);
        m.Action = [this, &m] { RB_Action(m); };
        m.Open = [this, &m] { RB_Open(m); };
        return true;
    }
    if (set == "EF") {
        auto& m = Place(EF, index);
        const NameField& d = kEF.at(size_t(index));
        m.SetBounds(d.rect);
        m.SetReadOnly(true);
        m.SetHasBorder(false);
        m.SetAllowFocusRing(false);
        m.SetBackgroundColor(Color(0xFFFFFF));
        m.SetTextColor(Color(0x000000));
        m.SetFont({"Osaka", 14, true});
        m.SetAlignment(Align::Center);
        m.SetTransparent(d.transparent);
        m.SetText(d.text);
        m.Open = [this, &m] { EF_Open(m); };
        return true;
    }
    if (set == "HSt") {
        Place(HSt, index).ApplyDesign(kHSt.at(size_t(index)));
        return true;
    }
    if (set == "Speaker") {
        Place("Speaker", Speaker);
        Speaker.SetBackdrop(resources::Speaker1());
        Speaker.SetBounds({745, 13, 32, 32});
        Speaker.SetTransparent(true);
        Speaker.MouseDown = [this](int x, int y) { return Speaker_MouseDown(Speaker, x, y); };
        Speaker.MouseUp = [this](int x, int y) { Speaker_MouseUp(Speaker, x, y); };
        Speaker.MouseEnter = [this] { Speaker_MouseEnter(Speaker); };
        Speaker.MouseExit = [this] { Speaker_MouseExit(Speaker); };
        return true;
    }
    if (set == "CST" && index == 26) {
        Place(CST, 26).ApplyDesign(kSpeakHint);
        return true;
    }
    return false;
}

// Preview palette.

void MainWindow::ApplyToPreviewTarget(Color colour, const std::string& name) {
    const std::string code = ColorCode(colour);
    if (RB(0).Value()) {
        PaletRA.SetFillColor(colour);
        HSt(0).SetText(code);
        EF(0).SetText(name);
    } else if (RB(1).Value()) {
        for (int i = 0; i < 3; ++i) SST(i).SetTextColor(colour);
        EF(1).SetText(name);
        HSt(1).SetText(code);
    } else if (RB(2).Value()) {
        for (int i = 0; i < 3; ++i) Ln(i).SetFillColor(colour);
        EF(2).SetText(name);
        HSt(2).SetText(code);
    }
}

bool MainWindow::SST_MouseDown(platform::Label&, int, int) {
    RB(0).SetValue(false);
    RB(1).SetValue(true);
    RB(2).SetValue(false);
    return true;
}

void MainWindow::RB_Action(platform::RadioButton& button) {
    static constexpr const char* kWords[] = {"BackGround", "Text", "Line"};
    if (button.Index() >= 0 && button.Index() < 3) SpeakColor(kWords[button.Index()]);
}

void MainWindow::RB_Open(platform::RadioButton& button) {
    Module1::SetControlSize(button, Module1::Small);
}

void MainWindow::EF_Open(platform::TextField& field) {
    using platform::native::Send;
    auto grey = Send(Module1::NSClassFromString("NSColor"), "darkGrayColor").object;
    Send(field.NativeHandle(), "setBackgroundColor:", {grey});
    Send(field.NativeHandle(), "setBezelStyle:", {1});
}

// Speech button.

bool MainWindow::Speaker_MouseDown(platform::Canvas& canvas, int, int) {
    speaking = !speaking;
    canvas.SetBackdrop(speaking ? resources::Speaker01() : resources::Speaker11());
    return true;
}

void MainWindow::Speaker_MouseUp(platform::Canvas& canvas, int, int) {
    canvas.SetBackdrop(speaking ? resources::Speaker01() : resources::Speaker11());
}

void MainWindow::Speaker_MouseEnter(platform::Canvas& canvas) {
    canvas.SetBackdrop(speaking ? resources::Speaker01() : resources::Speaker11());
}

void MainWindow::Speaker_MouseExit(platform::Canvas& canvas) {
    canvas.SetBackdrop(speaking ? resources::Speaker0() : resources::Speaker1());
}

// The ColorName entry 141 is what the first ResetRA raises.
void MainWindow::TP_Open() {
    MakeWebSafePalette();
    cIndex[0] = 141;
}
