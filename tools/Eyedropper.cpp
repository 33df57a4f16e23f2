// The eyedropper: its switch, the capture that Snapgrab hands over, the 30 ms sampling tick
// with its close-up and read-outs, and the caught-colour swatch.
#include "tools/Eyedropper.h"

#include <cstdio>
#include <memory>
#include <random>

#include "platform/core/ColorCode.h"
#include "platform/core/Errors.h"
#include "platform/desktop/System.h"
#include "platform/files/Files.h"
#include "shell/Resources.h"
#include "tools/CloseUp.h"

namespace tools {

using platform::Color;
using platform::Picture;
using platform::PicturePtr;

namespace {

constexpr Color kTransparent(0xFF000000u);
constexpr Color kWhite(0xFFFFFF);

// The close-up after the eyedropper is switched off: "empty.png" with its white clear.
PicturePtr BlankCloseUp() {
    const PicturePtr& empty = resources::empty();
    if (!empty) throw platform::NilObjectException("picture empty.png cannot be shown");
    auto blank = std::make_shared<Picture>(50, 50, true);
    auto& g = blank->GetGraphics();
    g.SetDrawingColor(kWhite);
    g.FillRect(0, 0, 50, 50);
    g.DrawPicture(*empty, 0, 0);
    for (int y = 0; y < blank->Height(); ++y)
        for (int x = 0; x < blank->Width(); ++x)
            if (blank->Pixel(x, y) == kWhite) blank->SetPixel(x, y, kTransparent);
    return blank;
}

// The red mark drawn once on a clear picture of the close-up's size. Laid over a close-up
// it gives the very pixels that drawing the text there gives, without laying the text
// out again 33 times a second.
const Picture& CloseUpMark() {
    static const PicturePtr mark = [] {
        auto m = std::make_shared<Picture>(tools::kCloseUpSize, tools::kCloseUpSize, true);
        auto& g = m->GetGraphics();
        g.SetDrawingColor(Color(0xFF0000));
        g.DrawString("□", tools::kMarkX, tools::kMarkBaseline);
        return m;
    }();
    return *mark;
}

// A new one for each start, so that no earlier capture passes for the one asked for.
std::string NewToken() {
    std::random_device random;
    std::string token;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", unsigned(random()));
        token += part;
    }
    return token;
}

}  // namespace

void Eyedropper::WindowOpened() {
    screenPicture = std::make_shared<Picture>(platform::System::ScreenWidth(0),
                                              platform::System::ScreenHeight(0), true);
    spoitFlag = false;
}

void Eyedropper::BackgroundPressed() {
    if (!spoitFlag) return;
    Snapgrab();
    // The fresh capture is read as after switching on, instead of taking the clipboard for
    // nothing.
    ColorTimer1.SetRunMode(platform::Timer::Single);
}

void Eyedropper::Snapgrab() {
    // The older one's picture is superseded: a read of it already under way goes on.
    if (snapgrab) snapgrab->End();
    // Start reports a missing or unstartable Snapgrab; the eyedropper goes on with
    // whatever the screen picture holds.
    snapgrabToken = NewToken();
    snapgrab = platform::CaptureHelper::Start(
        platform::Files::FolderForEmptyPath() / "Snapgrab.app", snapgrabToken);
}

// Switch.

bool Eyedropper::SpoitCV_MouseDown(platform::Canvas& c, int, int) {
    if (!spoitFlag) {
        spoitFlag = true;
        c.SetBackdrop(resources::Spoit01());
        Snapgrab();
        ColorTimer1.SetRunMode(platform::Timer::Single);
    } else {
        spoitFlag = false;
        c.SetBackdrop(resources::Spoit11());
        ColorTimer.SetRunMode(platform::Timer::Off);
        ColorTimer1.SetRunMode(platform::Timer::Off);
        // The code of the colour replaces its picture on the clipboard at the release.
        screenShotRead.reset();
        if (snapgrab) snapgrab->End();
        snapgrab.reset();
    }
    return true;
}

void Eyedropper::SpoitCV_MouseUp(platform::Canvas& c, int, int) {
    if (spoitFlag) {
        c.SetBackdrop(resources::Spoit01());
    } else {
        c.SetBackdrop(resources::Spoit11());
        MouseCV.SetBackdrop(BlankCloseUp());
    }
    w.SetCripboard();
}

void Eyedropper::SpoitCV_MouseEnter(platform::Canvas& c) {
    c.SetBackdrop(spoitFlag ? resources::Spoit01() : resources::Spoit11());
}

void Eyedropper::SpoitCV_MouseExit(platform::Canvas& c) {
    c.SetBackdrop(spoitFlag ? resources::Spoit0() : resources::Spoit1());
}

void Eyedropper::ColorTimer1_Action(platform::Timer&) {
    // The sampling goes on meanwhile, on what the screen picture already holds.
    screenShotRead = std::make_unique<platform::CaptureRead>(snapgrab, snapgrabToken);
    TakeScreenShot();
    ColorTimer.SetRunMode(platform::Timer::Multiple);
}

void Eyedropper::TakeScreenShot() {
    if (!screenShotRead || !screenShotRead->Done()) return;
    if (const PicturePtr shot = screenShotRead->Take()) {
        // Snapgrab hands over one pixel per point; a smaller picture covers only the top left.
        // One that covers the whole screen picture (all of the display's screens, perhaps)
        // is taken as it is: drawing 8K of it would hold up the window.
        if (screenPicture && shot->Width() >= screenPicture->Width() &&
            shot->Height() >= screenPicture->Height())
            screenPicture = shot;
        else if (screenPicture)
            screenPicture->GetGraphics().DrawPicture(*shot, 0, 0);
    } else {
        platform::Report("eyedropper: no picture of the screen from Snapgrab (" +
                         screenShotRead->Failure() +
                         "): the readings keep to what the last capture showed");
    }
    screenShotRead.reset();
}

// Sampling.

void Eyedropper::ColorTimer_Action(platform::Timer&) {
    TakeScreenShot();
    const auto [x, y] = platform::System::MousePosition();
    const int width = screenPicture ? screenPicture->Width() : 0;
    const int height = screenPicture ? screenPicture->Height() : 0;

    // A point that no capture has covered was never read: the last reading stays.
    bool read = false;
    if (screenPicture) {
        const tools::PixelPoint p = tools::SamplePoint(x, y, width, height);
        const Color seen = screenPicture->Pixel(p.x, p.y);
        read = seen.Alpha() == 0;
        if (read) SystemColor = seen;
    }

    auto closeUp = std::make_shared<Picture>(tools::kCloseUpSize, tools::kCloseUpSize, true);
    auto& g = closeUp->GetGraphics();
    const tools::CopyArea a = tools::CloseUpArea(x, y, width, height);
    if (!a.Empty()) g.DrawPicture(*screenPicture, a.dx, a.dy, a.w, a.h, a.sx, a.sy, a.w, a.h);
    g.DrawPicture(CloseUpMark(), 0, 0);
    MouseCV.SetBackdrop(std::move(closeUp));

    if (!read) return;
    const auto codes = tools::ByteCodes(SystemColor);
    for (int i = 0; i < 3; ++i) CEF(i).SetText(codes[size_t(i)]);
    MouseRA.SetFillColor(SystemColor);

    if (!platform::Keyboard::OptionKey()) return;
    w.selectColor = SystemColor;
    for (int i = 0; i < 3; ++i) CEF(3 + i).SetText(codes[size_t(i)]);
    MouseRA1.SetFillColor(SystemColor);
    // Straight to the clipboard: SetCripboard stays silent while the eyedropper is on.
    platform::Clipboard::SetText(CEF(0).Text() + CEF(1).Text() + CEF(2).Text());
}

bool Eyedropper::MouseRA_MouseDown(platform::Rectangle&, int, int) { return true; }

// The caught colour.

bool Eyedropper::MouseRA1_MouseDown(platform::Rectangle& r, int, int) {
    w.RaisedBevel(r);
    resources::Play(resources::Click());
    w.SetColorCV();
    w.SetCripboard();
    // The caught colour by its own name; a colour picked since the catch by its code.
    const std::string name =
        w.selectColor == r.FillColor() ? "SpoitColor" : platform::ColorCode(w.selectColor);
    w.ApplyToPreviewTarget(w.selectColor, name);
    return true;
}

void Eyedropper::MouseRA1_MouseUp(platform::Rectangle& r, int, int) { w.PressedBevel(r); }

void Eyedropper::MouseRA1_MouseExit(platform::Rectangle&) {}

// Looks.

void Eyedropper::CEF_Open(platform::TextField& field) { w.ReadOutLook(field); }

void Eyedropper::MouseCVRA_Open(platform::Rectangle& r) { r.SetFillColor(kTransparent); }

}  // namespace tools
