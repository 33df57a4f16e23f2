#pragma once
// Design font names to installed fonts; sizes are pixels.
#include <QFont>

#include <thread>

#include "platform/Design.h"

namespace platform {
QFont ToQFont(const FontSpec& spec);

// Reads the font configuration on a thread of its own while the caller goes on with work
// that needs no font (connecting to the display, building menus). Its configuration files
// take longer to parse than anything else at start; done in passing, nobody waits for them.
class FontWarmup {
public:
    FontWarmup() = default;
    ~FontWarmup() { Join(); }
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

    void StartConfiguration();  // before the application object exists
    void StartFontList();       // after it exists: the application's own list of fonts
    void Join();

private:
    std::thread thread_;
};
}  // namespace platform
