#include "platform/files/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/Errors.h"

extern char** environ;

namespace fs = std::filesystem;

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Called directly: this glibc's header declares them without C linkage.
int PidfdOpen(long long id) { return int(::syscall(SYS_pidfd_open, pid_t(id), 0)); }
int PidfdSignal(int pidfd, int sig) { return int(::syscall(SYS_pidfd_send_signal, pidfd, sig, nullptr, 0)); }

fs::path ProgramOf(const fs::path& item) {
    return item.extension() == ".app" ? item / "Contents" / "bin" / item.stem() : item;
}

// The children not yet reaped. One thread reaps each as it ends and kills each whose grace
// has run out. It is started with the first child and runs for the whole run, on state that
// is never freed, so that the program's exit may overtake it; it touches nothing else
// (platform/core/Threads.h).
class Children {
public:
    static Children& Get() {
        static Children* const children = new Children;
        return *children;
    }

    void Add(long long id, int pidfd) {
        std::lock_guard lock(m_);
        children_.push_back({id, pidfd});
        if (!started_) {
            started_ = true;
            // For the whole run, never joined: the program's exit ends it (platform/core/Threads.h).
            std::thread([this] { Run(); }).detach();
        }
        Wake();
    }

    void End(long long id, Clock::time_point killAt) {
        std::lock_guard lock(m_);
        for (Child& c : children_)
            if (c.id == id) Ask(c, killAt);
        Wake();
    }

    void EndAll(std::chrono::milliseconds within) {
        std::unique_lock lock(m_);
        const Clock::time_point killAt = Clock::now() + within;
        for (Child& c : children_) Ask(c, killAt);
        Wake();
        // A killed child is gone at once, unless the kernel holds it up.
        gone_.wait_until(lock, killAt + std::chrono::milliseconds(200), [this] { return children_.empty(); });
    }

private:
    struct Child {
        long long id;
        int pidfd;  // -1: watched by its number
        std::optional<Clock::time_point> killAt;
        bool killed = false;
    };

    Children() : wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

    static int Signal(const Child& c, int sig) {
        return c.pidfd >= 0 ? PidfdSignal(c.pidfd, sig) : ::kill(pid_t(c.id), sig);
    }

    static bool Reaped(const Child& c) {
        siginfo_t info{};
        const int r = c.pidfd >= 0 ? ::waitid(P_PIDFD, id_t(c.pidfd), &info, WEXITED | WNOHANG)
                                   : ::waitid(P_PID, id_t(c.id), &info, WEXITED | WNOHANG);
        // ECHILD: reaped by someone else (SIGCHLD ignored): gone all the same.
        return r == 0 ? info.si_pid != 0 : errno == ECHILD;
    }

    void Ask(Child& c, Clock::time_point killAt) {
        if (!c.killAt) Signal(c, SIGTERM);
        c.killAt = std::min(c.killAt.value_or(killAt), killAt);
    }

    void Wake() {
        const uint64_t one = 1;
        if (wake_ >= 0) (void)!::write(wake_, &one, sizeof one);
    }

    void Run() {
        std::unique_lock lock(m_);
        for (;;) {
            std::vector<pollfd> watched{{wake_, POLLIN, 0}};
            int timeout = -1;
            const Clock::time_point now = Clock::now();
            for (const Child& c : children_) {
                if (c.pidfd >= 0)
                    watched.push_back({c.pidfd, POLLIN, 0});
                else
                    timeout = 50;
                if (c.killAt && !c.killed) {
                    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*c.killAt - now).count();
                    timeout = int(std::clamp<long long>(left, 0, timeout < 0 ? 60'000 : timeout));
                }
            }
            // Only this thread removes children, so the descriptors stay open meanwhile.
            lock.unlock();
            ::poll(watched.data(), watched.size(), timeout);
            uint64_t drained;
            while (::read(wake_, &drained, sizeof drained) > 0) {
            }
            lock.lock();
            const Clock::time_point then = Clock::now();
            for (auto c = children_.begin(); c != children_.end();) {
                if (Reaped(*c)) {
                    if (c->pidfd >= 0) ::close(c->pidfd);
                    c = children_.erase(c);
                    continue;
                }
                if (c->killAt && !c->killed && then >= *c->killAt) {
                    Signal(*c, SIGKILL);
                    c->killed = true;
                }
                ++c;
            }
            if (children_.empty()) gone_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable gone_;
    std::vector<Child> children_;
    bool started_ = false;
    const int wake_;
};

}  // namespace

std::shared_ptr<Process> Process::Start(const fs::path& item, const std::vector<std::string>& arguments) {
    const fs::path program = ProgramOf(item);
    std::error_code ec;
    if (!fs::exists(program, ec)) {
        Report("cannot start " + item.string() + ": not found");
        return nullptr;
    }
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    qint64 id = 0;
    if (!QProcess::startDetached(QString::fromStdString(program.string()), args, QString(), &id)) {
        Report("cannot start " + program.string());
        return nullptr;
    }
    return std::shared_ptr<Process>(new Process(id));
}

std::shared_ptr<Process> Process::StartChild(const fs::path& item, const std::vector<std::string>& arguments,
                                             int given) {
    const fs::path program = ProgramOf(item);
    std::error_code ec;
    if (!fs::exists(program, ec)) {
        Report("cannot start " + item.string() + ": not found");
        return nullptr;
    }
    // The one given is laid where the child expects it, moved first where it already lies
    // there (a descriptor put onto itself would stay closed on exec); every other above the
    // standard three is closed, whoever opened it and however.
    const int moved = given == kGivenDescriptor ? ::fcntl(given, F_DUPFD_CLOEXEC, kGivenDescriptor + 1) : -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, moved >= 0 ? moved : given, kGivenDescriptor);
    posix_spawn_file_actions_addclosefrom_np(&actions, kGivenDescriptor + 1);
    // Our threads may block signals that the child must get.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    const std::string path = program.string();
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t id = 0;
    const int failed = ::posix_spawn(&id, path.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (moved >= 0) ::close(moved);
    if (failed) {
        Report("cannot start " + path + ": " + std::strerror(failed));
        return nullptr;
    }
    // Not reaped yet, the number cannot pass to another process before its pidfd is opened.
    auto process = std::shared_ptr<Process>(new Process(id));
    process->child_ = true;
    Children::Get().Add(id, process->pidfd_ >= 0 ? ::fcntl(process->pidfd_, F_DUPFD_CLOEXEC, 0) : -1);
    return process;
}

// Opened at once, before the number could pass to another process.
Process::Process(long long id) : id_(id), pidfd_(PidfdOpen(id)) {}

Process::~Process() {
    if (pidfd_ >= 0) ::close(pidfd_);
}

bool Process::Running() const {
    if (pidfd_ >= 0) {
        // Readable once the process has ended, reaped or not.
        pollfd p{pidfd_, POLLIN, 0};
        int n;
        while ((n = ::poll(&p, 1, 0)) < 0 && errno == EINTR) {
        }
        return n == 0;
    }
    return ::kill(pid_t(id_), 0) == 0 || errno == EPERM;
}

void Process::End() const {
    if (child_) Children::Get().End(id_, Clock::now() + kEndGrace);
}

void Process::EndChildren(std::chrono::milliseconds within) { Children::Get().EndAll(within); }

}  // namespace platform
