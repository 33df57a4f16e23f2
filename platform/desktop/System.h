#pragma once
// Services of the desktop: clipboard, keyboard and pointer, screens, the system's bevel
// colours and cursor.
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/graphics/Picture.h"

namespace platform {

namespace Clipboard {
void SetText(const std::string& text);
std::string Text();
// The picture on the clipboard, or nullptr when it holds none, read through Qt: under X this
// waits for the clipboard's owner. The eyedropper's capture never comes this way on a
// display (platform/desktop/Capture.h).
PicturePtr GetPicture();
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
// The system's dark grey, the background of a read-out field.
Color DarkGrayColor();
}  // namespace System

}  // namespace platform
