// Replacing a file in one step, and only a file that may be replaced: the folder is reached by
// its descriptor once the path is resolved, the file there is judged as it stands, and what the
// rename put aside is checked to be the file judged.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/files/Files.h"

namespace fs = std::filesystem;

namespace platform::Files {

namespace {

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// The temporary file of a save sits beside its target as "<name>.saving.XXXXXX".
constexpr const char* kSavingInfix = ".saving.";
constexpr size_t kSuffix = 6;

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Temporary files that an earlier save left behind (killed before its rename): only
// regular files of ours with the save's name, and none that a save still holds locked.
void ClearLeftovers(int folder, const std::string& name) {
    const std::string prefix = name + kSavingInfix;
    DIR* dir = ::fdopendir(::dup(folder));
    if (!dir) return;
    while (const dirent* e = ::readdir(dir)) {
        const std::string entry = e->d_name;
        if (entry.size() != prefix.size() + kSuffix || entry.compare(0, prefix.size(), prefix) != 0) continue;
        const Fd fd(::openat(folder, entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0) continue;
        struct stat st {};
        if (::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder, entry.c_str(), 0);
    }
    ::closedir(dir);
}

// The process's umask, read without setting it: a save runs beside other threads, whose
// files made meanwhile would get none.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0) return mode_t(std::stoul(line.substr(6), nullptr, 8));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool WriteAll(int fd, const std::string& content) {
    const char* at = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += n;
        left -= size_t(n);
    }
    return true;
}

// A new temporary file in the folder, opened for writing; its name in `temp`.
int MakeTemporary(int folder, const std::string& name, std::string& temp) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int tries = 0; tries < 100; ++tries) {
        unsigned char random[kSuffix];
        if (::getrandom(random, sizeof random, 0) != ssize_t(sizeof random)) return -1;
        temp = name + kSavingInfix;
        for (const unsigned char r : random) temp += kLetters[r % (sizeof kLetters - 1)];
        const int fd = ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool Same(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Puts the written temporary file in the old one's place. With an old file, the two change
// places in one step, and the one put aside must be the one judged: an entry that took its
// place meanwhile is put back, and nothing is replaced. The temporary file goes whatever
// happens, unless what it holds is no longer ours.
bool Replace(int folder, const std::string& temp, const std::string& name, const struct stat* judged,
             const fs::path& file, std::string* error) {
    const char* t = temp.c_str();
    const char* n = name.c_str();
    const auto failed = [&](const std::string& why) {
        ::unlinkat(folder, t, 0);
        SetError(error, why);
        return false;
    };
    if (!judged) {
        if (::renameat2(folder, t, folder, n, RENAME_NOREPLACE) == 0) return true;
        if (errno == EEXIST) return failed(file.string() + " appeared while it was saved");
        if (errno != EINVAL) return failed(std::strerror(errno));
    } else if (::renameat2(folder, t, folder, n, RENAME_EXCHANGE) == 0) {
        struct stat aside {};
        const bool judgedAside = ::fstatat(folder, t, &aside, AT_SYMLINK_NOFOLLOW) == 0 && Same(aside, *judged);
        if (judgedAside) {
            ::unlinkat(folder, t, 0);
            return true;
        }
        if (::renameat2(folder, t, folder, n, RENAME_EXCHANGE) == 0)
            return failed(file.string() + " changed while it was saved: it was left as it is");
        SetError(error, file.string() + " changed while it was saved: what stood there is kept as " + temp);
        return false;
    } else if (errno != EINVAL) {
        return failed(std::strerror(errno));
    }
    // A file system that knows neither: a plain rename, over what was judged a moment ago.
    if (::renameat(folder, t, folder, n) == 0) return true;
    return failed(std::strerror(errno));
}

}  // namespace

bool WriteAtomically(const fs::path& file, const std::string& content, std::string* error) {
    // Through a link, the file it names is replaced and the link stays. The link is resolved
    // once; from then on the folder is reached by its descriptor.
    std::error_code ignored, ec;
    const bool link = fs::is_symlink(fs::symlink_status(file, ignored));
    const fs::path target = link ? fs::weakly_canonical(file, ec) : file;
    if (ec) {
        SetError(error, ec.message());
        return false;
    }
    const fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const Fd folder(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        SetError(error, std::strerror(errno));
        return false;
    }
    const std::string name = target.filename().string();
    struct stat old {};
    bool fresh = false;
    if (::fstatat(folder.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) {
            SetError(error, std::strerror(errno));
            return false;
        }
        fresh = true;
    } else if (S_ISLNK(old.st_mode)) {
        SetError(error, file.string() + " changed while it was saved");
        return false;
    } else if (!S_ISREG(old.st_mode)) {
        // A FIFO, a device or a folder is left as it is.
        SetError(error, file.string() + " is not a regular file");
        return false;
    } else if (link && old.st_uid != ::geteuid()) {
        SetError(error, file.string() + " is a link to a file of another user");
        return false;
    }
    ClearLeftovers(folder.get(), name);

    std::string temp;
    const int fd = MakeTemporary(folder.get(), name, temp);
    if (fd < 0) {
        SetError(error, std::strerror(errno));
        return false;
    }
    // Held while the file is written, so that a save running beside this one leaves it be.
    ::flock(fd, LOCK_EX);
    // The new file keeps the old one's permissions, and its owner may always read and write
    // it; a first one gets the umask's.
    const mode_t mode = fresh ? 0666 & ~CurrentUmask() : (old.st_mode & 07777) | S_IRUSR | S_IWUSR;
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlinkat(folder.get(), temp.c_str(), 0);
        SetError(error, std::strerror(failure));
        return false;
    }
    return Replace(folder.get(), temp, name, fresh ? nullptr : &old, file, error);
}

}  // namespace platform::Files
