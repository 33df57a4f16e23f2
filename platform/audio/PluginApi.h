#pragma once
// The table of entry points through which the program reaches the sound and speech
// library. The library is loaded when the first sound or text is asked for, so that
// the synthesiser, the dictionary and the audio stack cost nothing at start-up.
#include <cstdint>

extern "C" {

struct TwAudioApi {
    int version;
    void* (*soundOpen)(const char* path);  // an opaque handle, or null
    void (*soundRelease)(void* sound);
    void (*soundPlay)(void* sound);
    int64_t (*soundFrames)(void* sound);
    int (*soundSampleRate)(void* sound);
    int (*soundChannels)(void* sound);
    void (*speak)(const char* utf8, int language);  // a platform::Language
    int (*busy)();
    void (*logEnable)(int on);
    int (*logEnabled)();
    void (*logClear)();
    void (*logAdd)(const char* event);
    void (*logReport)(const char* key, const char* reason);
    // Copies event i into buffer (NUL-terminated, cut to size); returns the event count.
    int (*logEvent)(int i, char* buffer, int size);
};

inline constexpr int kTwAudioApiVersion = 2;
inline constexpr const char* kTwAudioEntry = "tw_audio_api";

const TwAudioApi* tw_audio_api();
}
