#include "platform/html/Probe.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDataStream>
#include <QGuiApplication>
#include <QImage>
#include <QIODevice>
#include <QTextDocument>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/files/Files.h"

extern char** environ;

namespace fs = std::filesystem;

namespace platform::html {

namespace {

// AddressSanitizer reserves terabytes of address space and keeps freed memory aside: there the
// probe's memory is only watched, at a few times the limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The probe's end of its socket.
constexpr int kProbeFd = 3;
constexpr std::uint32_t kMaxFrame = 512u << 20;
// A first screen drawn and handed over takes some milliseconds.
constexpr auto kWorthDrawing = std::chrono::milliseconds(40);

// A frame: its kind, its length, then what QDataStream wrote.
enum Kind : char { PageFrame = 'P', AskFrame = 'Q', AnswerFrame = 'R', DoneFrame = 'D' };
enum Answer : qint32 { Nothing, PictureSize, SheetText, Bytes };

bool SendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

bool SendFrame(int fd, Kind kind, const QByteArray& body) {
    char head[5] = {kind};
    const auto size = std::uint32_t(body.size());
    std::memcpy(head + 1, &size, 4);
    return SendAll(fd, head, sizeof head) && SendAll(fd, body.constData(), std::size_t(body.size()));
}

template <class F>
QByteArray Written(F&& write) {
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    write(out);
    return body;
}

// Frames as they come in over a socket.
class Frames {
public:
    struct Frame {
        Kind kind;
        QByteArray body;
    };
    // Reads what is there, or waits for it when `wait`; false once the other end is gone.
    bool Read(int fd) {
        char chunk[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
            if (n <= 0) return false;
            buffer_.append(chunk, n);
            if (std::size_t(n) < sizeof chunk) return true;
        }
    }
    std::optional<Frame> Next() {
        if (buffer_.size() < 5) return std::nullopt;
        std::uint32_t size;
        std::memcpy(&size, buffer_.constData() + 1, 4);
        if (size > kMaxFrame) {
            bad_ = true;
            return std::nullopt;
        }
        if (std::size_t(buffer_.size()) < 5 + std::size_t(size)) return std::nullopt;
        Frame frame{Kind(buffer_[0]), buffer_.mid(5, qsizetype(size))};
        buffer_.remove(0, 5 + qsizetype(size));
        return frame;
    }
    bool Bad() const { return bad_; }

private:
    QByteArray buffer_;
    bool bad_ = false;
};

// Blocking, for the probe's side.
std::optional<Frames::Frame> WaitForFrame(int fd, Frames& frames) {
    for (;;) {
        if (auto frame = frames.Next()) return frame;
        if (frames.Bad() || !frames.Read(fd)) return std::nullopt;
    }
}

std::mutex g_programMutex;
fs::path g_program;

// What a process maps and what of it is in memory.
struct Memory {
    std::size_t mapped = 0, resident = 0;
};
Memory MemoryOf(const std::string& statm) {
    long pages = 0, resident = 0;
    std::ifstream(statm) >> pages >> resident;
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    return {std::size_t(std::max(pages, 0L)) * page, std::size_t(std::max(resident, 0L)) * page};
}

std::string InWords(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

std::string Seconds(double s) {
    std::string text = std::to_string(int(std::lround(s)));
    return text + " s";
}

// The probe process, ended and waited for when this goes.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (fd_ >= 0) ::close(fd_);
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            End();
        }
    }

    std::string Start(const fs::path& program) {
        int sv[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) return std::strerror(errno);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, sv[1], kProbeFd);
        for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd ? O_WRONLY : O_RDONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t all, none;
        sigfillset(&all);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        const std::string path = program.string(), parent = std::to_string(::getpid());
        char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>("--probe"), const_cast<char*>(parent.c_str()),
                        nullptr};
        const int rc = ::posix_spawn(&pid_, path.c_str(), &actions, &attributes, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(sv[1]);
        fd_ = sv[0];
        if (rc != 0) {
            pid_ = 0;
            return path + ": " + std::strerror(rc);
        }
        return {};
    }

    void Limit(__rlimit_resource resource, rlim_t soft, rlim_t hard) {
        const rlimit limit{soft, hard};
        ::prlimit(pid_, resource, &limit, nullptr);
    }

    int Fd() const { return fd_; }
    Memory Taken() const { return MemoryOf("/proc/" + std::to_string(pid_) + "/statm"); }

    void Kill() { ::kill(pid_, SIGKILL); }
    // Waits for it; its status and the processor time it took.
    struct Ended {
        int status = 0;
        double seconds = 0;
    };
    Ended End() {
        Ended ended;
        rusage usage{};
        while (pid_ > 0 && ::wait4(pid_, &ended.status, 0, &usage) < 0 && errno == EINTR) {
        }
        pid_ = 0;
        ended.seconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        return ended;
    }

private:
    pid_t pid_ = 0;
    int fd_ = -1;
};

// The probe process started ahead, for the next page.
std::mutex g_aheadMutex;
std::unique_ptr<Child> g_ahead;

std::unique_ptr<Child> TakeAhead() {
    std::lock_guard lock(g_aheadMutex);
    return std::move(g_ahead);
}

// The first screen the probe drew, when it is one of the look's size.
FirstScreenDrawn FirstScreenOf(QDataStream& in, const PageLook& look) {
    bool bar = false, wide = false;
    QSize size;
    QByteArray pixels;
    in >> bar >> wide >> size >> pixels;
    const QSize expected = ViewportOf(look, bar, wide) * look.scale;
    if (in.status() != QDataStream::Ok || pixels.isEmpty() || size != expected ||
        pixels.size() != qsizetype(size.width()) * size.height() * 4)
        return {};
    QImage screen(size, QImage::Format_RGB32);
    std::memcpy(screen.bits(), pixels.constData(), std::size_t(pixels.size()));
    screen.setDevicePixelRatio(look.scale);
    return {std::move(screen), bar, wide};
}

QByteArray AnswerFor(const QVariant& value) {
    return Written([&](QDataStream& out) {
        if (value.userType() == QMetaType::QImage)
            out << qint32(PictureSize) << value.value<QImage>().size();
        else if (value.userType() == QMetaType::QString)
            out << qint32(SheetText) << value.toString();
        else if (value.userType() == QMetaType::QByteArray)
            out << qint32(Bytes) << value.toByteArray();
        else
            out << qint32(Nothing);
    });
}

}  // namespace

void SetProbeProgram(const fs::path& program) {
    std::lock_guard lock(g_programMutex);
    g_program = program;
}

void StartProbeAhead() {
    auto child = std::make_unique<Child>();
    if (!child->Start(ProbeProgram()).empty()) return;
    std::lock_guard lock(g_aheadMutex);
    g_ahead = std::move(child);
}

fs::path ProbeProgram() {
    std::lock_guard lock(g_programMutex);
    return g_program.empty() ? Files::ExecutableFile().parent_path() / "GuidebrowsLayout" : g_program;
}

ProbeResult Probe(const PageSource& source, const PageLook& look, const ResourceFetch& fetch,
                  const ProbeLimits& limits, const std::atomic<bool>& drop) {
    using Clock = std::chrono::steady_clock;
    // What the viewer holds now it keeps while the probe runs (the page shown), and then
    // while it lays the page out itself, which takes about what the probe took.
    const std::size_t viewer = kSanitized ? 0 : MemoryOf("/proc/self/statm").resident;
    const std::size_t reserve = std::size_t(128) << 20;  // pictures decoded meanwhile
    const std::size_t left = limits.together > viewer + reserve ? limits.together - viewer - reserve : 0;
    const std::size_t cap = std::max(std::min(limits.bytes, left), std::size_t(64) << 20);
    const QByteArray page = Written([&](QDataStream& out) {
        out << look.font << qint32(look.dpi) << qint32(look.width) << qint32(look.height) << qint32(look.bar)
            << look.palette << look.scale << source.html << source.url << source.text;
    });
    const auto cpu = rlim_t(std::ceil(limits.seconds));
    // Held to its limits before it has the page.
    auto sendTo = [&](Child& child) {
        child.Limit(RLIMIT_CPU, cpu, cpu + 1);
        child.Limit(RLIMIT_CORE, 0, 0);
        child.Limit(RLIMIT_STACK, kLayoutStack, kLayoutStack);
        if (!kSanitized) child.Limit(RLIMIT_AS, cap, cap);
        return SendFrame(child.Fd(), PageFrame, page);
    };
    // One started ahead that has gone meanwhile takes no page: a new one does.
    std::unique_ptr<Child> taken = TakeAhead();
    bool sent = taken && sendTo(*taken);
    if (!sent) {
        taken = std::make_unique<Child>();
        if (std::string error = taken->Start(ProbeProgram()); !error.empty())
            return {false, "no process to lay it out in (" + error + ")"};
        sent = sendTo(*taken);
    }
    Child& child = *taken;
    const std::size_t watched = kSanitized ? cap * 4 : cap;
    const std::string overTime = "it does not lay out within " + Seconds(limits.seconds) + " at the window's width";
    const std::string overMemory = "it does not lay out within " + InWords(cap) + " at the window's width";
    const std::string overRange = "it does not lay out within the text engine's " + std::to_string(std::lround(kLayoutRange)) +
                                  " px at the window's width";
    ::fcntl(child.Fd(), F_SETFL, O_NONBLOCK);
    Frames frames;
    const Clock::time_point start = Clock::now();
    Memory seen;
    std::string why;
    while (sent) {
        pollfd fd{child.Fd(), POLLIN, 0};
        ::poll(&fd, 1, 20);
        if (drop) {
            child.Kill();
            return {false, "dropped"};
        }
        const bool open = frames.Read(child.Fd());
        while (auto frame = frames.Next()) {
            if (frame->kind == DoneFrame) {
                QDataStream in(frame->body);
                bool inRange = false;
                in >> inRange;
                if (in.status() != QDataStream::Ok || !inRange) return {false, overRange};
                return {true, {}, FirstScreenOf(in, look)};
            }
            if (frame->kind != AskFrame) break;
            QDataStream in(frame->body);
            qint32 type = 0;
            QUrl name;
            in >> type >> name;
            if (in.status() != QDataStream::Ok || !SendFrame(child.Fd(), AnswerFrame, AnswerFor(fetch(type, name)))) break;
        }
        if (!open || frames.Bad()) break;
        const Memory now = child.Taken();
        seen = {std::max(seen.mapped, now.mapped), std::max(seen.resident, now.resident)};
        if (seen.resident > watched) {
            why = overMemory;
            break;
        }
        // Processor time is what the limit counts; a probe that waits for nothing past six
        // times as long in all is stopped too.
        if (Clock::now() - start > std::chrono::duration<double>(limits.seconds * 6)) {
            why = overTime;
            break;
        }
    }
    child.Kill();
    const Child::Ended ended = child.End();
    if (!why.empty()) return {false, why};
    if (ended.seconds >= limits.seconds - 0.5) return {false, overTime};
    // Past its address space, an allocation fails and the probe ends on it.
    if (seen.resident > watched * 3 / 4 || (!kSanitized && seen.mapped > cap - cap / 8)) return {false, overMemory};
    if (WIFSIGNALED(ended.status) && WTERMSIG(ended.status) == SIGABRT) return {false, overMemory};
    return {false, "its layout failed"};
}

int RunProbe(int argc, char** argv) {
    // It ends with the viewer, and with the thread of it that started it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc < 3 || std::to_string(::getppid()) != argv[2]) return 2;
    // One arena: the address space it may take is what it lays the page out in.
    ::mallopt(M_ARENA_MAX, 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // While the page is on its way: the font database, and the faces that Latin and Japanese
    // text take, which most pages want first.
    if (pollfd page{kProbeFd, POLLIN, 0}; ::poll(&page, 1, 0) == 0) {
        QTextDocument warm;
        warm.setPlainText(QStringLiteral(u"Aa \u3042\u30A2\u4E9C"));
        warm.size();
    }
    Frames frames;
    const auto request = WaitForFrame(kProbeFd, frames);
    if (!request || request->kind != PageFrame) return 2;
    PageLook look;
    PageSource source;
    QDataStream in(request->body);
    qint32 dpi = 0, width = 0, height = 0, bar = 0;
    in >> look.font >> dpi >> width >> height >> bar >> look.palette >> look.scale >> source.html >> source.url >>
        source.text;
    if (in.status() != QDataStream::Ok) return 2;
    look.dpi = dpi, look.width = width, look.height = height, look.bar = bar;
    bool pictures = false;
    ResourceFetch fetch = [&](int type, const QUrl& name) -> QVariant {
        const bool picture = type == QTextDocument::ImageResource;
        pictures = pictures || picture;
        if (!SendFrame(kProbeFd, AskFrame, Written([&](QDataStream& out) { out << qint32(type) << name; }))) ::_exit(2);
        const auto answer = WaitForFrame(kProbeFd, frames);
        if (!answer || answer->kind != AnswerFrame) ::_exit(2);
        QDataStream reply(answer->body);
        qint32 kind = Nothing;
        reply >> kind;
        if (kind == PictureSize) {
            QSize size;
            reply >> size;
            // Only its size is laid out: one bit a pixel is enough.
            return QImage(size.isValid() ? size : QSize(16, 16), QImage::Format_Mono);
        }
        if (kind == SheetText) {
            QString sheet;
            reply >> sheet;
            return sheet.isNull() ? QString(QLatin1String("")) : sheet;
        }
        if (kind == Bytes) {
            QByteArray bytes;
            reply >> bytes;
            return bytes;
        }
        return picture ? QVariant(QImage(16, 16, QImage::Format_Mono)) : QVariant(QByteArray(""));
    };
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<PageDocument> doc = LayOut(source, look, fetch);
    const bool inRange = WithinLayoutRange(*doc);
    // Its first screen, for the viewer to show while it lays the page out itself, which takes
    // about as long: not for a page laid out sooner than the picture is drawn and handed over,
    // nor where the page shows a picture, of which only the size is here.
    FirstScreenDrawn screen;
    if (inRange && !pictures && std::chrono::steady_clock::now() - start > kWorthDrawing) screen = FirstScreen(*doc, look);
    const QImage& picture = screen.picture;
    const QByteArray pixels = pictures || picture.isNull()
                                  ? QByteArray()
                                  : QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    const bool done = SendFrame(kProbeFd, DoneFrame, Written([&](QDataStream& out) {
                                    out << inRange << screen.bar << screen.wide << picture.size() << pixels;
                                }));
    // What the page took goes with the process.
    ::_exit(done ? 0 : 2);
}

}  // namespace platform::html
