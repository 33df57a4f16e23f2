// The program's side of the sound and speech library: the library is loaded on first
// use from the application folder's lib folder. When it cannot be loaded, sounds and
// speech are silent and the reason is reported once.
#include <dlfcn.h>

#include <mutex>

#include "platform/audio/AudioLog.h"
#include "platform/audio/PluginApi.h"
#include "platform/audio/Sound.h"
#include "platform/audio/Speech.h"
#include "platform/core/Errors.h"
#include "platform/files/Files.h"

namespace platform {

namespace {

const TwAudioApi* Api() {
    // The static's initialiser runs once, even when several threads call first, and its result is
    // kept: after a failure Api() stays null until the program ends, with no second try. The
    // library is never closed after a successful load, so the table's function pointers stay
    // valid.
    static const TwAudioApi* api = [] () -> const TwAudioApi* {
        // Two steps up from the executable: /x/bin/app gives /x/lib/libtw_audio_plugin.so.
        const auto lib = Files::ExecutableFile().parent_path().parent_path() / "lib" / "libtw_audio_plugin.so";
        void* handle = dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            Report(std::string("sounds and speech are off: ") + dlerror());
            return nullptr;
        }
        auto entry = reinterpret_cast<const TwAudioApi* (*)()>(dlsym(handle, kTwAudioEntry));
        const TwAudioApi* a = entry ? entry() : nullptr;
        // A missing entry symbol ends here too, as a null table. The version is compared before
        // any function in the table is called.
        if (!a || a->version != kTwAudioApiVersion) {
            Report("sounds and speech are off: " + lib.string() + " does not match this program");
            return nullptr;
        }
        return a;
    }();
    return api;
}

}  // namespace

struct Sound::Impl {
    void* handle = nullptr;
};

Sound::Sound(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Sound::~Sound() {
    // A handle can only have come from Open through a loaded table, so Api() is not null here.
    if (impl_ && impl_->handle) Api()->soundRelease(impl_->handle);
}

std::shared_ptr<Sound> Sound::Open(const std::filesystem::path& file) {
    const TwAudioApi* api = Api();
    void* handle = api ? api->soundOpen(file.c_str()) : nullptr;
    // No library and a failed open look the same to the caller: a null pointer. A Sound made here
    // therefore has a handle, which is why the methods below use Api() and impl_ unchecked.
    if (!handle) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->handle = handle;
    return std::shared_ptr<Sound>(new Sound(std::move(impl)));
}

void Sound::Play() { Api()->soundPlay(impl_->handle); }
int64_t Sound::Frames() const { return Api()->soundFrames(impl_->handle); }
int Sound::SampleRate() const { return Api()->soundSampleRate(impl_->handle); }
int Sound::Channels() const { return Api()->soundChannels(impl_->handle); }

void Speech::Speak(const std::string& utf8Text, Language latin) {
    if (const TwAudioApi* api = Api()) api->speak(utf8Text.c_str(), static_cast<int>(latin));
}

bool Speech::Busy() {
    const TwAudioApi* api = Api();
    // False without the library, so a caller waiting for speech to end is not held up.
    return api && api->busy();
}

void AudioLog::Enable(bool on) {
    if (const TwAudioApi* api = Api()) api->logEnable(on ? 1 : 0);
}
bool AudioLog::Enabled() {
    const TwAudioApi* api = Api();
    return api && api->logEnabled();
}
std::vector<std::string> AudioLog::Events() {
    std::vector<std::string> out;
    const TwAudioApi* api = Api();
    if (!api) return out;
    char buffer[512];
    // Index -1 asks for the number of events instead of a text; with 3 events the loop then reads
    // 0, 1 and 2, copying each out before the buffer is reused.
    const int n = api->logEvent(-1, buffer, sizeof buffer);
    for (int i = 0; i < n; ++i) {
        api->logEvent(i, buffer, sizeof buffer);
        out.emplace_back(buffer);
    }
    return out;
}
void AudioLog::Clear() {
    if (const TwAudioApi* api = Api()) api->logClear();
}
void AudioLog::Add(std::string event) {
    if (const TwAudioApi* api = Api()) api->logAdd(event.c_str());
}
void AudioLog::Report(std::string_view key, std::string_view reason) {
    // A string_view need not end in a null character, so both are copied into strings, which live
    // until the call returns.
    if (const TwAudioApi* api = Api()) api->logReport(std::string(key).c_str(), std::string(reason).c_str());
}

}  // namespace platform
