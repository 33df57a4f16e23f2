#pragma once
// The program's files and folders, reading and writing files safely, and launching other
// programs.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

namespace Files {
std::filesystem::path ExecutableFile();
// Tests and benchmarks live outside the application folder: they name the program file
// they stand for, and every folder of the program is then found from it.
void SetProgramFile(const std::filesystem::path& file);
// The user's application-data folder: $XDG_DATA_HOME when it is an absolute path, else
// ~/.local/share, with the passwd entry's home where HOME is unset; empty when there is none.
std::filesystem::path ApplicationDataFolder();
// The folder that holds the running program's ".app" folder.
std::filesystem::path FolderForEmptyPath();
// "X.app" runs X.app/Contents/bin/X; other files open with the desktop's handler.
// Returns false, with the reason on stderr, when nothing could be started.
bool Launch(const std::filesystem::path& item, bool activate = true);
// Test use: the process the last successful Launch started; 0 before any.
long long LastLaunchedProcess();
// Replaces the file in one step: written to a temporary file beside it, "<name>.saving.XXXXXX",
// that takes its place once every write, the flush to disk and the close succeeded; on any
// failure the old file stays as it was and the temporary file goes. Such files that an earlier
// save left behind are removed first. Writes only where the path, or the target of a link
// there, is a regular file or does not exist: a FIFO, a device or a folder is left as it is
// and the write fails, and so does a link to a file of another user. The file is judged as it
// stands in its folder, and the one replaced is the one judged: one put there meanwhile is
// left as it is and the write fails. The new file keeps the old one's permissions, readable
// and writable by its owner.
bool WriteAtomically(const std::filesystem::path& file, const std::string& content,
                     std::string* error = nullptr);
// The whole text of a regular file (or of a link's regular target) of at most maxBytes.
// Never waits: a FIFO, a device or a folder is refused unread, and so is a longer file.
std::optional<std::string> ReadText(const std::filesystem::path& file, std::string* error = nullptr,
                                    size_t maxBytes = size_t(1) << 20);
// Renames the file (a link itself, not its target) to the first free name of file.bad,
// file.bad.2, file.bad.3 and on, never over an existing one; the new path, or nothing.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string* error = nullptr);

// Held while a save reads and replaces the files of a folder, so that programs saving there at
// once take turns. The folder itself is locked: no file is made for it, and the kernel lets
// the lock go with the process.
class FolderLock {
public:
    enum class State {
        Held,
        Busy,         // another held it for the whole wait
        Unsupported,  // the folder's file system takes no lock: nothing can be held there
        Failed,       // the folder could not be opened
    };
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    State Taken() const { return state_; }
    // Why it is not held.
    const std::string& Why() const { return why_; }

private:
    int fd_ = -1;
    State state_ = State::Failed;
    std::string why_;
};
}  // namespace Files

}  // namespace platform
