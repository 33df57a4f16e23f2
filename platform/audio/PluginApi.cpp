// The sound and speech library's entry table, built into the loadable plugin.
#include "platform/audio/PluginApi.h"

#include <cstring>
#include <memory>

#include "platform/audio/AudioLog.h"
#include "platform/audio/Sound.h"
#include "platform/audio/Speech.h"

namespace {

using platform::AudioLog;
using SoundPtr = std::shared_ptr<platform::Sound>;

// A handle points to a shared_ptr on the heap, not to the Sound itself, so it must be non-null and
// not yet released.
SoundPtr& Held(void* s) { return *static_cast<SoundPtr*>(s); }

// The initialisers are matched by position, so their order has to follow the fields of TwAudioApi.
const TwAudioApi kApi = {
    kTwAudioApiVersion,
    [](const char* path) -> void* {
        SoundPtr s = platform::Sound::Open(path);
        return s ? new SoundPtr(std::move(s)) : nullptr;
    },
    [](void* s) { delete static_cast<SoundPtr*>(s); },
    [](void* s) { Held(s)->Play(); },
    [](void* s) -> int64_t { return Held(s)->Frames(); },
    [](void* s) { return Held(s)->SampleRate(); },
    [](void* s) { return Held(s)->Channels(); },
    [](const char* text, int language) {
        platform::Speech::Speak(text, static_cast<platform::Language>(language));
    },
    [] { return platform::Speech::Busy() ? 1 : 0; },
    [](int on) { AudioLog::Enable(on != 0); },
    [] { return AudioLog::Enabled() ? 1 : 0; },
    [] { AudioLog::Clear(); },
    [](const char* event) { AudioLog::Add(event); },
    [](const char* key, const char* reason) { AudioLog::Report(key, reason); },
    [](int i, char* buffer, int size) {
        const auto events = AudioLog::Events();
        if (i >= 0 && i < int(events.size()) && buffer && size > 0) {
            // strncpy writes no terminator when it cuts, hence the line after it: with size 4,
            // "error:x" arrives as "err" and a NUL.
            std::strncpy(buffer, events[size_t(i)].c_str(), size_t(size) - 1);
            buffer[size - 1] = '\0';
        }
        // The count comes back even when nothing was copied, so a null buffer is enough to ask for
        // it. Each call takes a new snapshot of the log.
        return int(events.size());
    },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const TwAudioApi* tw_audio_api() { return &kApi; }
