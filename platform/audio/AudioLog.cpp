/*
 * Keeps one process-wide list of events and the set of failure keys already printed, both behind a
 * mutex that each method holds for its whole body. Events are stored just while recording is on; a
 * failure goes to stderr either way, once per key.
 */
#include "platform/audio/AudioLog.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace platform {

namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = false;
    std::vector<std::string> events;
    std::set<std::string, std::less<>> reported;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void AudioLog::Enable(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.enabled = on;
    s.events.clear();
}

bool AudioLog::Enabled() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.enabled;
}

std::vector<std::string> AudioLog::Events() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.events;
}

void AudioLog::Clear() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.events.clear();
}

void AudioLog::Add(std::string event) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.enabled)
        s.events.push_back(std::move(event));
}

void AudioLog::Report(std::string_view key, std::string_view reason) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The second member of insert's result is true just for a new key, so the reason printed is
    // the one given first. Clear and Enable leave this set alone.
    if (s.reported.insert(std::string(key)).second)
        std::fprintf(stderr, "Tintwell: %.*s\n", int(reason.size()), reason.data());
    if (s.enabled)
        s.events.push_back("error:" + std::string(key));
}

}  // namespace platform
