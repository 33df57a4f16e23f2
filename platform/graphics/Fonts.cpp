#include "platform/graphics/Fonts_p.h"

#include "platform/graphics/FontMatchCache.h"

#include <dlfcn.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

namespace platform {

QFont ToQFont(const FontSpec& spec) {
    // The design's Japanese monospaced face; IPAGothic keeps its widths and fits the
    // code and name boxes of the catalogue pages.
    QString family = "IPAPGothic";
    if (spec.name && std::strcmp(spec.name, kMonoFont) == 0) family = "IPAGothic";
    QFont f(family);
    f.setPixelSize(spec.size > 0 ? spec.size : 12);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {

using InitFn = FcBool (*)();
InitFn RealInit() {
    static const auto init = reinterpret_cast<InitFn>(dlsym(RTLD_NEXT, "FcInit"));
    return init;
}

// While the warmup reads the configuration, another thread that starts fontconfig waits for
// it: fontconfig would read the whole configuration a second time for that thread and throw
// one of the two away.
std::mutex g_configMutex;
std::condition_variable g_configRead;
bool g_configReading = false;

void AwaitConfiguration() {
    std::unique_lock lock(g_configMutex);
    g_configRead.wait(lock, [] { return !g_configReading; });
}

}  // namespace

void FontWarmup::ReadConfiguration() {
    // Parsing the system's font configuration is most of fontconfig's start; Qt finds it
    // done when it lists the fonts.
    {
        std::lock_guard lock(g_configMutex);
        g_configReading = true;
    }
    configuration_ = std::jthread([] {
        RealInit()();
        {
            std::lock_guard lock(g_configMutex);
            g_configReading = false;
        }
        g_configRead.notify_all();
    });
}

void FontWarmup::Start() {
    if (thread_.joinable()) thread_.join();
    // The font database locks itself: the window's first measurement waits here at most.
    thread_ = std::jthread([this] {
        // Listing the fonts before the configuration is read would read it a second time.
        if (configuration_.joinable()) configuration_.join();
        QFontDatabase::families();
        // The sizes of the first frame first, in the order it asks for them.
        PrepareFontMatches({"IPAPGothic"}, {13, 14, 12, 11});
        PrepareFontMatches({"IPAGothic"}, {14, 18, 24, 12, 10});
        // 20 and 26 are the help page's headings.
        PrepareFontMatches({"IPAPGothic", "IPAGothic"}, {9, 10, 11, 12, 13, 14, 16, 18, 20, 24, 26});
    });
}

}  // namespace platform

// fontconfig's own start, as every library of the program reaches it.
FcBool FcInit() {
    platform::AwaitConfiguration();
    return platform::RealInit()();
}
