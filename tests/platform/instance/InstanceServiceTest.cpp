#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDataStream>
#include <QIODevice>
#include <QLocalSocket>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/application/Application.h"
#include "platform/instance/InstanceService.h"
#include "tests/support/TestWindow.h"

using namespace platform;
namespace fs = std::filesystem;
using Start = InstanceService::Start;

namespace {

class RecordingApp : public Application {
public:
    void Event_OpenDocument(const fs::path& file) override { documents.push_back(file); }
    std::vector<fs::path> documents;
};

// Runs what another process would do while this one's event loop answers it.
void AsAnotherProcess(const std::function<void()>& start) {
    std::atomic<bool> done{false};
    std::thread other([&] {
        start();
        done = true;
    });
    while (!done) testing_support::Pump(5);
    other.join();
    testing_support::Pump(20);
}

Start LaterStart(const std::vector<fs::path>& documents, const std::string& program = "TwTest") {
    Start result = Start::Failed;
    AsAnotherProcess([&] { result = InstanceService(program).Begin(documents); });
    return result;
}

// A connection to the socket that sends nothing; -1 when it could not be made.
int IdleConnection(const fs::path& socket) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, socket.c_str(), sizeof(addr.sun_path) - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0) return fd;
    ::close(fd);
    return -1;
}

}  // namespace

TEST(InstanceServiceTest, LaterStartsHandTheirDocumentsToTheFirstOverASocketOnlyTheUserReaches) {
    RecordingApp app;
    InstanceService first("TwTest");
    ASSERT_EQ(first.Begin({}), Start::First);
    struct stat st {};
    ASSERT_EQ(::stat(first.SocketPath().c_str(), &st), 0) << first.SocketPath();
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u) << "others have no access to the socket";
    ASSERT_EQ(::stat(first.SocketPath().parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "nor to its folder";

    EXPECT_EQ(LaterStart({}), Start::HandedOver);
    EXPECT_TRUE(app.documents.empty());
    EXPECT_EQ(LaterStart({"/help/a b.html", "/help/-platform"}), Start::HandedOver);
    EXPECT_EQ(LaterStart({"/help/c.htm"}), Start::HandedOver);
    EXPECT_EQ(app.documents, (std::vector<fs::path>{"/help/a b.html", "/help/-platform", "/help/c.htm"}));
}

TEST(InstanceServiceTest, ASocketLeftBehindByACopyThatEndedIsTakenOver) {
    RecordingApp app;
    const fs::path path = InstanceService("TwTest").SocketPath();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof(addr.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ::close(fd);  // the file stays, and nothing answers at it
    ASSERT_TRUE(fs::exists(path));

    InstanceService first("TwTest");
    EXPECT_EQ(first.Begin({}), Start::First);
    EXPECT_EQ(LaterStart({"/x.html"}), Start::HandedOver);
    EXPECT_EQ(app.documents, (std::vector<fs::path>{"/x.html"}));
}

// What reaches the socket is read bounded; anything that is no start's message is dropped.
TEST(InstanceServiceTest, MessagesThatAreNoStartsAreDroppedAndLaterStartsStillAnswered) {
    RecordingApp app;
    InstanceService first("TwTest");
    ASSERT_EQ(first.Begin({}), Start::First);
    auto send = [&](const QByteArray& bytes) {
        bool dropped = false;
        AsAnotherProcess([&] {
            QLocalSocket s;
            s.connectToServer(QString::fromStdString(first.SocketPath().string()));
            ASSERT_TRUE(s.waitForConnected(1000));
            s.write(bytes);
            s.waitForBytesWritten(1000);
            dropped = !s.waitForReadyRead(3000) && s.state() != QLocalSocket::ConnectedState;
        });
        return dropped;
    };
    QByteArray tooLong(4, '\0');
    qToBigEndian<quint32>(0xFFFFFFFFu, tooLong.data());
    EXPECT_TRUE(send(tooLong));
    QByteArray notAStart(4, '\0');
    qToBigEndian<quint32>(5u, notAStart.data());
    EXPECT_TRUE(send(notAStart + "hello"));
    EXPECT_TRUE(app.documents.empty());
    EXPECT_EQ(LaterStart({"/y.html"}), Start::HandedOver);
    EXPECT_EQ(app.documents, (std::vector<fs::path>{"/y.html"}));
}

// Connections that send nothing cost the running copy little: only a few are held at once,
// each only for a short time, and a start after them is answered.
TEST(InstanceServiceTest, IdleConnectionsAreFewAndShortLived) {
    RecordingApp app;
    InstanceService first("TwTest");
    ASSERT_EQ(first.Begin({}), Start::First);
    std::vector<int> idle;
    for (int i = 0; i < 100; ++i) {
        idle.push_back(IdleConnection(first.SocketPath()));
        ASSERT_GE(idle.back(), 0) << i;
        testing_support::Pump(1);
    }
    auto stillOpen = [&] {
        int open = 0;
        for (int fd : idle) {
            char byte;
            const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
            open += n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
        return open;
    };
    testing_support::Pump(100);
    EXPECT_LE(stillOpen(), 8) << "connections held at once";
    testing_support::Pump(2500);
    EXPECT_EQ(stillOpen(), 0) << "idle connections let go";
    EXPECT_EQ(LaterStart({"/z.html"}), Start::HandedOver);
    EXPECT_EQ(app.documents, (std::vector<fs::path>{"/z.html"}));
    for (int fd : idle) ::close(fd);
}

// A start that comes while other processes hold every connection the running copy serves
// and send nothing is answered all the same: an idle connection gives way to it.
TEST(InstanceServiceTest, AStartIsAnsweredWhileIdleConnectionsHoldTheSocket) {
    RecordingApp app;
    InstanceService first("TwTest");
    ASSERT_EQ(first.Begin({}), Start::First);
    std::vector<int> idle;
    for (int i = 0; i < 8; ++i) {
        idle.push_back(IdleConnection(first.SocketPath()));
        ASSERT_GE(idle.back(), 0) << i;
    }
    testing_support::Pump(50);
    EXPECT_EQ(LaterStart({"/held.html"}), Start::HandedOver);
    EXPECT_EQ(app.documents, (std::vector<fs::path>{"/held.html"}));
    for (int fd : idle) ::close(fd);
}

// A start's message reaches the running copy in many reads; one just under the cap is whole,
// and when the running copy ends its socket goes with it, so the next start is the first.
TEST(InstanceServiceTest, ALongListArrivesWholeAndTheSocketGoesWithItsCopy) {
    RecordingApp app;
    fs::path path;
    std::vector<fs::path> many;
    for (int i = 0; i < 900; ++i) many.push_back("/help/" + std::string(1000, char('a' + i % 26)) + std::to_string(i));
    {
        InstanceService first("TwTest");
        ASSERT_EQ(first.Begin({}), Start::First);
        path = first.SocketPath();
        EXPECT_EQ(LaterStart(many), Start::HandedOver);
        EXPECT_EQ(app.documents, many);
    }
    EXPECT_FALSE(fs::exists(path));
    InstanceService next("TwTest");
    EXPECT_EQ(next.Begin({}), Start::First);
}

// Two starts at once: the second waits while the first decides. The lock is the kernel's, so
// a lock file left by a start that crashed holds nothing up.
TEST(InstanceServiceTest, AStartWaitsWhileAnotherDecidesAndALeftLockFileHoldsNothing) {
    RecordingApp app;
    const fs::path lockFile = InstanceService("TwTest").SocketPath().parent_path() / "TwTest.lock";
    {
        const int left = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(left, 0);
        ::close(left);
    }
    const auto before = std::chrono::steady_clock::now();
    {
        InstanceService first("TwTest");
        EXPECT_EQ(first.Begin({}), Start::First);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1)) << "a left lock file waited";

    const int held = ::open(lockFile.c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::atomic<bool> deciding{true};
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        deciding = false;
        ::close(held);
    });
    InstanceService second("TwTest");
    EXPECT_EQ(second.Begin({}), Start::First);
    EXPECT_FALSE(deciding) << "went on while another start held the lock";
    other.join();
}

namespace {

// Where there is no runtime folder: XDG_RUNTIME_DIR unset, and the folder Qt falls back on,
// runtime-USER in the temporary folder, made by another user, so that Qt refuses it.
class NoRuntimeFolder {
public:
    NoRuntimeFolder() {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        const char* tmp = std::getenv("TMPDIR");
        runtime_ = runtime ? std::optional<std::string>(runtime) : std::nullopt;
        tmp_ = tmp ? std::optional<std::string>(tmp) : std::nullopt;
        scratch_ = fs::temp_directory_path() / ("tw-no-runtime-" + std::to_string(::getpid()));
        fs::create_directories(scratch_);
        const fs::path theirs = scratch_ / ("runtime-" + std::string(::getpwuid(::geteuid())->pw_name));
        fs::create_directories(theirs);
        fs::permissions(theirs, fs::perms::owner_all);
        made_ = ::chown(theirs.c_str(), 65534, 65534) == 0;
        ::unsetenv("XDG_RUNTIME_DIR");
        ::setenv("TMPDIR", scratch_.c_str(), 1);
    }
    ~NoRuntimeFolder() {
        if (runtime_) ::setenv("XDG_RUNTIME_DIR", runtime_->c_str(), 1);
        if (tmp_)
            ::setenv("TMPDIR", tmp_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        fs::remove_all(scratch_);
    }
    bool Made() const { return made_; }

private:
    std::optional<std::string> runtime_, tmp_;
    fs::path scratch_;
    bool made_ = false;
};

// An abstract name is the machine's: tests that run at once each use a program of their own.
std::string Program() { return "TwTest-" + std::to_string(::getpid()); }

// The address a start reaches the running copy at.
std::pair<sockaddr_un, socklen_t> AddressOf(const InstanceService& s) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (!s.SocketPath().empty()) {
        std::strncpy(addr.sun_path, s.SocketPath().c_str(), sizeof(addr.sun_path) - 1);
        return {addr, socklen_t(sizeof(addr))};
    }
    std::memcpy(addr.sun_path + 1, s.AbstractName().data(), s.AbstractName().size());
    return {addr, socklen_t(offsetof(sockaddr_un, sun_path) + 1 + s.AbstractName().size())};
}

// A start's message for these documents, framed as a start sends it.
QByteArray StartMessage(const QByteArrayList& names) {
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out << quint32(0x47427731) << names;
    QByteArray framed(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), framed.data());
    return framed + body;
}

// Runs `child` in a process of user 65534 while this one's event loop answers; its exit code.
int AsAnotherUser(const std::function<int()>& child) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
            ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(100);
        ::_exit(child());
    }
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) testing_support::Pump(5);
    testing_support::Pump(20);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

}  // namespace

// The running copy serves only its own user: a process of another user that reaches its
// socket (in the runtime folder, opened for the test, or by its abstract name, which every
// user reaches) is let go unanswered, and what it sends is never shown.
TEST(InstanceServiceTest, AProcessOfAnotherUserIsNotServed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run a process as another user";
    const struct {
        const char* where;
        bool abstract;
    } cases[] = {{"the runtime folder", false}, {"the abstract namespace", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        std::optional<NoRuntimeFolder> none;
        if (c.abstract) none.emplace();
        if (none && !none->Made()) GTEST_SKIP() << "cannot make a folder of another user";
        RecordingApp app;
        InstanceService first(Program());
        ASSERT_EQ(first.Begin({}), Start::First);
        ASSERT_EQ(first.SocketPath().empty(), c.abstract);
        fs::path folder = first.SocketPath().parent_path();
        if (!c.abstract) {
            fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
            fs::permissions(first.SocketPath(), fs::perms::all);
        }
        const auto [addr, size] = AddressOf(first);
        const QByteArray message = StartMessage({"/theirs.html"});
        // 0: let go unanswered; 1: not reached; 2: answered.
        const int outcome = AsAnotherUser([&, addr = addr, size = size] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), size) != 0) return 1;
            ::send(fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL);
            pollfd p{fd, POLLIN, 0};
            char answer = 0;
            return ::poll(&p, 1, 3000) == 1 && ::recv(fd, &answer, 1, 0) == 1 ? 2 : 0;
        });
        if (!c.abstract) fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(outcome, 0);
        EXPECT_TRUE(app.documents.empty());
        EXPECT_EQ(LaterStart({"/mine.html"}, Program()), Start::HandedOver) << "the user's own start is still served";
        EXPECT_EQ(app.documents, (std::vector<fs::path>{"/mine.html"}));
    }
}

// A start hands its documents only to a copy of its own user: where another user holds the
// abstract name, the start sends them nothing and opens a window of its own.
TEST(InstanceServiceTest, AStartHandsNothingToASocketOfAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run a process as another user";
    NoRuntimeFolder none;
    if (!none.Made()) GTEST_SKIP() << "cannot make a folder of another user";
    const auto [addr, size] = AddressOf(InstanceService(Program()));
    int ready[2], heard[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(heard), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) ::_exit(100);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), size) != 0 || ::listen(fd, 4) != 0) ::_exit(101);
        [[maybe_unused]] ssize_t n = ::write(ready[1], "r", 1);
        const int peer = ::accept(fd, nullptr, nullptr);
        char got[64] = {};
        pollfd p{peer, POLLIN, 0};
        const ssize_t in = ::poll(&p, 1, 2000) == 1 ? ::recv(peer, got, sizeof(got), 0) : 0;
        n = ::write(heard[1], in > 0 ? "y" : "n", 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    testing::internal::CaptureStderr();
    InstanceService start(Program());
    EXPECT_EQ(start.Begin({"/mine.html"}), Start::First);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(::read(heard[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'n') << "the other user's process was sent the documents";
    EXPECT_NE(err.find("another user holds the socket"), std::string::npos) << err;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    for (int fd : {ready[0], ready[1], heard[0], heard[1]}) ::close(fd);
}

// Where there is no runtime folder, a later start still finds the running copy, by a name in
// the kernel's abstract namespace that goes with the copy.
TEST(InstanceServiceTest, WithoutARuntimeFolderLaterStartsStillFindTheRunningCopy) {
    NoRuntimeFolder none;
    if (!none.Made()) GTEST_SKIP() << "cannot make a folder of another user";
    RecordingApp app;
    {
        InstanceService first(Program());
        ASSERT_EQ(first.Begin({}), Start::First);
        EXPECT_TRUE(first.SocketPath().empty());
        EXPECT_EQ(LaterStart({"/a.html"}, Program()), Start::HandedOver);
        EXPECT_EQ(LaterStart({"/b.html"}, Program()), Start::HandedOver);
        EXPECT_EQ(app.documents, (std::vector<fs::path>{"/a.html", "/b.html"}));
    }
    InstanceService next(Program());
    EXPECT_EQ(next.Begin({}), Start::First) << "the name went with its copy";
}
