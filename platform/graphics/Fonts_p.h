#pragma once
// Design font names to installed fonts; sizes are pixels.
#include <QFont>

#include <thread>

#include "platform/core/Design.h"

namespace platform {
QFont ToQFont(const FontSpec& spec);

// Reads the font configuration and the list of fonts, then works out fontconfig's answers
// for the design's faces (see FontMatchCache.h), on threads of their own while the caller
// goes on with work that needs no font (connecting to the display, building menus and
// controls). Done in passing, nobody waits for what takes longer than anything else at start.
// While the configuration is read, any other thread that starts fontconfig waits for that
// read instead of making a second one: Fonts.cpp defines FcInit for the whole process, as
// FontMatchCache.cpp does its calls, and reaches fontconfig's own through dlsym(RTLD_NEXT).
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
}  // namespace platform
