#pragma once
// Services of the desktop: clipboard, keyboard and pointer, screens, the system's bevel
// colours and cursor.
#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/Picture.h"
#include "platform/Process.h"

namespace platform {

namespace Clipboard {
void SetText(const std::string& text);
std::string Text();
// The picture on the clipboard, or nullptr when it holds none, read through Qt: under X this
// waits for the clipboard's owner, so the program reads its helper's capture through
// CaptureRead, which uses this only where the clipboard is the process's own.
PicturePtr GetPicture();

// The picture of the screen that a helper we started leaves on the clipboard, marked with
// the token we passed it (platform/CaptureMark.h): a picture that any other program put there
// is never read. It never holds up the event loop. Under X it runs on a thread of its own:
// while the helper runs, and at most 10 s in all, it waits for the helper to take the
// clipboard and hand its picture over; each other owner is asked once whether it holds the
// helper's picture, and one that leaves that question unanswered for a second is never asked
// again. Offscreen it is done as soon as it is made.
class CaptureRead {
public:
    CaptureRead(std::shared_ptr<const Process> helper, std::string token);
    ~CaptureRead();  // a read still under way is let go
    CaptureRead(const CaptureRead&) = delete;
    CaptureRead& operator=(const CaptureRead&) = delete;
    bool Done() const;
    // Once done: the picture, or nullptr when none came.
    PicturePtr Take();
    // Once done without a picture: why, as a phrase ("it ended without leaving one").
    std::string Failure() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    PicturePtr picture_;
};
}  // namespace Clipboard

// Modifier keys: in a press's own handler code, the state the press came with; otherwise,
// also in an event loop that such a handler runs, the state now (also while the pointer
// is outside the program's windows).
namespace Keyboard {
bool ShiftKey();
bool CommandKey();  // Ctrl here
bool OptionKey();   // Alt here
}  // namespace Keyboard

namespace System {
int MouseX();  // global screen coordinates
int MouseY();
// Both at once: each of the two above asks the display server.
struct ScreenPoint {
    int x = 0, y = 0;
};
ScreenPoint MousePosition();
int ScreenWidth(int screen = 0);
int ScreenHeight(int screen = 0);
void SetPointingHandCursor();
Color LightBevelColor();
Color DarkBevelColor();
}  // namespace System

}  // namespace platform
