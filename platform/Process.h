#pragma once
// A program we started, watched until it ends.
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
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    long long Id() const { return id_; }
    // Safe from any thread.
    bool Running() const;

private:
    explicit Process(long long id);
    long long id_;
    int pidfd_;  // -1 where the kernel gives none: then the process id is asked
};

}  // namespace platform
