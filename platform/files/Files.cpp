#include "platform/files/Files.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/files/Process.h"

namespace fs = std::filesystem;

namespace platform {

namespace Files {

static fs::path g_programFile;

void SetProgramFile(const fs::path& file) { g_programFile = file; }

fs::path ExecutableFile() {
    if (!g_programFile.empty()) return g_programFile;
    // Before the application object is made, as Qt finds it after.
    if (!QCoreApplication::instance()) {
        std::error_code ec;
        return fs::read_symlink("/proc/self/exe", ec);
    }
    return fs::path(QCoreApplication::applicationFilePath().toStdString());
}

namespace {

// The home folder the passwd entry names, for a process started without HOME.
fs::path PasswdHome() {
    const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? size_t(hint) : 4096);
    passwd entry {};
    passwd* found = nullptr;
    while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (size_t(1) << 20))
        buffer.resize(buffer.size() * 2);
    if (!found || !found->pw_dir || !*found->pw_dir) return {};
    return fs::path(found->pw_dir);
}

}  // namespace

fs::path ApplicationDataFolder() {
    // The variables' bytes as they are: a name that is no UTF-8 is still the user's folder.
    // A relative XDG_DATA_HOME is no data home, as the base-directory rules say.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return fs::path(data);
    const char* home = std::getenv("HOME");
    const fs::path base = home && *home ? fs::path(home) : PasswdHome();
    if (base.empty()) return {};
    return base / ".local" / "share";
}

fs::path FolderForEmptyPath() {
    // bin -> Contents -> X.app -> the folder that holds it
    fs::path p = ExecutableFile().parent_path();
    for (int i = 0; i < 3 && p.has_parent_path(); ++i) p = p.parent_path();
    return p;
}

static long long g_lastLaunched = 0;

long long LastLaunchedProcess() { return g_lastLaunched; }

bool Launch(const fs::path& item, bool) {
    const auto started = Process::Start(item);
    if (started) g_lastLaunched = started->Id();
    return bool(started);
}

namespace {

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

}  // namespace

std::optional<std::string> ReadText(const fs::path& file, std::string* error, size_t maxBytes) {
    struct stat st {};
    // Looked at before it is opened, so that nothing but a regular file is ever opened.
    if (::stat(file.c_str(), &st) != 0) {
        SetError(error, std::strerror(errno));
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        SetError(error, "not a regular file");
        return std::nullopt;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, std::strerror(errno));
        return std::nullopt;
    }
    std::string text;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) SetError(error, "not a regular file");
    // A file already longer than the cap is refused unread; one that grows is caught below.
    if (ok && size_t(st.st_size) > maxBytes) {
        SetError(error, "longer than " + std::to_string(maxBytes) + " bytes");
        ok = false;
    }
    // Read straight into a text sized from the file's length, one byte more so that the end
    // is seen without growing it; a file that grows meanwhile is read on up to the cap.
    if (ok) text.reserve(size_t(st.st_size) + 1);
    constexpr size_t kChunk = size_t(1) << 20;
    while (ok) {
        const size_t at = text.size();
        const size_t room = text.capacity() > at ? text.capacity() - at : kChunk;
        const size_t want = std::min({kChunk, room, maxBytes - at + 1});
        text.resize(at + want);
        const ssize_t n = ::read(fd, text.data() + at, want);
        text.resize(at + (n > 0 ? size_t(n) : 0));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, std::strerror(errno));
            ok = false;
        } else if (text.size() > maxBytes) {
            SetError(error, "longer than " + std::to_string(maxBytes) + " bytes");
            ok = false;
        }
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return text;
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string* error) {
    // Counted on past any number of earlier ones: no name is ever the last one free.
    for (unsigned long long n = 1;; ++n) {
        fs::path aside = file;
        aside += n == 1 ? ".bad" : ".bad." + std::to_string(n);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno != EEXIST) {
            SetError(error, std::strerror(errno));
            return std::nullopt;
        }
    }
}

FolderLock::FolderLock(const fs::path& folder, std::chrono::milliseconds wait) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        why_ = std::strerror(errno);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            state_ = State::Unsupported;
            why_ = std::strerror(errno);
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            state_ = State::Busy;
            why_ = "another program held it for " + std::to_string(wait.count()) + " ms";
            return;
        }
        ::usleep(5000);
    }
    state_ = State::Held;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace Files

}  // namespace platform
