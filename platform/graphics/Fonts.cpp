#include "platform/graphics/Fonts_p.h"

#include <atomic>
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
std::atomic<void (*)()> g_workAhead{nullptr};
std::mutex g_configMutex;
std::condition_variable g_configRead;
bool g_configReading = false;
thread_local bool t_readsConfiguration = false;

void ConfigurationRead() {
    {
        std::lock_guard lock(g_configMutex);
        g_configReading = false;
    }
    g_configRead.notify_all();
}
}  // namespace

void detail::SetFontWorkAhead(void (*work)()) { g_workAhead = work; }

void detail::AwaitFontConfiguration() {
    if (t_readsConfiguration) return;
    std::unique_lock lock(g_configMutex);
    g_configRead.wait(lock, [] { return !g_configReading; });
}

void FontWarmup::ReadConfiguration() {
    // Parsing the system's font configuration is most of fontconfig's start; Qt finds it
    // done when it lists the fonts. Joined as the warm-up ends (platform/core/Threads.h).
    // Marked before the thread starts, so that no start that waits for it comes first; a
    // thread that cannot start leaves nobody waiting.
    {
        std::lock_guard lock(g_configMutex);
        g_configReading = true;
    }
    try {
        configuration_ = std::jthread([] {
            t_readsConfiguration = true;
            FcInit();
            ConfigurationRead();
        });
    } catch (...) {
        ConfigurationRead();
        throw;
    }
}

void FontWarmup::Start() {
    if (thread_.joinable()) thread_.join();
    // The font database locks itself: the window's first measurement waits here at most.
    // Joined as the warm-up ends, which the Runtime ends before its application object
    // (platform/core/Threads.h).
    thread_ = std::jthread([this] {
        // Listing the fonts before the configuration is read would read it a second time.
        if (configuration_.joinable()) configuration_.join();
        QFontDatabase::families();
        if (void (*work)() = g_workAhead.load()) work();
    });
}

}  // namespace platform
