#pragma once
// Helpers shared by the audio tests: the generated sound fixtures, waiting for speech to end
// while the event loop runs, and reading the speech events of the audio log.
#include "platform/audio/AudioLog.h"
#include "platform/audio/Speech.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace audiotest {

inline std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(TW_AUDIO_FIXTURES) / name;
}

// Runs the event loop until nothing is left to say; false if that takes implausibly long
// (a hang, not a slow machine).
inline bool WaitUntilSpeechEnds(int limitMs = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (platform::Speech::Busy()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    QCoreApplication::processEvents();
    return true;
}

struct Spoken {
    std::string voice;
    std::string text;
    long frames = 0;
};

// The "speech:<voice>:<text>:<frames>" events of the log, in order.
inline std::vector<Spoken> SpokenEvents() {
    std::vector<Spoken> out;
    for (const std::string& e : platform::AudioLog::Events()) {
        if (e.rfind("speech:", 0) != 0)
            continue;
        const auto voiceEnd = e.find(':', 7);
        const auto textEnd = e.rfind(':');
        out.push_back({e.substr(7, voiceEnd - 7), e.substr(voiceEnd + 1, textEnd - voiceEnd - 1),
                       std::stol(e.substr(textEnd + 1))});
    }
    return out;
}

inline int CountEvents(const std::string& event) {
    int n = 0;
    for (const std::string& e : platform::AudioLog::Events())
        n += e == event;
    return n;
}

}  // namespace audiotest
