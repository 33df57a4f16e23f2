#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform::Files {

namespace {

std::optional<std::string> Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

std::string MegaBytes(std::size_t limit) { return std::to_string(limit / (1024 * 1024)) + " MB"; }

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t limit,
                                           std::string* error) {
    // Looked at before opening: opening a device or a pipe can block or have effects of its own.
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return Fail(error, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return Fail(error, "not a regular file");
    // O_NONBLOCK: should the path have become a pipe since, opening it does not wait.
    Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0) return Fail(error, std::strerror(errno));
    if (::fstat(in.fd, &st) != 0) return Fail(error, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return Fail(error, "not a regular file");
    if (std::size_t(st.st_size) > limit) return Fail(error, "larger than " + MegaBytes(limit));

    // The size may change while it is read: read one byte past the limit to notice.
    std::string content(std::size_t(st.st_size), '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == content.size()) content.resize(std::min(limit + 1, std::max<std::size_t>(4096, have * 2)));
        const ssize_t n = ::read(in.fd, content.data() + have, content.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(error, std::strerror(errno));
        if (n == 0) break;
        have += std::size_t(n);
        if (have > limit) return Fail(error, "larger than " + MegaBytes(limit));
    }
    content.resize(have);
    return content;
}

}  // namespace platform::Files
