#include "platform/instance/InstanceService.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDataStream>
#include <QIODevice>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

#include "platform/application/Application.h"
#include "platform/core/Errors.h"
#include "platform/files/FileNames_p.h"
#include "platform/instance/BringToFront_p.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr quint32 kTag = 0x47427731;  // what a start sends: tag, then the file names
constexpr quint32 kMaxMessage = 1 << 20;
constexpr int kAnswerMs = 10000;
// A running copy that is busy, or serves as many starts as it takes, keeps a start waiting in
// its queue; one whose queue is full, or that let the start go unanswered, is tried again.
constexpr int kRetryMs = 5000;
// A start sends its message at once: a connection that has not within this time is let go,
// and only so many are served at once, each holding at most one message.
constexpr int kIdleMs = 2000;
constexpr int kMaxConnections = 8;
constexpr int kBacklog = 50;

using Clock = std::chrono::steady_clock;

QByteArray Message(const std::vector<fs::path>& documents) {
    QByteArrayList names;
    for (const auto& d : documents) names << QByteArray(d.c_str());
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out << kTag << names;
    QByteArray framed(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), framed.data());
    return framed + body;
}

std::optional<std::vector<fs::path>> Documents(const QByteArray& body) {
    QDataStream in(body);
    quint32 tag = 0;
    QByteArrayList names;
    in >> tag >> names;
    if (in.status() != QDataStream::Ok || tag != kTag) return std::nullopt;
    std::vector<fs::path> documents;
    for (const QByteArray& n : names) documents.emplace_back(n.toStdString());
    return documents;
}

void BringWindowsToFront() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::Window && w->isVisible()) detail::BringToFront(w);
}

void Arrive(const std::vector<fs::path>& documents) {
    BringWindowsToFront();
    Application* app = Application::Instance();
    if (!app) return;
    for (const auto& file : documents) Dispatch("App.Event_OpenDocument", [&] { app->Event_OpenDocument(file); });
}

std::string Why() { return std::strerror(errno); }

// A socket's address: a file's path, or a name in the kernel's abstract namespace.
struct SocketAddress {
    sockaddr_un addr{};
    socklen_t size = 0;
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&addr); }
};

std::optional<SocketAddress> Address(const fs::path& path) {
    SocketAddress a;
    a.addr.sun_family = AF_UNIX;
    if (path.native().size() >= sizeof(a.addr.sun_path)) return std::nullopt;
    std::memcpy(a.addr.sun_path, path.c_str(), path.native().size());
    a.size = sizeof(a.addr);
    return a;
}

std::optional<SocketAddress> AbstractAddress(const std::string& name) {
    SocketAddress a;
    a.addr.sun_family = AF_UNIX;
    if (name.size() + 1 > sizeof(a.addr.sun_path)) return std::nullopt;
    std::memcpy(a.addr.sun_path + 1, name.data(), name.size());  // a leading NUL, and no file
    a.size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return a;
}

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Close(); }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void Close() { Reset(-1); }
    void Reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

int MsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Held while a start decides whether it is the first. The kernel lets the lock go with the
// process, so a crashed start leaves nothing stale, and nothing is written (a lock file that
// is written and synced cost a start some 3 ms).
Fd LockFile(const fs::path& file, int waitMs) {
    Fd fd(::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0) return fd;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || Clock::now() >= deadline) return Fd();
        ::usleep(5000);
    }
    return fd;
}

// Waits for the socket to become ready for `events`; false when the time is up.
bool Await(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, MsLeft(deadline));
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) return false;
    }
}

// Only a process of the same user is served, and only such a one is handed documents.
bool SameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer) &&
           peer.uid == ::geteuid();
}

// A connection to the running copy; none when no copy listens, or a full one when its queue
// stayed full until the deadline.
struct Reached {
    Fd fd;
    bool full = false;
};

// `other` is set when the socket is another user's.
Reached Connect(const SocketAddress& addr, Clock::time_point deadline, bool* other = nullptr) {
    Reached reached;
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (fd.get() < 0) return reached;
    for (;;) {
        if (::connect(fd.get(), addr.get(), addr.size) == 0) {
            if (SameUser(fd.get()))
                reached.fd.Reset(fd.release());
            else if (other)
                *other = true;
            return reached;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN) return reached;
        if (MsLeft(deadline) == 0) {
            reached.full = true;
            return reached;
        }
        ::poll(nullptr, 0, 20);
    }
}

// One start's connection at the running copy: its message is read bounded, without waiting
// for it, so that the window goes on meanwhile. `ended` is called when it lets the start go.
class Connection : public QObject {
public:
    Connection(int fd, QObject* host, std::function<void(Connection*)> ended)
        : QObject(host), fd_(fd), ended_(std::move(ended)), notifier_(fd, QSocketNotifier::Read) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
        // What came while the window was busy is read before the connection counts as idle.
        QTimer::singleShot(kIdleMs, this, [this] {
            Read();
            Drop();
        });
    }
    ~Connection() override { notifier_.setEnabled(false); }

    void Read() {
        if (fd_.get() < 0) return;
        bool ended = false;
        char chunk[64 * 1024];
        for (;;) {
            const qsizetype room = qsizetype(kMaxMessage) + 4 - buffer_.size() + 1;
            const ssize_t n = ::recv(fd_.get(), chunk, std::min<qsizetype>(sizeof(chunk), room), 0);
            if (n > 0) {
                buffer_.append(chunk, n);
                if (buffer_.size() > qsizetype(kMaxMessage) + 4) return Drop();
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            ended = true;  // the start went, or its connection broke
            break;
        }
        const quint32 length = buffer_.size() >= 4 ? qFromBigEndian<quint32>(buffer_.constData()) : 0;
        if (length > kMaxMessage) return Drop();
        if (buffer_.size() < 4 || buffer_.size() < qsizetype(length) + 4) {
            if (ended) Drop();
            return;
        }
        const auto documents = Documents(buffer_.mid(4, length));
        if (!documents) return Drop();
        ::send(fd_.get(), "\x01", 1, MSG_NOSIGNAL);
        Drop();
        Arrive(*documents);
    }

    void Drop() {
        if (fd_.get() < 0) return;
        notifier_.setEnabled(false);
        fd_.Close();
        deleteLater();
        ended_(this);
    }

private:
    Fd fd_;
    std::function<void(Connection*)> ended_;
    QSocketNotifier notifier_;
    QByteArray buffer_;
};

}  // namespace

struct InstanceService::Impl {
    std::string program;
    fs::path folder;
    fs::path socketPath;
    std::string abstractName;  // where there is no runtime folder
    std::vector<Connection*> held;  // oldest first, each still waiting for its message
    Fd listening;
    struct stat bound {};
    std::unique_ptr<QObject> host;  // the listening socket's notifier and the connections
    std::unique_ptr<QSocketNotifier> notifier;

    ~Impl() {
        notifier.reset();
        host.reset();
        if (listening.get() < 0) return;
        listening.Close();
        if (socketPath.empty()) return;
        // Only our own socket goes: a copy that took over from this one keeps its.
        struct stat now {};
        if (::lstat(socketPath.c_str(), &now) == 0 && now.st_dev == bound.st_dev && now.st_ino == bound.st_ino)
            ::unlink(socketPath.c_str());
    }

    enum class Handed { Answered, Dropped, Unanswered };

    // Dropped: the running copy let the connection go unanswered, having shown nothing.
    Handed Hand(int fd, const QByteArray& message, std::string& why) {
        const std::string late = "no answer within " + std::to_string(kAnswerMs / 1000) + " s";
        const auto deadline = Clock::now() + std::chrono::milliseconds(kAnswerMs);
        qsizetype sent = 0;
        while (sent < message.size()) {
            const ssize_t n = ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
            if (n >= 0) {
                sent += n;
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                if (!Await(fd, POLLOUT, deadline)) {
                    why = late;
                    return Handed::Unanswered;
                }
            } else if (errno != EINTR) {
                why = Why();
                return Handed::Dropped;
            }
        }
        const auto answerBy = Clock::now() + std::chrono::milliseconds(kAnswerMs);
        for (;;) {
            char answer;
            const ssize_t n = ::recv(fd, &answer, 1, 0);
            if (n == 1) return Handed::Answered;
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (Await(fd, POLLIN, answerBy)) continue;
                why = late;
                return Handed::Unanswered;
            }
            why = n == 0 ? "it closed the connection" : Why();
            return Handed::Dropped;
        }
    }

    // The socket is made in a folder of its own, given the user's access only, and then put in
    // place: a later start never meets it half made.
    bool Bind(int fd) {
        std::string made = socketPath.string() + ".XXXXXX";
        if (!::mkdtemp(made.data())) return false;
        const fs::path dir = made;
        const fs::path inside = dir / "s";
        const auto addr = Address(inside);
        bool ok = addr && ::bind(fd, addr->get(), addr->size) == 0 &&
                  ::chmod(inside.c_str(), S_IRWXU) == 0 && ::listen(fd, kBacklog) == 0 &&
                  ::rename(inside.c_str(), socketPath.c_str()) == 0;
        const int error = errno;
        if (!ok) ::unlink(inside.c_str());
        ::rmdir(dir.c_str());
        errno = error;
        return ok && ::lstat(socketPath.c_str(), &bound) == 0;
    }

    void Listen() {
        ::unlink(socketPath.c_str());  // left behind by a copy that ended without cleaning up
        Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (fd.get() < 0 || !Address(socketPath) || !Bind(fd.get())) {
            Report("later starts cannot find this one: " +
                   (Address(socketPath) ? Why() : "the socket's name is too long"));
            return;
        }
        Serve(fd.release());
    }

    void Serve(int fd) {
        listening.Reset(fd);
        host = std::make_unique<QObject>();
        notifier = std::make_unique<QSocketNotifier>(listening.get(), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, host.get(), [this] { Accept(); });
    }

    // The socket is the running copy's once bound: no file is left behind, and two starts at
    // once cannot both bind it, so no lock is needed.
    bool ListenAbstract(const SocketAddress& addr) {
        Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (fd.get() < 0 || ::bind(fd.get(), addr.get(), addr.size) != 0 || ::listen(fd.get(), kBacklog) != 0)
            return false;
        Serve(fd.release());
        return true;
    }

    // A start with the running copy reached: hands the message over, or nothing when the copy
    // was on its way out and the start is to decide again.
    std::optional<Start> HandOver(const Reached& reached, const QByteArray& message, Clock::time_point giveUp) {
        std::string why = "it took no start within " + std::to_string(kRetryMs / 1000) + " s";
        const auto handed = reached.full ? Handed::Unanswered : Hand(reached.fd.get(), message, why);
        if (handed == Handed::Answered) return Start::HandedOver;
        if (handed == Handed::Dropped && MsLeft(giveUp) > 0) {
            ::poll(nullptr, 0, 50);
            return std::nullopt;
        }
        Report("the running " + program + " did not answer: " + why);
        return Start::Failed;
    }

    Start BeginAbstract(const QByteArray& message) {
        const auto addr = AbstractAddress(abstractName);
        const auto giveUp = Clock::now() + std::chrono::milliseconds(kRetryMs);
        for (;;) {
            if (addr && ListenAbstract(*addr)) return Start::First;
            if (!addr || errno != EADDRINUSE) {
                Report("later starts cannot find this one: " + (addr ? Why() : "the socket's name is too long"));
                return Start::First;
            }
            bool other = false;
            const Reached reached = Connect(*addr, giveUp, &other);
            if (other) {
                Report("another user holds the socket of " + program + ": this start opens a window of its own");
                return Start::First;
            }
            // Bound and not listening yet, or gone since: decided again.
            if (reached.fd.get() < 0 && !reached.full) {
                if (MsLeft(giveUp) > 0) {
                    ::poll(nullptr, 0, 20);
                    continue;
                }
                Report("the running " + program + " did not answer: it took no start within " +
                       std::to_string(kRetryMs / 1000) + " s");
                return Start::Failed;
            }
            if (const auto start = HandOver(reached, message, giveUp)) return *start;
        }
    }

    // A start sends its message at once, so each connection is read as it is taken: starts that
    // queued while the window was busy are served in the order they came, and hold nothing.
    // One that has not sent its message while as many wait as are held gives way to the new one.
    void Accept() {
        for (;;) {
            const int fd = ::accept4(listening.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (!SameUser(fd)) {
                ::close(fd);
                continue;
            }
            if (held.size() >= size_t(kMaxConnections)) held.front()->Drop();
            auto* connection = new Connection(fd, host.get(), [this](Connection* c) { std::erase(held, c); });
            held.push_back(connection);
            connection->Read();
        }
    }
};

InstanceService::InstanceService(const std::string& programName) : impl_(std::make_unique<Impl>()) {
    impl_->program = programName;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        impl_->folder = detail::PathOf(runtime);
        impl_->socketPath = impl_->folder / (programName + ".socket");
    } else {
        impl_->abstractName = "tintwell-platform/" + std::to_string(::geteuid()) + "/" + programName;
    }
}

InstanceService::~InstanceService() = default;

const fs::path& InstanceService::SocketPath() const { return impl_->socketPath; }

const std::string& InstanceService::AbstractName() const { return impl_->abstractName; }

InstanceService::Start InstanceService::Begin(const std::vector<fs::path>& documents) {
    const QByteArray message = Message(documents);
    if (impl_->socketPath.empty()) return impl_->BeginAbstract(message);
    const auto giveUp = Clock::now() + std::chrono::milliseconds(kRetryMs);
    const auto addr = Address(impl_->socketPath);
    for (bool first = true;; first = false) {
        // Two starts at once: one decides while the other waits, then finds it.
        Fd lock = LockFile(impl_->folder / (impl_->program + ".lock"), kAnswerMs);
        if (lock.get() < 0 && first) Report("cannot lock " + impl_->program + ".lock; going on without it");
        const Reached reached = addr ? Connect(*addr, giveUp) : Reached{};
        if (reached.fd.get() < 0 && !reached.full) {
            impl_->Listen();
            return Start::First;
        }
        lock.Close();
        if (const auto start = impl_->HandOver(reached, message, giveUp)) return *start;
    }
}

}  // namespace platform
