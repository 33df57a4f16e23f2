#pragma once
// The system colour chooser, shown modally.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Color.h"

namespace platform {

// Opens the chooser with inOut and the prompt as its title and waits until it closes.
// True when the user chose: the choice (opaque) is written into inOut. False when the
// user cancelled: inOut is left alone.
bool SelectColor(Color& inOut, const std::string& prompt);

// Test use: while set, the chooser, once it is open, is answered by the hook instead
// of the user: it sees what the chooser shows and returns the colour to choose, or
// nothing to cancel.
struct ColorPanelView {
    Color shown;          // the colour the chooser opened with
    std::string title;    // its window title
    std::string cancel;   // the caption of its cancel button
    bool modal = false;
};
using ColorPanelAnswer = std::function<std::optional<Color>(const ColorPanelView&)>;
void SetColorPanelAnswerForTesting(ColorPanelAnswer answer);

}  // namespace platform
