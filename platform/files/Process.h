#pragma once
// A program we started, watched until it ends.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Process {
public:
    // "X.app" runs X.app/Contents/bin/X, other files run as they are, with these arguments,
    // detached from us. nullptr, with the reason on stderr, when nothing could be started.
    static std::shared_ptr<Process> Start(const std::filesystem::path& item,
                                          const std::vector<std::string>& arguments = {});
    // The same, but as a child of ours that gets `given` as its descriptor kGivenDescriptor
    // and, beside the standard three, no other. A child is reaped once it has ended, and is
    // ended at the latest by EndChildren.
    static constexpr int kGivenDescriptor = 3;
    static std::shared_ptr<Process> StartChild(const std::filesystem::path& item,
                                               const std::vector<std::string>& arguments, int given);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    long long Id() const { return id_; }
    // Safe from any thread.
    bool Running() const;
    // Readable once the process has ended (-1 where the kernel gives none).
    int Handle() const { return pidfd_; }

    // A child is asked to end (SIGTERM) and killed once kEndGrace has passed without its
    // end. Returns at once; safe from any thread; nothing for one that has ended.
    static constexpr std::chrono::milliseconds kEndGrace{300};
    void End() const;
    // Every child still running is asked to end, killed once `within` has passed, and
    // waited for a little more at most. For the program's quit.
    static void EndChildren(std::chrono::milliseconds within);

private:
    explicit Process(long long id);
    long long id_;
    int pidfd_;  // -1 where the kernel gives none: then the process id is asked
    bool child_ = false;
};

}  // namespace platform
