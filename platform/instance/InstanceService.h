#pragma once
// One running copy of a program per user, as a desktop's launch service keeps it: a later
// start hands its documents to the running copy, which shows them and comes to the front.
// The copies meet at a local socket, open to the user only, in the user's runtime folder; where
// there is none (no XDG_RUNTIME_DIR, and Qt's own fallback folder another user's), at a name
// of the kernel's abstract namespace, which every user can reach, so that there each side's
// check of the other's user is what keeps others out.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class InstanceService {
public:
    enum class Start {
        First,       // no copy was running: this one now answers later starts
        HandedOver,  // the running copy took the documents: this start should end
        Failed,      // a copy runs but did not answer (reported on stderr)
    };

    explicit InstanceService(const std::string& programName);
    ~InstanceService();

    // Documents handed over by later starts reach the application's Event_OpenDocument,
    // one by one, after its windows have come to the front.
    Start Begin(const std::vector<std::filesystem::path>& documents);

    // Test use: the socket's file, or else its abstract name (without the leading NUL).
    const std::filesystem::path& SocketPath() const;
    const std::string& AbstractName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
