#pragma once
// The screen's pixels, grabbed over a plain X connection before any toolkit starts, into a
// sealed memory file (platform/desktop/CaptureMark.h describes its form).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace snapgrab {

struct Capture {
    int memfd = -1;
    uint32_t width = 0, height = 0, stride = 0;
    const unsigned char* pixels = nullptr;  // the file, mapped read-only
    size_t bytes = 0;
};

// The whole of the display's screen (X's root window, whose coordinates the pointer is
// told in), or nothing with the reason in `why`. The X server serves its other programs
// between bands of a few MB; where it offers shared memory it writes straight into the file.
std::optional<Capture> GrabScreen(std::string& why);

}  // namespace snapgrab
