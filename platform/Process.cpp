#include "platform/Process.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QProcess>
#include <QStringList>

#include <cerrno>

#include "platform/Errors.h"

namespace fs = std::filesystem;

namespace platform {

std::shared_ptr<Process> Process::Start(const fs::path& item, const std::vector<std::string>& arguments) {
    fs::path program = item;
    if (item.extension() == ".app") program = item / "Contents" / "bin" / item.stem();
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

// Opened at once, before the number could pass to another process. Called directly: this
// glibc's header declares it without C linkage.
Process::Process(long long id) : id_(id), pidfd_(int(::syscall(SYS_pidfd_open, pid_t(id), 0))) {}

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

}  // namespace platform
