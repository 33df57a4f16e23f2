// Children of ours: they get the one descriptor given, wherever it lay; each is reaped once
// it ends; End ends even one that ignores SIGTERM; EndChildren leaves none running.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/Process.h"

namespace {

using platform::Process;
using namespace std::chrono_literals;

std::shared_ptr<Process> Shell(const std::string& script, int given) {
    return Process::StartChild("/bin/sh", {"-c", script}, given);
}

// 'Z' while a zombie, "" once reaped.
std::string State(long long id) {
    std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return "";
    const size_t close = line.rfind(')');
    return close == std::string::npos ? "?" : line.substr(close + 2, 1);
}

bool GoneWithin(long long id, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!State(id).empty()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

struct Socket {
    int ours = -1, theirs = -1;
    Socket() {
        int fds[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        ours = fds[0];
        theirs = fds[1];
    }
    ~Socket() {
        ::close(ours);
        ::close(theirs);
    }
    std::string Read() {
        char text[16] = {};
        timeval wait{5, 0};
        ::setsockopt(ours, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        const ssize_t n = ::read(ours, text, sizeof text - 1);
        return n > 0 ? std::string(text, size_t(n)) : "";
    }
};

TEST(ProcessTest, AChildGetsTheDescriptorGivenAsItsDescriptorThreeWhereverItLay) {
    Socket s;
    auto child = Shell("echo given >&3", s.theirs);
    ASSERT_TRUE(child);
    EXPECT_EQ(s.Read(), "given\n");
    EXPECT_TRUE(GoneWithin(child->Id(), 5000ms)) << "reaped once it ended";

    // Already descriptor 3 in our process: it must not stay closed on exec.
    Socket t;
    const int saved = ::fcntl(Process::kGivenDescriptor, F_DUPFD_CLOEXEC, 10);
    ASSERT_EQ(::dup3(t.theirs, Process::kGivenDescriptor, O_CLOEXEC), Process::kGivenDescriptor);
    auto again = Shell("echo given >&3", Process::kGivenDescriptor);
    if (saved >= 0) {
        ::dup3(saved, Process::kGivenDescriptor, O_CLOEXEC);
        ::close(saved);
    } else {
        ::close(Process::kGivenDescriptor);
    }
    ASSERT_TRUE(again);
    EXPECT_EQ(t.Read(), "given\n");
}

// Not even one that is not closed on exec.
TEST(ProcessTest, NoOtherDescriptorOfOursReachesAChild) {
    Socket s;
    const int open = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(open, 0);
    const std::string listing = testing::TempDir() + "process-test-fds";
    auto child = Shell("ls /proc/self/fd > '" + listing + "'; echo done >&3", s.theirs);
    ::close(open);
    ASSERT_TRUE(child);
    ASSERT_EQ(s.Read(), "done\n");
    std::ifstream in(listing);
    std::vector<int> fds;
    for (int fd; in >> fd;) fds.push_back(fd);
    std::remove(listing.c_str());
    // ls itself reads the folder through one more.
    EXPECT_EQ(fds, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(ProcessTest, EndEndsAChildThatIgnoresTheRequestOnceTheGraceHasPassed) {
    // An ignored signal stays ignored across exec: the sleep is the child itself, and leaves
    // nothing behind that would hold the test's output open.
    for (const char* script : {"exec sleep 30", "trap '' TERM; exec sleep 30"}) {
        Socket s;
        auto child = Shell(std::string("echo up >&3; ") + script, s.theirs);
        ASSERT_TRUE(child);
        ASSERT_EQ(s.Read(), "up\n");
        child->End();
        EXPECT_TRUE(GoneWithin(child->Id(), 5000ms)) << script;
        EXPECT_FALSE(child->Running()) << script;
        child->End();  // nothing for one that has ended
    }
}

TEST(ProcessTest, EndChildrenLeavesNoneRunning) {
    Socket s;
    std::vector<std::shared_ptr<Process>> children;
    for (const char* script : {"exec sleep 30", "trap '' TERM; exec sleep 30"}) {
        children.push_back(Shell(std::string("echo up >&3; ") + script, s.theirs));
        ASSERT_TRUE(children.back());
        ASSERT_EQ(s.Read(), "up\n");
    }
    Process::EndChildren(300ms);
    for (const auto& c : children) {
        EXPECT_FALSE(c->Running());
        EXPECT_TRUE(GoneWithin(c->Id(), 1000ms)) << "reaped, not left a zombie";
    }
}

TEST(ProcessTest, AMissingProgramIsReportedAndStartsNothing) {
    Socket s;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Process::StartChild("/nonexistent/Helper.app", {}, s.theirs));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Helper.app: not found"), std::string::npos);
}

}  // namespace
