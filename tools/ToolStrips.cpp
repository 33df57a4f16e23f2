// The controls of both tool strips: their design values and the handlers wired to them.
// What the handlers do lives in the eyedropper, memory, mixer, picker and reset files.
#include <algorithm>
#include <array>

#include "platform/Design.h"
#include "shell/MainWindow.h"
#include "shell/Resources.h"

using platform::Align;
using platform::Color;
using platform::FontSpec;
using platform::LabelDesign;
using platform::Rect;
using platform::SwatchDesign;

namespace {

constexpr const char* kMono = "Osaka−等幅";  // U+2212
constexpr Color kHintColor(0x191919);

constexpr FontSpec kSystem12{"System", 12};
constexpr FontSpec kMonoBold12{kMono, 12, true};

// Members of the label sets CST and ST that stand in the strips.
constexpr std::array<LabelDesign, 5> kCST = {{
    // Exists only so that the delayed reveal finds a member 20; it lies off the window.
    {20, {-60, 63, 40, 18}, "", kHintColor, kSystem12, Align::Left, false, false},
    {24, {678, 48, 65, 18}, "ColorPiker", kHintColor, kSystem12, Align::Left, false, false, 0, true},
    {25, {792, 45, 36, 18}, "Reset", kHintColor, kSystem12, Align::Left, false, false, 0, true},
    {29, {752, 63, 32, 18}, "RGB:", kHintColor, kSystem12, Align::Left, false, true, 0, true},
    {30, {741, 78, 40, 18}, "Select:", kHintColor, kSystem12, Align::Left, false, true, 0, true},
}};

constexpr std::array<LabelDesign, 5> kST = {{
    {10, {783, 112, 82, 12}, "+ OptionKey", kHintColor, kMonoBold12, Align::Left, false, false},
    {11, {251, 843, 160, 21}, "+ Shift ドロップ＆ドロップ", kHintColor, kMonoBold12, Align::Left, false, false},
    {12, {44, 823, 80, 16}, "色を混色作成", kHintColor, kMonoBold12, Align::Left, false, false},
    {13, {48, 845, 160, 20}, "+ Shift ドロップ＆ドロップ", kHintColor, kMonoBold12, Align::Left, false, false},
    {14, {250, 821, 50, 19}, "色を登録", kHintColor, kMonoBold12, Align::Left, false, false},
}};

template <size_t N>
const LabelDesign* FindLabel(const std::array<LabelDesign, N>& table, int index) {
    auto it = std::find_if(table.begin(), table.end(), [index](const LabelDesign& d) { return d.index == index; });
    return it == table.end() ? nullptr : &*it;
}

// The read-outs: the colour under the pointer (0-2) and the caught colour (3-5).
struct ReadOut {
    Rect rect;
    Color text;
};
constexpr std::array<ReadOut, 6> kCEF = {{
    {{782, 64, 22, 16}, Color(0xFF40FF)},
    {{805, 64, 22, 16}, Color(0xFF40FF)},
    {{828, 64, 22, 16}, Color(0xFF40FF)},
    {{783, 81, 22, 16}, Color(0x005392)},
    {{806, 81, 22, 16}, Color(0x005392)},
    {{829, 81, 22, 16}, Color(0x005392)},
}};

constexpr SwatchDesign kMouseCVRA{0, {677, 67, 62, 62}, Color(0xEAEAEA), Color(0xA9A9A9), Color(0xEAEAEA), 1};
constexpr SwatchDesign kMouseRA{0, {853, 63, 26, 16}, Color(0xFFFFFF), Color(0xA9A9A9), Color(0xEEEEEE), 2};
constexpr SwatchDesign kMouseRA1{0, {853, 81, 26, 16}, Color(0xFFFFFF), Color(0xA9A9A9), Color(0xEEEEEE), 2};
constexpr SwatchDesign kMixRA{0, {128, 817, 50, 28}, Color(0xFFFEFE), Color(0x888888), Color(0xEEEEEE), 2};

// Memory swatch i stands at 313 + 25 i, a point apart from its neighbours.
constexpr SwatchDesign MemorySwatch(int i) {
    return {i, {313 + 25 * i, 824, 24, 12}, Color(0xFFFFFF), Color(0xEEEEEE), Color(0x777777), 1};
}
constexpr int kMemorySwatches = 20;

constexpr Rect kMouseCV{678, 68, 60, 60};
constexpr Rect kPickerCV{689, 14, 36, 36};
constexpr Rect kResetCV{793, 13, 32, 32};
constexpr Rect kSpoitCV{746, 97, 30, 30};
constexpr Rect kMemoryClear{818, 821, 50, 20};
constexpr Rect kMixedClear{183, 822, 50, 20};

constexpr int kColorTimerPeriod = 30;
constexpr int kColorTimer1Period = 1600;

void ClearButton(platform::PushButton& b, const Rect& r) {
    b.SetBounds(r);
    b.SetCaption("Clear");
    b.SetFont(kSystem12);
}

}  // namespace

bool MainWindow::MakeToolsControl(std::string_view set, int index) {
    if (set == "CST" || set == "ST") {
        const LabelDesign* d = set == "CST" ? FindLabel(kCST, index) : FindLabel(kST, index);
        if (!d) return false;
        Place(set == "CST" ? CST : ST, index).ApplyDesign(*d);
        return true;
    }
    if (set == "CEF") {
        if (index < 0 || index >= int(kCEF.size())) return false;
        auto& m = Place(CEF, index);
        m.SetBounds(kCEF[size_t(index)].rect);
        m.SetReadOnly(true);
        m.SetHasBorder(false);
        m.SetAllowFocusRing(false);
        m.SetText("FF");
        m.SetFont({"Osaka", 12, true});
        m.SetAlignment(Align::Center);
        m.SetBackgroundColor(Color(0x000000));
        m.SetTextColor(kCEF[size_t(index)].text);
        m.Open = [this, &m] { CEF_Open(m); };
        return true;
    }
    if (set == "MRA") {
        if (index < 0 || index >= kMemorySwatches) return false;
        auto& m = Place(MRA, index);
        m.ApplyDesign(MemorySwatch(index));
        m.SetTransparent(true);
        m.MouseDown = [this, &m](int x, int y) { return MRA_MouseDown(m, x, y); };
        m.Open = [this, &m] { MRA_Open(m); };
        m.DropObject = [this, &m](platform::DragItem& item) { MRA_DropObject(m, item); };
        return true;
    }
    if (set == "MouseCVRA") {
        Place("MouseCVRA", MouseCVRA).ApplyDesign(kMouseCVRA);
        MouseCVRA.Open = [this] { MouseCVRA_Open(MouseCVRA); };
        return true;
    }
    if (set == "MouseCV") {
        Place("MouseCV", MouseCV);
        MouseCV.SetParent(&MouseCVRA);
        MouseCV.SetBounds(kMouseCV);
        MouseCV.SetTransparent(true);
        return true;
    }
    if (set == "MouseRA") {
        Place("MouseRA", MouseRA).ApplyDesign(kMouseRA);
        MouseRA.SetTransparent(true);
        MouseRA.MouseDown = [this](int x, int y) { return MouseRA_MouseDown(MouseRA, x, y); };
        return true;
    }
    if (set == "ColorTimer") {
        Place("ColorTimer", ColorTimer);
        ColorTimer.SetPeriod(kColorTimerPeriod);
        ColorTimer.SetRunMode(platform::Timer::Off);
        ColorTimer.Action = [this] { ColorTimer_Action(ColorTimer); };
        return true;
    }
    if (set == "PickerCV") {
        Place("PickerCV", PickerCV);
        PickerCV.SetBackdrop(resources::ColorPiker0());
        PickerCV.SetBounds(kPickerCV);
        PickerCV.SetTransparent(true);
        PickerCV.MouseDown = [this](int x, int y) { return PickerCV_MouseDown(PickerCV, x, y); };
        PickerCV.MouseUp = [this](int x, int y) { PickerCV_MouseUp(PickerCV, x, y); };
        PickerCV.MouseEnter = [this] { PickerCV_MouseEnter(PickerCV); };
        PickerCV.MouseExit = [this] { PickerCV_MouseExit(PickerCV); };
        return true;
    }
    if (set == "ResetCV") {
        Place("ResetCV", ResetCV);
        ResetCV.SetBackdrop(resources::Reset0());
        ResetCV.SetBounds(kResetCV);
        ResetCV.SetTransparent(true);
        ResetCV.MouseDown = [this](int x, int y) { return ResetCV_MouseDown(ResetCV, x, y); };
        ResetCV.MouseEnter = [this] { ResetCV_MouseEnter(ResetCV); };
        ResetCV.MouseUp = [this](int x, int y) { ResetCV_MouseUp(ResetCV, x, y); };
        ResetCV.MouseExit = [this] { ResetCV_MouseExit(ResetCV); };
        return true;
    }
    if (set == "SpoitCV") {
        Place("SpoitCV", SpoitCV);
        SpoitCV.SetBackdrop(resources::Spoit1());
        SpoitCV.SetBounds(kSpoitCV);
        SpoitCV.SetTransparent(true);
        SpoitCV.MouseDown = [this](int x, int y) { return SpoitCV_MouseDown(SpoitCV, x, y); };
        SpoitCV.MouseEnter = [this] { SpoitCV_MouseEnter(SpoitCV); };
        SpoitCV.MouseExit = [this] { SpoitCV_MouseExit(SpoitCV); };
        SpoitCV.MouseUp = [this](int x, int y) { SpoitCV_MouseUp(SpoitCV, x, y); };
        return true;
    }
    if (set == "ColorTimer1") {
        Place("ColorTimer1", ColorTimer1);
        ColorTimer1.SetPeriod(kColorTimer1Period);
        ColorTimer1.SetRunMode(platform::Timer::Off);
        ColorTimer1.Action = [this] { ColorTimer1_Action(ColorTimer1); };
        return true;
    }
    if (set == "MouseRA1") {
        Place("MouseRA1", MouseRA1).ApplyDesign(kMouseRA1);
        MouseRA1.SetTransparent(true);
        MouseRA1.MouseDown = [this](int x, int y) { return MouseRA1_MouseDown(MouseRA1, x, y); };
        MouseRA1.MouseUp = [this](int x, int y) { MouseRA1_MouseUp(MouseRA1, x, y); };
        MouseRA1.MouseExit = [this] { MouseRA1_MouseExit(MouseRA1); };
        return true;
    }
    if (set == "MixRA") {
        Place("MixRA", MixRA).ApplyDesign(kMixRA);
        MixRA.SetTransparent(true);
        MixRA.DropObject = [this](platform::DragItem& item) { MixRA_DropObject(MixRA, item); };
        MixRA.Open = [this] { MixRA_Open(MixRA); };
        MixRA.MouseDown = [this](int x, int y) { return MixRA_MouseDown(MixRA, x, y); };
        MixRA.MouseUp = [this](int x, int y) { MixRA_MouseUp(MixRA, x, y); };
        return true;
    }
    if (set == "MemoryClear") {
        ClearButton(Place("MemoryClear", MemoryClear), kMemoryClear);
        MemoryClear.Action = [this] { MemoryClear_Action(MemoryClear); };
        return true;
    }
    if (set == "MixedClear") {
        ClearButton(Place("MixedClear", MixedClear), kMixedClear);
        MixedClear.Action = [this] { MixedClear_Action(MixedClear); };
        return true;
    }
    return false;
}
