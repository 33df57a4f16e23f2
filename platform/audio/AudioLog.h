#pragma once
// What the sound and speech layer played, said or failed at, for tests that run without
// an audio device, and the one-time report of each failure on stderr.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioLog {
public:
    // Events are kept only while enabled; enabling starts an empty log.
    static void Enable(bool on);
    static bool Enabled();
    static std::vector<std::string> Events();
    static void Clear();

    // "sound:<file name>:<frames>", "speech:<voice>:<text as read>:<frames>", "error:<key>".
    static void Add(std::string event);

    // Prints "Tintwell: <reason>" on stderr the first time a key is reported, and logs
    // "error:<key>" each time.
    static void Report(std::string_view key, std::string_view reason);
};

}  // namespace platform
