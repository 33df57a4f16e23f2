/*
 * Keeps the core's list of parts and its table of swatch sets, and copies the selected colour to
 * the clipboard as text.
 */
#include "shell/WindowCore.h"

#include <algorithm>

#include "platform/core/ColorCode.h"
#include "platform/desktop/System.h"

namespace shell {

// The part enters the core's list here and leaves it in its destructor, so the core has to outlive
// its parts.
WindowPart::WindowPart(WindowCore& core) : w(core) { core.parts_.push_back(this); }

WindowPart::~WindowPart() { std::erase(w.parts_, this); }

WindowCore::WindowCore() = default;

WindowCore::~WindowCore() = default;

void WindowCore::RememberIn(int element, const Set<platform::Rectangle>& swatches) {
    // Only the address is kept, so the set must live as long as it may be looked up. An element
    // outside 0 to 5 throws std::out_of_range here, while Remembered answers it with nullptr.
    remembered_.at(size_t(element)) = &swatches;
}

const WindowCore::Set<platform::Rectangle>* WindowCore::Remembered(int element) const {
    return element >= 0 && size_t(element) < remembered_.size() ? remembered_[size_t(element)]
                                                                : nullptr;
}

bool WindowCore::EditCopy_Action() {
    platform::Clipboard::SetText(platform::ColorCode(selectColor));
    return true;
}

}  // namespace shell
