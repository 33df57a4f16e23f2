#pragma once
// A short text from the clipboard or the primary selection, read for a paste into a field
// that takes a few characters, without holding up the event loop: under X on a thread of its
// own, over a connection of its own, at most kMaxBytes, the owner's answer awaited at most
// kAnswerWithin; where there is no X server (offscreen), the process's own clipboard, in
// process. Layer use: the text fields paste through it.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QTimer;

namespace platform::Clipboard {

class TextRead {
public:
    static constexpr size_t kMaxBytes = 256;
    static constexpr std::chrono::milliseconds kAnswerWithin{1000};

    // `done` runs on the window's thread once the read is over: with the text, or with nothing
    // and the reason (empty when there was nothing to paste).
    using Done = std::function<void(const std::optional<std::string>& text, const std::string& failure)>;
    TextRead(bool selection, Done done);
    ~TextRead();  // a read still under way is let go, and `done` never runs
    TextRead(const TextRead&) = delete;
    TextRead& operator=(const TextRead&) = delete;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::unique_ptr<QTimer> poll_;
};

}  // namespace platform::Clipboard
