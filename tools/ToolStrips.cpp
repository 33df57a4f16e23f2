// The controls of both tool strips: their design values and the handlers wired to them.
// What the handlers do lives in the eyedropper, memory, mixer, picker and reset files.
#include <algorithm>
#include <array>

#include "platform/core/Design.h"
#include "shell/Resources.h"
#include "tools/Eyedropper.h"
#include "tools/Memory.h"
#include "tools/Mixer.h"
#include "tools/Picker.h"
#include "tools/Reset.h"
#include "tools/ToolStrips.h"

using platform::Align;
using platform::Color;
using platform::FontSpec;
using platform::LabelDesign;
using platform::Rect;
using platform::SwatchDesign;

namespace {

constexpr Color kHintColor(0x191919);

constexpr FontSpec kSystem12{.name = platform::kSystemFont, .size = 12};
constexpr FontSpec kMonoBold12{.name = platform::kMonoFont, .size = 12, .bold = true};

// A hint beside a tool, hidden until the delayed reveal.
constexpr LabelDesign Hint(int index, Rect rect, const char* text, FontSpec font) {
    return {.index = index,
            .rect = rect,
            .text = text,
            .textColor = kHintColor,
            .font = font,
            .align = Align::Left,
            .visible = false};
}
// A hint that breaks into lines where it is wider than its box.
constexpr LabelDesign Wrapped(LabelDesign d) {
    d.wrap = true;
    return d;
}
// A hint shown from the start.
constexpr LabelDesign Shown(LabelDesign d) {
    d.visible = true;
    return d;
}

// Members of the label sets CST and ST that stand in the strips.
constexpr std::array<LabelDesign, 5> kCST = {{
    // Exists only so that the delayed reveal finds a member 20; it lies off the window.
    Hint(20, {-60, 63, 40, 18}, "", kSystem12),
    Wrapped(Hint(24, {678, 48, 65, 18}, "ColorPiker", kSystem12)),
    Wrapped(Hint(25, {792, 45, 36, 18}, "Reset", kSystem12)),
    Shown(Wrapped(Hint(29, {752, 63, 32, 18}, "RGB:", kSystem12))),
    Shown(Wrapped(Hint(30, {741, 78, 40, 18}, "Select:", kSystem12))),
}};

// Rows are found by their index field and not by position: member 12 is the third row. Rows can be
// reordered freely, but an index used twice would hide the later row.
constexpr std::array<LabelDesign, 5> kST = {{
    Hint(10, {783, 112, 82, 12}, "+ OptionKey", kMonoBold12),
    Hint(11, {251, 843, 160, 21}, "+ Shift ドロップ＆ドロップ", kMonoBold12),
    Hint(12, {44, 823, 80, 16}, "色を混色作成", kMonoBold12),
    Hint(13, {48, 845, 160, 20}, "+ Shift ドロップ＆ドロップ", kMonoBold12),
    Hint(14, {250, 821, 50, 19}, "色を登録", kMonoBold12),
}};

template <size_t N>
const LabelDesign* FindLabel(const std::array<LabelDesign, N>& table, int index) {
    auto it = std::find_if(table.begin(), table.end(),
                           [index](const LabelDesign& d) { return d.index == index; });
    // Points into the table itself, so the table must outlive the result; kCST and kST last as
    // long as the program.
    return it == table.end() ? nullptr : &*it;
}

// The read-outs: the colour under the pointer (0-2) and the caught colour (3-5).
struct ReadOut {
    Rect rect;
    Color text;
};
// Here the position is the member index, unlike in the label tables. Each group of three runs red,
// green, blue, because the eyedropper writes code i of a colour to member i and, for a catch, to
// member 3 + i: green goes to 1 and 4.
constexpr std::array<ReadOut, 6> kCEF = {{
    {{782, 64, 22, 16}, Color(0xFF40FF)},
    {{805, 64, 22, 16}, Color(0xFF40FF)},
    {{828, 64, 22, 16}, Color(0xFF40FF)},
    {{783, 81, 22, 16}, Color(0x005392)},
    {{806, 81, 22, 16}, Color(0x005392)},
    {{829, 81, 22, 16}, Color(0x005392)},
}};

// The close-up frame and the read-out swatches look sunken; the memory swatches raised.
constexpr SwatchDesign kMouseCVRA{.rect = {677, 67, 62, 62},
                                  .fill = Color(0xEAEAEA),
                                  .topLeft = Color(0xA9A9A9),
                                  .bottomRight = Color(0xEAEAEA),
                                  .border = 1};
constexpr SwatchDesign kMouseRA{.rect = {853, 63, 26, 16},
                                .fill = Color(0xFFFFFF),
                                .topLeft = Color(0xA9A9A9),
                                .bottomRight = Color(0xEEEEEE),
                                .border = 2};
// Its fill is the caught colour itself: MouseRA1_MouseDown compares the current colour with it to
// decide between the name SpoitColor and a colour code.
constexpr SwatchDesign kMouseRA1{.rect = {853, 81, 26, 16},
                                 .fill = Color(0xFFFFFF),
                                 .topLeft = Color(0xA9A9A9),
                                 .bottomRight = Color(0xEEEEEE),
                                 .border = 2};
constexpr SwatchDesign kMixRA{.rect = {128, 817, 50, 28},
                              .fill = Color(0xFFFEFE),
                              .topLeft = Color(0x888888),
                              .bottomRight = Color(0xEEEEEE),
                              .border = 2};

// Memory swatch i stands at 313 + 25 i, a point apart from its neighbours.
constexpr SwatchDesign MemorySwatch(int i) {
    // Swatch 0 covers x 313 to 336 and swatch 1 starts at 338. Swatch 19 starts at 313 + 475 = 788
    // and ends before 812, which leaves 6 points to the Clear button at 818.
    return {.index = i,
            .rect = {313 + 25 * i, 824, 24, 12},
            .fill = Color(0xFFFFFF),
            .topLeft = Color(0xEEEEEE),
            .bottomRight = Color(0x777777),
            .border = 1};
}

// Lies one point inside kMouseCVRA on each side, clear of its border: 677 + 1, 67 + 1 and 62 - 2 =
// 60. The size has to equal kCloseUpSize for the close-up to fill the canvas at one pixel per
// point.
constexpr Rect kMouseCV{678, 68, 60, 60};
constexpr Rect kPickerCV{689, 14, 36, 36};
constexpr Rect kResetCV{793, 13, 32, 32};
constexpr Rect kSpoitCV{746, 97, 30, 30};
constexpr Rect kMemoryClear{818, 821, 50, 20};
constexpr Rect kMixedClear{183, 822, 50, 20};

constexpr int kColorTimerPeriod = 30;
// The wait between starting Snapgrab and the first look for its capture. The timer runs singly,
// and its action then sets ColorTimer going.
constexpr int kColorTimer1Period = 1600;

void ClearButton(platform::PushButton& b, const Rect& r) {
    b.SetBounds(r);
    b.SetCaption("Clear");
    b.SetFont(kSystem12);
}

}  // namespace

namespace tools {

namespace {

bool MakeLabel(shell::WindowCore& w, shell::WindowCore::Set<platform::Label>& set,
               const LabelDesign* d) {
    if (!d) return false;
    w.Place(set, d->index).ApplyDesign(*d);
    return true;
}

bool MakeCST(shell::WindowCore& w, int index) {
    return MakeLabel(w, w.CST, FindLabel(kCST, index));
}
bool MakeST(shell::WindowCore& w, int index) { return MakeLabel(w, w.ST, FindLabel(kST, index)); }

bool MakeCEF(shell::WindowCore& w, int index) {
    // An index outside 0 to 5 is refused before Place adds a member or kCEF is read past its end.
    if (index < 0 || index >= int(kCEF.size())) return false;
    auto& eyedropper = w.Part<Eyedropper>();
    auto& m = w.Place(eyedropper.CEF, index);
    m.SetBounds(kCEF[size_t(index)].rect);
    // A catch builds the clipboard text from what members 0 to 2 hold, so typing must not change
    // them.
    m.SetReadOnly(true);
    m.SetHasBorder(false);
    m.SetAllowFocusRing(false);
    // Three fields of FF spell FFFFFF, the white that kMouseRA and kMouseRA1 start with.
    m.SetText("FF");
    m.SetFont({.name = platform::kOsakaFont, .size = 12, .bold = true});
    m.SetAlignment(Align::Center);
    m.SetBackgroundColor(Color(0x000000));
    m.SetTextColor(kCEF[size_t(index)].text);
    // The handler holds references to the part and to this member, so both must stay at their
    // addresses while the control can raise events.
    m.Open = [&eyedropper, &m] { eyedropper.CEF_Open(m); };
    return true;
}

bool MakeMRA(shell::WindowCore& w, int index) {
    if (index < 0 || index >= Memory::kCount) return false;
    auto& memory = w.Part<Memory>();
    auto& m = w.Place(memory.MRA, index);
    m.ApplyDesign(MemorySwatch(index));
    m.SetTransparent(true);
    // Has to follow ApplyDesign: Show puts the stored colour over the design's white and then
    // hooks FillChanged. With the hook set first, the design's white would be handed to the memory
    // colours and overwrite the stored one.
    memory.Show(m);
    m.MouseDown = [&memory, &m](int x, int y) { return memory.MRA_MouseDown(m, x, y); };
    m.Open = [&memory, &m] { memory.MRA_Open(m); };
    m.DropObject = [&memory, &m](platform::DragItem& item) { memory.MRA_DropObject(m, item); };
    return true;
}

// The index goes unused in the makers of single controls; they take it because all rows of kMakers
// share one signature.
bool MakeMouseCVRA(shell::WindowCore& w, int) {
    auto& eyedropper = w.Part<Eyedropper>();
    auto& r = w.Place("MouseCVRA", eyedropper.MouseCVRA);
    r.ApplyDesign(kMouseCVRA);
    // Open makes the fill transparent, so the design's 0xEAEAEA does not last beyond it and the
    // bevel is what stays of the frame.
    r.Open = [&eyedropper, &r] { eyedropper.MouseCVRA_Open(r); };
    return true;
}

bool MakeMouseCV(shell::WindowCore& w, int) {
    auto& eyedropper = w.Part<Eyedropper>();
    auto& c = w.Place("MouseCV", eyedropper.MouseCV);
    c.SetParent(&eyedropper.MouseCVRA);
    c.SetBounds(kMouseCV);
    c.SetTransparent(true);
    return true;
}

bool MakeMouseRA(shell::WindowCore& w, int) {
    auto& eyedropper = w.Part<Eyedropper>();
    auto& r = w.Place("MouseRA", eyedropper.MouseRA);
    r.ApplyDesign(kMouseRA);
    r.SetTransparent(true);
    r.MouseDown = [&eyedropper, &r](int x, int y) { return eyedropper.MouseRA_MouseDown(r, x, y); };
    return true;
}

bool MakeColorTimer(shell::WindowCore& w, int) {
    auto& eyedropper = w.Part<Eyedropper>();
    auto& t = w.Place("ColorTimer", eyedropper.ColorTimer);
    t.SetPeriod(kColorTimerPeriod);
    // Stays off until ColorTimer1_Action starts it, once the eyedropper has been switched on and
    // the capture has had its time.
    t.SetRunMode(platform::Timer::Off);
    t.Action = [&eyedropper, &t] { eyedropper.ColorTimer_Action(t); };
    return true;
}

bool MakePickerCV(shell::WindowCore& w, int) {
    auto& picker = w.Part<Picker>();
    auto& c = w.Place("PickerCV", picker.PickerCV);
    c.SetBackdrop(resources::ColorPiker0());
    c.SetBounds(kPickerCV);
    c.SetTransparent(true);
    c.MouseDown = [&picker, &c](int x, int y) { return picker.PickerCV_MouseDown(c, x, y); };
    c.MouseUp = [&picker, &c](int x, int y) { picker.PickerCV_MouseUp(c, x, y); };
    c.MouseEnter = [&picker, &c] { picker.PickerCV_MouseEnter(c); };
    c.MouseExit = [&picker, &c] { picker.PickerCV_MouseExit(c); };
    return true;
}

bool MakeResetCV(shell::WindowCore& w, int) {
    auto& reset = w.Part<Reset>();
    auto& c = w.Place("ResetCV", reset.ResetCV);
    c.SetBackdrop(resources::Reset0());
    c.SetBounds(kResetCV);
    c.SetTransparent(true);
    c.MouseDown = [&reset, &c](int x, int y) { return reset.ResetCV_MouseDown(c, x, y); };
    c.MouseEnter = [&reset, &c] { reset.ResetCV_MouseEnter(c); };
    c.MouseUp = [&reset, &c](int x, int y) { reset.ResetCV_MouseUp(c, x, y); };
    c.MouseExit = [&reset, &c] { reset.ResetCV_MouseExit(c); };
    return true;
}

bool MakeSpoitCV(shell::WindowCore& w, int) {
    auto& eyedropper = w.Part<Eyedropper>();
    auto& c = w.Place("SpoitCV", eyedropper.SpoitCV);
    // Spoit1 is the picture for off with the pointer elsewhere. The eyedropper's flag starts true
    // and turns false in WindowOpened, so the picture is set here outright and not chosen by the
    // flag.
    c.SetBackdrop(resources::Spoit1());
    c.SetBounds(kSpoitCV);
    c.SetTransparent(true);
    c.MouseDown = [&eyedropper, &c](int x, int y) { return eyedropper.SpoitCV_MouseDown(c, x, y); };
    c.MouseEnter = [&eyedropper, &c] { eyedropper.SpoitCV_MouseEnter(c); };
    c.MouseExit = [&eyedropper, &c] { eyedropper.SpoitCV_MouseExit(c); };
    c.MouseUp = [&eyedropper, &c](int x, int y) { eyedropper.SpoitCV_MouseUp(c, x, y); };
    return true;
}

bool MakeColorTimer1(shell::WindowCore& w, int) {
    auto& eyedropper = w.Part<Eyedropper>();
    auto& t = w.Place("ColorTimer1", eyedropper.ColorTimer1);
    t.SetPeriod(kColorTimer1Period);
    // Off here as well: switching the eyedropper on, or a press on the background while it is on,
    // sets it to Single, which gives one action per start.
    t.SetRunMode(platform::Timer::Off);
    t.Action = [&eyedropper, &t] { eyedropper.ColorTimer1_Action(t); };
    return true;
}

bool MakeMouseRA1(shell::WindowCore& w, int) {
    auto& eyedropper = w.Part<Eyedropper>();
    auto& r = w.Place("MouseRA1", eyedropper.MouseRA1);
    r.ApplyDesign(kMouseRA1);
    r.SetTransparent(true);
    r.MouseDown = [&eyedropper, &r](int x, int y) {
        return eyedropper.MouseRA1_MouseDown(r, x, y);
    };
    r.MouseUp = [&eyedropper, &r](int x, int y) { eyedropper.MouseRA1_MouseUp(r, x, y); };
    r.MouseExit = [&eyedropper, &r] { eyedropper.MouseRA1_MouseExit(r); };
    return true;
}

bool MakeMixRA(shell::WindowCore& w, int) {
    auto& mixer = w.Part<Mixer>();
    auto& r = w.Place("MixRA", mixer.MixRA);
    r.ApplyDesign(kMixRA);
    r.SetTransparent(true);
    r.DropObject = [&mixer, &r](platform::DragItem& item) { mixer.MixRA_DropObject(r, item); };
    // MixRA_Open creates MixPicture, the carrier that the memory swatches and the mixer's handlers
    // dereference, so it has to run before a drag, a drop or MixedClear.
    r.Open = [&mixer, &r] { mixer.MixRA_Open(r); };
    r.MouseDown = [&mixer, &r](int x, int y) { return mixer.MixRA_MouseDown(r, x, y); };
    r.MouseUp = [&mixer, &r](int x, int y) { mixer.MixRA_MouseUp(r, x, y); };
    return true;
}

bool MakeMemoryClear(shell::WindowCore& w, int) {
    auto& memory = w.Part<Memory>();
    auto& b = w.Place("MemoryClear", memory.MemoryClear);
    ClearButton(b, kMemoryClear);
    // Stored is called once with all twenty indices, while Changed runs for just the swatches that
    // were not yet white.
    b.Action = [&memory, &b] { memory.MemoryClear_Action(b); };
    return true;
}

bool MakeMixedClear(shell::WindowCore& w, int) {
    auto& mixer = w.Part<Mixer>();
    auto& b = w.Place("MixedClear", mixer.MixedClear);
    ClearButton(b, kMixedClear);
    // Whitens the current colour and the carrier along with the well, so a Shift drag straight
    // afterwards carries white.
    b.Action = [&mixer, &b] { mixer.MixedClear_Action(b); };
    return true;
}

// Maps a control's name to its maker. The names repeat those given to Place and to the control
// sets, and a new control needs its row here. The makers of set members answer false for an index
// they have no design for.
constexpr shell::MakerRow kMakers[] = {
    {"CST", MakeCST},
    {"ST", MakeST},
    {"CEF", MakeCEF},
    {"MRA", MakeMRA},
    {"MouseCVRA", MakeMouseCVRA},
    {"MouseCV", MakeMouseCV},
    {"MouseRA", MakeMouseRA},
    {"ColorTimer", MakeColorTimer},
    {"PickerCV", MakePickerCV},
    {"ResetCV", MakeResetCV},
    {"SpoitCV", MakeSpoitCV},
    {"ColorTimer1", MakeColorTimer1},
    {"MouseRA1", MakeMouseRA1},
    {"MixRA", MakeMixRA},
    {"MemoryClear", MakeMemoryClear},
    {"MixedClear", MakeMixedClear},
};

}  // namespace

shell::MakerTable Makers() { return kMakers; }

}  // namespace tools
