#pragma once
// Saves a file on a thread of its own, so that a slow disk never holds up the window. Saves
// run one after another in the order they were asked for; one asked for while another is
// written replaces any still waiting, so the newest wins; and what the file holds already is
// not written again.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

class BackgroundSave {
public:
    BackgroundSave() = default;
    // Whatever was asked for is written first.
    ~BackgroundSave();
    BackgroundSave(const BackgroundSave&) = delete;
    BackgroundSave& operator=(const BackgroundSave&) = delete;

    // Asks for `write` to run on the saving thread, unless `what` (the file and its content
    // together) is what the file holds or is about to hold. `write` returns false when it
    // could not write, having said why.
    void Save(std::string what, std::function<bool()> write);
    // Waits until every save asked for has run; true when the newest one asked for is what
    // the file holds (also when none was asked for).
    bool Finish();
    // What the file is known to hold (as read back whole), or nothing known: then the next
    // save asked for is written whatever it holds.
    void Holds(std::optional<std::string> what);

private:
    struct Job {
        std::string what;
        std::function<bool()> write;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    std::optional<std::string> writing_;
    std::optional<std::string> held_;
    std::optional<std::string> newest_;
    bool ending_ = false;
    std::thread thread_;  // started by the first save
};

}  // namespace platform
