#pragma once
// Design font names to installed fonts; sizes are pixels.
#include <QFont>

#include <thread>

#include "platform/core/Design.h"

namespace platform {
QFont ToQFont(const FontSpec& spec);

// Reads the font configuration and the list of fonts, on threads of their own while the
// caller goes on with work that needs no font (connecting to the display, building menus
// and controls), then does the work a program asks to have done ahead (FontMatchCache.h).
// Done in passing, nobody waits for what takes longer than anything else at start.
class FontWarmup {
public:
    FontWarmup() = default;
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

    void ReadConfiguration();  // at once: it needs nothing of Qt
    void Start();              // once the application object exists; both end with the object

private:
    std::jthread configuration_;
    std::jthread thread_;
};

namespace detail {
// What the warm-up does once it has listed the fonts, on its thread; set before the Runtime.
void SetFontWorkAhead(void (*work)());
// Returns once the warm-up has read the font configuration: at once when it is not reading
// it, or when asked on the thread that reads it.
void AwaitFontConfiguration();
}  // namespace detail

}  // namespace platform
