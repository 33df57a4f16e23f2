#pragma once
// The eyedropper: its switch, the capture that Snapgrab hands over, the 30 ms sampling tick
// with its close-up and read-outs, and the caught-colour swatch. It keeps its own flag, its
// copy of the screen, its timers, and the Snapgrab it started with that start's token.
#include <memory>
#include <string>

#include "platform/core/ControlSet.h"
#include "platform/desktop/Capture.h"
#include "platform/graphics/Picture.h"
#include "platform/window/Controls.h"
#include "shell/WindowCore.h"

namespace tools {

class Eyedropper : public shell::WindowPart, public shell::EyedropperSwitch {
public:
    using Color = platform::Color;

    explicit Eyedropper(shell::WindowCore& w) : WindowPart(w) {}

    bool On() const override { return spoitFlag; }
    // The window has opened: an empty picture of the main screen, and the eyedropper off.
    void WindowOpened();
    // A press on the window's background: while the eyedropper is on, Snapgrab again.
    void BackgroundPressed();
    void Snapgrab();
    // Lays the capture into screenPicture once its read has ended.
    void TakeScreenShot();

    bool spoitFlag = true;
    // The colour under the pointer at the last tick.
    Color SystemColor{0x000000};
    platform::PicturePtr screenPicture;
    // The Snapgrab last started, with the token it offers beside its picture on the clipboard.
    // It is ended once it is no longer needed: when a newer one starts, when the eyedropper
    // is switched off, when the read of its capture fails, at the latest at quit.
    std::shared_ptr<const platform::CaptureHelper> snapgrab;
    std::string snapgrabToken;
    // The read of Snapgrab's capture, while it is under way.
    std::unique_ptr<platform::CaptureRead> screenShotRead;

    platform::Rectangle MouseCVRA;
    platform::Canvas MouseCV;
    platform::ControlSet<platform::TextField> CEF{"CEF"};
    platform::Rectangle MouseRA;
    platform::Timer ColorTimer;
    platform::Canvas SpoitCV;
    platform::Timer ColorTimer1;
    platform::Rectangle MouseRA1;

    void MouseCVRA_Open(platform::Rectangle& r);
    void CEF_Open(platform::TextField& field);
    bool MouseRA_MouseDown(platform::Rectangle& r, int x, int y);
    void ColorTimer_Action(platform::Timer& t);
    bool SpoitCV_MouseDown(platform::Canvas& c, int x, int y);
    void SpoitCV_MouseEnter(platform::Canvas& c);
    void SpoitCV_MouseExit(platform::Canvas& c);
    void SpoitCV_MouseUp(platform::Canvas& c, int x, int y);
    void ColorTimer1_Action(platform::Timer& t);
    bool MouseRA1_MouseDown(platform::Rectangle& r, int x, int y);
    void MouseRA1_MouseUp(platform::Rectangle& r, int x, int y);
    void MouseRA1_MouseExit(platform::Rectangle& r);
};

}  // namespace tools
