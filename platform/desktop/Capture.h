#pragma once
// The screen-capture helper (Snapgrab) and the read of the picture it hands over.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/files/Process.h"
#include "platform/graphics/Picture.h"

namespace platform {

// A helper started as a child of ours with the token it offers beside its picture on the
// clipboard, and with the other end of a socket of ours on which it hands that picture over
// (platform/desktop/CaptureMark.h): only the helper can write on it.
class CaptureHelper {
public:
    // nullptr, with the reason on stderr, when it cannot be started.
    static std::shared_ptr<CaptureHelper> Start(const std::filesystem::path& item, const std::string& token);
    ~CaptureHelper();
    CaptureHelper(const CaptureHelper&) = delete;
    CaptureHelper& operator=(const CaptureHelper&) = delete;

    const Process& Program() const { return *process_; }
    int Socket() const { return socket_; }
    // Its picture is no longer wanted: asked to end, killed soon after if it does not.
    void End() const { process_->End(); }

private:
    CaptureHelper(std::shared_ptr<Process> process, int socket) : process_(std::move(process)), socket_(socket) {}
    std::shared_ptr<Process> process_;
    int socket_;
};

// The picture of the screen that the helper hands over: nothing any other program offers is
// ever read. It never holds up the event loop. On a display it runs on a thread of its own,
// which waits for the helper while it runs, at most 10 s, checks what it hands over (its
// own process, the form, a sealed memory file of the size told, no larger than the screen)
// and maps the pixels read-only, without a copy; a helper whose picture does not come is
// ended. Offscreen, where the clipboard is the process's own, it takes the picture there
// that carries the token, as soon as it is made.
class CaptureRead {
public:
    CaptureRead(std::shared_ptr<const CaptureHelper> helper, std::string token);
    ~CaptureRead();  // a read still under way is let go
    CaptureRead(const CaptureRead&) = delete;
    CaptureRead& operator=(const CaptureRead&) = delete;
    bool Done() const;
    // Once done: the picture, or nullptr when none came.
    PicturePtr Take();
    // Once done without a picture: why, as a phrase ("it ended without leaving one").
    std::string Failure() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    PicturePtr picture_;
};

}  // namespace platform
