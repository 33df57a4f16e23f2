#pragma once
// Design font names to installed fonts; sizes are pixels.
#include <QFont>

#include <thread>

#include "platform/Design.h"

namespace platform {
QFont ToQFont(const FontSpec& spec);

// Reads the font configuration and the list of fonts, then works out fontconfig's answers
// for the design's faces (see FontMatchCache.h), on a thread of its own while the caller
// goes on with work that needs no font (building menus and controls). Done in passing,
// nobody waits for what takes longer than anything else at start.
class FontWarmup {
public:
    FontWarmup() = default;
    ~FontWarmup() { Join(); }
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

    void Start();  // once the application object exists
    void Join();

private:
    std::thread thread_;
};
}  // namespace platform
