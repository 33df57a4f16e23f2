#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalSocket>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "platform/Application.h"
#include "platform/InstanceService.h"
#include "tests/support/TestWindow.h"

using namespace platform;
namespace fs = std::filesystem;
using Start = InstanceService::Start;

namespace {

// The application is never passed to the service, yet it has to exist before documents are handed
// over: they arrive through this override, in order of arrival.
class RecordingApp : public Application {
public:
    void Event_OpenDocument(const fs::path& file) override { documents.push_back(file); }
    std::vector<fs::path> documents;
};

// Runs what another process would do while this one's event loop answers it.
void AsAnotherProcess(const std::function<void()>& start) {
    // Set only after start() returns, so the pumping goes on for as long as the other side may
    // need an answer. A plain join here would stop the event loop that has to give it.
    std::atomic<bool> done{false};
    std::thread other([&] {
        start();
        done = true;
    });
    while (!done) testing_support::Pump(5);
    other.join();
    // The other side may finish before the documents are delivered here, so a last round of events
    // lets them arrive before the caller checks.
    testing_support::Pump(20);
}

// The service is built, used and destroyed on the other thread. Reading result afterwards is sound
// because the join comes first.
Start LaterStart(const std::vector<fs::path>& documents) {
    Start result = Start::Failed;
    AsAnotherProcess([&] { result = InstanceService("TwTest").Begin(documents); });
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
    // 077 masks the bits of group and others: mode 0700 gives 0, while 0755 would give 055 and
    // fail.
    EXPECT_EQ(st.st_mode & 077, 0u) << "others have no access to the socket";
    ASSERT_EQ(::stat(first.SocketPath().parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "nor to its folder";

    EXPECT_EQ(LaterStart({}), Start::HandedOver);
    EXPECT_TRUE(app.documents.empty());
    // A space and a leading dash must come through unchanged, neither splitting the path nor
    // making it an option.
    EXPECT_EQ(LaterStart({"/help/a b.html", "/help/-platform"}), Start::HandedOver);
    EXPECT_EQ(LaterStart({"/help/c.htm"}), Start::HandedOver);
    EXPECT_EQ(app.documents, (std::vector<fs::path>{"/help/a b.html", "/help/-platform", "/help/c.htm"}));
}

TEST(InstanceServiceTest, ASocketLeftBehindByACopyThatEndedIsTakenOver) {
    RecordingApp app;
    // This temporary service only supplies the path; Begin is not called on it, so it does not
    // become the first.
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
            // The wait also returns false on a timeout, so the state is checked too: a connection
            // merely left open and silent for three seconds does not count as dropped.
            dropped = !s.waitForReadyRead(3000) && s.state() != QLocalSocket::ConnectedState;
        });
        return dropped;
    };
    QByteArray tooLong(4, '\0');
    qToBigEndian<quint32>(0xFFFFFFFFu, tooLong.data());
    EXPECT_TRUE(send(tooLong));
    QByteArray notAStart(4, '\0');
    // The length of 5 matches "hello", so here the content is what gets refused, whereas the
    // message above announces 4294967295 bytes and sends none.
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
    // The paths alone come to 907,990 bytes: 900 times 1,006 for the folder and letters, plus
    // 2,590 digits. The number at the end makes each path distinct, so a lost or swapped one
    // shows.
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

    // Opened without O_CREAT, so this also requires the lock file to outlast the service that has
    // just ended.
    const int held = ::open(lockFile.c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    // An flock belongs to the open file description, so one held here blocks a lock taken through
    // another open of the file, even within the same process.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::atomic<bool> deciding{true};
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Cleared before the close releases the lock; the other way round, Begin could return
        // while the flag was still true.
        deciding = false;
        ::close(held);
    });
    InstanceService second("TwTest");
    EXPECT_EQ(second.Begin({}), Start::First);
    EXPECT_FALSE(deciding) << "went on while another start held the lock";
    other.join();
}
