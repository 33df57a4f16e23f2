// The capture helper's hand-over, read without holding up the event loop: on a thread of its
// own, from the socket only the helper holds the other end of, every part checked before the
// pixels are mapped.
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScreen>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/desktop/Capture.h"
#include "platform/desktop/CaptureMark.h"
#include "platform/desktop/CaptureReceive_p.h"
#include "platform/desktop/System.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
using capture::Handover;

// The helper has handed its picture over within this, or is not waited for any longer.
constexpr auto kHelperWithin = std::chrono::seconds(10);
// Past this a picture is not mapped, whatever the screen's size.
constexpr uint64_t kMaxBytes = 4ull << 30;
// Descriptors one message may bring: all are closed, the one taken included once it is mapped.
constexpr int kMostFiles = 8;

detail::Received Fail(std::string why) { return {QImage(), std::move(why)}; }

struct Files {
    std::vector<int> fds;
    ~Files() {
        for (int fd : fds) ::close(fd);
    }
};

struct Mapping {
    void* at;
    size_t bytes;
};

// The message's parts as they came: an odd size, a cut, none or several files, a sender
// other than the helper are all refused.
detail::Received Check(const Handover& h, ssize_t n, const msghdr& m, const Files& files, const ucred* from,
                       long long helper, const detail::CaptureBounds& bounds, uint64_t& bytes) {
    if (n != ssize_t(sizeof h) || (m.msg_flags & (MSG_TRUNC | MSG_CTRUNC)))
        return Fail("it handed over " + std::to_string(n) + " bytes, not a picture's description");
    if (!from || from->pid != pid_t(helper)) return Fail("the hand-over came from another process");
    if (files.fds.size() != 1) return Fail("it handed over " + std::to_string(files.fds.size()) + " files, not one");
    if (h.magic != capture::kHandoverMagic || h.format != capture::kFormatRgb32)
        return Fail("its picture is in a form the eyedropper does not read");
    if (h.width == 0 || h.height == 0 || h.width > uint32_t(bounds.width) || h.height > uint32_t(bounds.height))
        return Fail("its picture (" + std::to_string(h.width) + " x " + std::to_string(h.height) +
                    ") does not fit the screen");
    bytes = uint64_t(h.stride) * h.height;
    if (h.stride % 4 != 0 || h.stride < uint64_t(h.width) * 4 || h.stride > uint64_t(h.width) * 4 + 64 ||
        bytes > kMaxBytes)
        return Fail("its picture's rows are " + std::to_string(h.stride) + " bytes apart");
    constexpr int kSealed = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;
    const int fd = files.fds.front();
    const int seals = ::fcntl(fd, F_GET_SEALS);
    if (seals < 0 || (seals & kSealed) != kSealed) return Fail("its picture is not in a sealed memory file");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) != bytes)
        return Fail("its picture's file holds " + std::to_string(st.st_size) + " bytes, not " + std::to_string(bytes));
    return {};
}

detail::Received Receive(int socket, long long helper, const detail::CaptureBounds& bounds) {
    Handover h;
    iovec part{&h, sizeof h};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMostFiles) + CMSG_SPACE(sizeof(ucred))];
    msghdr m{};
    m.msg_iov = &part;
    m.msg_iovlen = 1;
    m.msg_control = control;
    m.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(socket, &m, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (n < 0) return Fail(std::string("its hand-over could not be read: ") + std::strerror(errno));
    if (n == 0 && m.msg_controllen == 0) return Fail("it ended without leaving one");  // the socket's end
    Files files;
    const ucred* from = nullptr;
    ucred sender{};
    for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c)) {
        if (c->cmsg_level != SOL_SOCKET) continue;
        if (c->cmsg_type == SCM_RIGHTS) {
            const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            for (size_t i = 0; i < count; ++i) {
                int fd;
                std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
                files.fds.push_back(fd);
            }
        } else if (c->cmsg_type == SCM_CREDENTIALS && c->cmsg_len >= CMSG_LEN(sizeof(ucred))) {
            std::memcpy(&sender, CMSG_DATA(c), sizeof sender);
            from = &sender;
        }
    }
    uint64_t bytes = 0;
    detail::Received refused = Check(h, n, m, files, from, helper, bounds, bytes);
    if (!refused.failure.empty()) return refused;
    void* at = ::mmap(nullptr, size_t(bytes), PROT_READ, MAP_SHARED, files.fds.front(), 0);
    if (at == MAP_FAILED) return Fail(std::string("its picture cannot be mapped: ") + std::strerror(errno));
    auto* mapping = new Mapping{at, size_t(bytes)};
    QImage image(static_cast<const uchar*>(at), int(h.width), int(h.height), qsizetype(h.stride), QImage::Format_RGB32,
                 [](void* p) {
                     const auto* m = static_cast<Mapping*>(p);
                     ::munmap(m->at, m->bytes);
                     delete m;
                 },
                 mapping);
    // One pixel a point, as the eyedropper samples.
    if (bounds.scale != 1.0)
        image = image.scaled(int(std::lround(h.width / bounds.scale)), int(std::lround(h.height / bounds.scale)),
                             Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return {std::move(image), {}};
}

// The clipboard of the process itself: offscreen, no helper can put anything there.
detail::Received ReadInProcess(const std::string& token) {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mime || token.empty() || mime->data(capture::kTokenType).toStdString() != token)
        return Fail("the clipboard holds none marked as its own");
    return {};
}

detail::CaptureBounds ScreenBounds() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const double scale = screen->devicePixelRatio();
    const QSize points = screen->virtualSize();
    return {int(std::ceil(points.width() * scale)), int(std::ceil(points.height() * scale)), scale};
}

}  // namespace

detail::Received detail::ReceiveCapture(int socket, long long helper, const std::function<bool()>& helperEnded,
                                        const CaptureBounds& bounds, Clock::time_point deadline,
                                        const std::atomic<bool>& stop) {
    for (;;) {
        // Decided before the socket is looked at, so that a hand-over just before the
        // helper's end is still read.
        const bool ended = helperEnded();
        pollfd p{socket, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Short slices, so that a stop is seen soon.
        if (::poll(&p, 1, int(std::clamp<long long>(left, 0, 20))) > 0) {
            if (p.revents & POLLIN) return Receive(socket, helper, bounds);
            return Fail("it ended without leaving one");
        }
        if (stop) return Fail("the read was let go");
        if (ended) return Fail("it ended without leaving one");
        if (Clock::now() >= deadline) return Fail("none came within 10 s");
    }
}

// CaptureHelper.

std::shared_ptr<CaptureHelper> CaptureHelper::Start(const std::filesystem::path& item, const std::string& token) {
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        Report(std::string("cannot start ") + item.string() + ": no socket for it: " + std::strerror(errno));
        return nullptr;
    }
    // The kernel then tells which process sent each message.
    const int on = 1;
    ::setsockopt(pair[0], SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
    auto process = Process::StartChild(
        item,
        {capture::kTokenOption, token, capture::kHandoverOption, std::to_string(Process::kGivenDescriptor)},
        pair[1]);
    ::close(pair[1]);
    if (!process) {
        ::close(pair[0]);
        return nullptr;
    }
    return std::shared_ptr<CaptureHelper>(new CaptureHelper(std::move(process), pair[0]));
}

CaptureHelper::~CaptureHelper() { ::close(socket_); }

// CaptureRead.

struct CaptureRead::State {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    detail::Received outcome;  // the worker's, until done
};

CaptureRead::CaptureRead(std::shared_ptr<const CaptureHelper> helper, std::string token)
    : state_(std::make_shared<State>()) {
    const QString platformName = QGuiApplication::platformName();
    const bool ownClipboard = platformName == "offscreen" || platformName == "minimal";
    if (!ownClipboard && helper) {
        // Let go (platform/core/Threads.h): the read ends by itself within its bounds, and
        // keeps what it uses; a read let go ends the helper.
        std::thread([state = state_, helper = std::move(helper), bounds = ScreenBounds()] {
            const Process& program = helper->Program();
            state->outcome = detail::ReceiveCapture(
                helper->Socket(), program.Id(), [&program] { return !program.Running(); }, bounds,
                Clock::now() + kHelperWithin, state->stop);
            if (state->outcome.image.isNull()) helper->End();
            state->done.store(true, std::memory_order_release);
        }).detach();
        return;
    }
    detail::Received& outcome = state_->outcome;
    if (!ownClipboard)
        outcome = Fail("it could not be started");
    else if ((outcome = ReadInProcess(token)).failure.empty() && !(picture_ = Clipboard::GetPicture()))
        outcome = Fail("the clipboard holds no picture");
    if (helper && !picture_) helper->End();
    state_->done = true;
}

CaptureRead::~CaptureRead() { state_->stop = true; }

bool CaptureRead::Done() const { return state_->done.load(std::memory_order_acquire); }

PicturePtr CaptureRead::Take() {
    if (!Done()) return nullptr;
    if (!picture_ && !state_->outcome.image.isNull()) {
        // Taken as it is, over the helper's file: nothing is converted or copied here.
        picture_ = Picture::FromImage(state_->outcome.image);
        state_->outcome.image = QImage();
    }
    return picture_;
}

std::string CaptureRead::Failure() const { return Done() ? state_->outcome.failure : std::string(); }

}  // namespace platform
