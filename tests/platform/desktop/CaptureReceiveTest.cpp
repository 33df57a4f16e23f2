// The capture helper's hand-over as the eyedropper's read checks it: a good one maps the
// pixels as they were sent; anything else a helper may send, or fail to send, is refused
// with its reason, and no descriptor it brought stays open.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/CaptureMark.h"
#include "platform/desktop/CaptureReceive_p.h"

namespace {

using platform::capture::Handover;
using platform::detail::CaptureBounds;
using platform::detail::Received;
using Clock = std::chrono::steady_clock;

// At four bytes a pixel a row takes 16 bytes and the picture 48, the figure that the refusals of
// too little and too much below quote.
constexpr uint32_t kWidth = 4, kHeight = 3;

// Red follows x and green follows y, so swapped axes or a shifted row change the value: (3, 2)
// gives 0xFFC0A021. The top byte is 0xFF because an RGB32 image reads back as opaque. Both factors
// keep their product within one byte for the columns and rows used here.
uint32_t PixelAt(uint32_t x, uint32_t y) { return 0xFF000000u | (x * 0x40u) << 16 | (y * 0x50u) << 8 | 0x21u; }

// A memory file of `bytes` holding the picture's rows, sealed with `seals`.
int PictureFile(size_t bytes, int seals, uint32_t stride = kWidth * 4) {
    // The name matters, since OpenDescriptors finds the file by it. Without MFD_ALLOW_SEALING the
    // kernel would refuse the seals added below.
    const int fd = ::memfd_create("test-capture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, off_t(bytes)), 0);
    std::vector<uint32_t> row(stride / 4);
    // A row is written where it fits whole, so a file made too small on purpose is not grown by
    // the writes: 44 bytes take the rows ending at 16 and 32, and the third, ending at 48, is left
    // out.
    for (uint32_t y = 0; y < kHeight && (y + 1) * stride <= bytes; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) row[x] = PixelAt(x, y);
        EXPECT_EQ(::pwrite(fd, row.data(), stride, off_t(y * stride)), ssize_t(stride));
    }
    // The seals come after the rows, as a file sealed with F_SEAL_WRITE takes no more writes.
    if (seals) EXPECT_EQ(::fcntl(fd, F_ADD_SEALS, seals), 0);
    return fd;
}

// Size and contents are fixed by the first three, and F_SEAL_SEAL fixes the set of seals itself.
// The cases that leave out the write or the shrink seal expect a refusal.
constexpr int kSealed = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;

// The message: `bytes` of it from the description, with these descriptors.
void Send(int socket, const Handover& h, size_t bytes, const std::vector<int>& files) {
    // The body starts as zeros and takes at most the size of the description, so 12 bytes give a
    // cut one and eight extra bytes give a zero tail.
    std::vector<char> body(bytes, 0);
    std::memcpy(body.data(), &h, std::min(bytes, sizeof h));
    iovec part{body.data(), body.size()};
    // There is room for four descriptors, and a test that passes more has to enlarge it. The
    // alignment lets the buffer be read as a cmsghdr.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)] = {};
    msghdr m{};
    m.msg_iov = &part;
    m.msg_iovlen = 1;
    if (!files.empty()) {
        m.msg_control = control;
        // The buffer's length counts the padding after the descriptors, the header's own length
        // does not: for one descriptor on 64-bit Linux 24 and 20 bytes.
        m.msg_controllen = CMSG_SPACE(sizeof(int) * files.size());
        cmsghdr* c = CMSG_FIRSTHDR(&m);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int) * files.size());
        std::memcpy(CMSG_DATA(c), files.data(), sizeof(int) * files.size());
    }
    // A failed assertion here returns from Send alone; the calling test goes on to its read.
    ASSERT_EQ(::sendmsg(socket, &m, 0), ssize_t(bytes));
}

// The fields not set here keep what Handover gives them, and the altered cases below change
// exactly those.
Handover Described(uint32_t width = kWidth, uint32_t height = kHeight, uint32_t stride = kWidth * 4) {
    Handover h;
    h.width = width;
    h.height = height;
    h.stride = stride;
    return h;
}

// Descriptors of the files a test hands over (other threads of the test program open others).
int OpenDescriptors() {
    int n = 0;
    for (int fd = 0; fd < 1024; ++fd) {
        // readlink writes no terminating zero, so the buffer is cleared and its last byte held
        // back.
        char link[256] = {};
        const std::string path = "/proc/self/fd/" + std::to_string(fd);
        if (::readlink(path.c_str(), link, sizeof link - 1) <= 0) continue;
        const std::string target = link;
        n += target.find("test-capture") != std::string::npos;
    }
    return n;
}

// Owns both ends of the connection. A test that closes the helper's end itself must set it to -1,
// or the destructor would close that number a second time, when it may already belong to another
// file.
struct Pair {
    int ours = -1, helpers = -1;
    Pair() {
        int fds[2];
        // SOCK_SEQPACKET keeps message boundaries, so a description that is too short or too long
        // arrives as such and does not run into other data.
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
        ours = fds[0];
        helpers = fds[1];
        // Credentials are switched on before anything is sent, so that the kernel attaches the
        // sender's process id to the message. The case of a forked sender depends on it.
        const int on = 1;
        ::setsockopt(ours, SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
    }
    ~Pair() {
        ::close(ours);
        if (helpers >= 0) ::close(helpers);
    }
};

// By default the test process counts as the helper, since it sends the messages itself, and the
// bounds are 64 by 64 at scale 1. `ended` and `stop` are fixed before the read starts and do not
// change during it.
Received Read(Pair& p, long long helper = ::getpid(), bool ended = false,
              Clock::duration within = std::chrono::seconds(5), CaptureBounds bounds = {64, 64, 1.0},
              bool stop = false) {
    const std::atomic<bool> stopped{stop};
    return platform::detail::ReceiveCapture(p.ours, helper, [ended] { return ended; }, bounds, Clock::now() + within,
                                            stopped);
}

TEST(CaptureReceiveTest, AGoodHandOverMapsThePixelsAsSentWithoutACopyAndKeepsNoDescriptor) {
    Pair p;
    const int file = PictureFile(kWidth * 4 * kHeight, kSealed);
    Send(p.helpers, Described(), sizeof(Handover), {file});
    ::close(file);
    // The sender's copy is closed by now and the file is merely in flight in the socket, which
    // /proc/self/fd does not list. A descriptor the read received and kept would therefore raise
    // the count.
    const int before = OpenDescriptors();
    const Received r = Read(p);
    ASSERT_EQ(r.failure, "");
    ASSERT_FALSE(r.image.isNull());
    EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(r.image.width(), int(kWidth));
    EXPECT_EQ(r.image.height(), int(kHeight));
    for (uint32_t y = 0; y < kHeight; ++y)
        for (uint32_t x = 0; x < kWidth; ++x) EXPECT_EQ(r.image.pixel(int(x), int(y)), PixelAt(x, y)) << x << "," << y;
    // The image in r is still alive here, so the count is taken while its pixels are in use.
    EXPECT_EQ(OpenDescriptors(), before) << "the mapping keeps the pixels, not the file";
}

TEST(CaptureReceiveTest, RowsWithPaddingAndAHighScreenScaleAreReadAsPoints) {
    Pair p;
    // Rows of 32 bytes hold 16 bytes of pixels and 16 of padding. At scale 2 the four columns
    // become two points and the three rows 1.5.
    const uint32_t stride = kWidth * 4 + 16;
    const int file = PictureFile(stride * kHeight, kSealed, stride);
    Send(p.helpers, Described(kWidth, kHeight, stride), sizeof(Handover), {file});
    ::close(file);
    const Received r = Read(p, ::getpid(), false, std::chrono::seconds(5), {64, 64, 2.0});
    ASSERT_EQ(r.failure, "");
    EXPECT_EQ(r.image.width(), 2);
    EXPECT_EQ(r.image.height(), 2);  // 1.5 rounded
}

// What a helper may hand over, or not: each is refused, saying why.
TEST(CaptureReceiveTest, AnythingButOneWholeSealedPictureIsRefusedWithItsReason) {
    const size_t whole = kWidth * 4 * kHeight;
    // A whole picture, its description changed.
    const auto altered = [&](void (*change)(Handover&)) {
        // `change` is captured by value because the returned function outlives the call to
        // altered; the size taken by reference lives as long as the test.
        return [&, change](Pair& p) {
            Handover h = Described();
            change(h);
            Send(p.helpers, h, sizeof h, {PictureFile(whole, kSealed)});
        };
    };
    const struct {
        const char* what;
        std::function<void(Pair&)> send;
        // Part of the failure text, looked up with find, so the wording around it may differ from
        // case to case.
        const char* reason;
    } cases[] = {
        {"nothing, the helper gone", [](Pair& p) { ::close(p.helpers), p.helpers = -1; }, "it ended without leaving one"},
        {"a short description",
         [&](Pair& p) { Send(p.helpers, Described(), 12, {PictureFile(whole, kSealed)}); }, "bytes, not a picture"},
        {"a longer message",
         [&](Pair& p) { Send(p.helpers, Described(), sizeof(Handover) + 8, {PictureFile(whole, kSealed)}); },
         "bytes, not a picture"},
        {"no file", [](Pair& p) { Send(p.helpers, Described(), sizeof(Handover), {}); }, "0 files, not one"},
        {"two files",
         [&](Pair& p) {
             Send(p.helpers, Described(), sizeof(Handover), {PictureFile(whole, kSealed), PictureFile(whole, kSealed)});
         },
         "2 files, not one"},
        {"a plain file of the picture's size",
         [&](Pair& p) {
             // A file on disk carries no such seals even when its size is right. Its name contains
             // the text OpenDescriptors looks for, so this descriptor is counted too.
             const std::string name = testing::TempDir() + "test-capture-file";
             const int file = ::open(name.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
             ASSERT_GE(file, 0);
             ASSERT_EQ(::ftruncate(file, off_t(whole)), 0);
             ::unlink(name.c_str());
             Send(p.helpers, Described(), sizeof(Handover), {file});
         },
         "not in a sealed memory file"},
        {"a file it may still write",
         [&](Pair& p) { Send(p.helpers, Described(), sizeof(Handover), {PictureFile(whole, F_SEAL_SHRINK | F_SEAL_GROW)}); },
         "not in a sealed memory file"},
        {"a file it may still shrink",
         [&](Pair& p) { Send(p.helpers, Described(), sizeof(Handover), {PictureFile(whole, F_SEAL_WRITE | F_SEAL_GROW)}); },
         "not in a sealed memory file"},
        {"too little", [&](Pair& p) { Send(p.helpers, Described(), sizeof(Handover), {PictureFile(whole - 4, kSealed)}); },
         "holds 44 bytes, not 48"},
        {"too much", [&](Pair& p) { Send(p.helpers, Described(), sizeof(Handover), {PictureFile(whole + 4096, kSealed)}); },
         "not 48"},
        {"larger than the screen",
         [&](Pair& p) { Send(p.helpers, Described(65, 1, 65 * 4), sizeof(Handover), {PictureFile(65 * 4, kSealed)}); },
         "does not fit the screen"},
        {"no pixels", [&](Pair& p) { Send(p.helpers, Described(0, 0, 0), sizeof(Handover), {PictureFile(4, kSealed)}); },
         "does not fit the screen"},
        {"rows narrower than the picture",
         [&](Pair& p) { Send(p.helpers, Described(kWidth, kHeight, 8), sizeof(Handover), {PictureFile(8 * kHeight, kSealed)}); },
         "rows are 8 bytes apart"},
        {"another form", altered([](Handover& h) { h.format = 2; }), "a form the eyedropper does not read"},
        {"another protocol", altered([](Handover& h) { h.magic = 0x89504E47; }), "a form the eyedropper does not read"},
        {"sent by another process",
         [&](Pair& p) {
             // The child sends a picture that is good in itself; what differs is the process id,
             // as Read expects that of the parent. The child leaves through _exit, so it runs none
             // of the test program's cleanup, and waiting for it ensures the message is queued
             // before the read.
             const pid_t child = ::fork();
             if (child == 0) {
                 Send(p.helpers, Described(), sizeof(Handover), {PictureFile(whole, kSealed)});
                 ::_exit(0);
             }
             ::waitpid(child, nullptr, 0);
         },
         "came from another process"},
    };
    for (const auto& c : cases) {
        Pair p;
        c.send(p);
        // Counted after the send: copies the sender still has open are in both figures, so a
        // difference comes from what the read received.
        const int before = OpenDescriptors();
        const Received r = Read(p);
        EXPECT_TRUE(r.image.isNull()) << c.what;
        EXPECT_NE(r.failure.find(c.reason), std::string::npos) << c.what << ": " << r.failure;
        EXPECT_EQ(OpenDescriptors(), before) << c.what << ": what it brought is closed";
    }
}

TEST(CaptureReceiveTest, AReadEndsWhenTheHelperHasEndedAtTheDeadlineOrWhenLetGo) {
    const struct {
        const char* what;
        bool ended, stop;
        Clock::duration within;
        const char* reason;
    } cases[] = {
        {"the helper ended, its socket passed on", true, false, std::chrono::seconds(5), "it ended without leaving one"},
        {"nothing by the deadline", false, false, std::chrono::milliseconds(50), "none came within 10 s"},
        {"let go", false, true, std::chrono::seconds(5), "the read was let go"},
    };
    for (const auto& c : cases) {
        // The helper's end stays open throughout, so the read cannot learn of an end from the
        // socket: it has to stop by the callback, the deadline or the flag.
        Pair p;
        const Received r = Read(p, ::getpid(), c.ended, c.within, {64, 64, 1.0}, c.stop);
        EXPECT_TRUE(r.image.isNull()) << c.what;
        // The whole text is compared here. The 10 s in it is fixed wording, as the deadline in
        // that case is 50 ms.
        EXPECT_EQ(r.failure, c.reason) << c.what;
    }
}

// A hand-over made just before the helper ended is still read.
TEST(CaptureReceiveTest, AHandOverBeforeTheHelpersEndIsRead) {
    Pair p;
    const int file = PictureFile(kWidth * 4 * kHeight, kSealed);
    Send(p.helpers, Described(), sizeof(Handover), {file});
    ::close(file);
    ::close(p.helpers);
    p.helpers = -1;
    // The callback says from the first call that the helper has ended, yet the queued message
    // outlives the closed socket. A read that asked about the end before looking for a message
    // would lose this picture.
    const Received r = Read(p, ::getpid(), true);
    EXPECT_EQ(r.failure, "");
    EXPECT_FALSE(r.image.isNull());
}

}  // namespace
