#pragma once
#include <chrono>

namespace platform::detail {

// At quit, under X: what the program holds on the clipboard goes to the desktop's clipboard
// manager, if one runs, waited for `within` at most; then the program holds the clipboard no
// more, so that Qt, as it ends, waits on no manager.
void HandClipboardOver(std::chrono::milliseconds within);

}  // namespace platform::detail
