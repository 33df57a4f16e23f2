#include "platform/files/BackgroundSave.h"

#include <exception>
#include <utility>

#include "platform/core/Errors.h"

namespace platform {

BackgroundSave::~BackgroundSave() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BackgroundSave::Save(std::string what, std::function<bool()> write) {
    {
        std::lock_guard lock(mutex_);
        newest_ = what;
        const bool known = waiting_ ? waiting_->what == what : writing_ ? writing_ == what : held_ == what;
        if (known) return;
        // Started before the job is left for it: a thread that cannot start throws here,
        // and no job waits for good for a thread that never came. Joined as the saver goes,
        // once it has written what was asked (platform/core/Threads.h).
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        waiting_ = Job{std::move(what), std::move(write)};
    }
    changed_.notify_all();
}

bool BackgroundSave::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
    return !newest_ || held_ == newest_;
}

void BackgroundSave::Holds(std::optional<std::string> what) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
    held_ = std::move(what);
    newest_.reset();
}

void BackgroundSave::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || ending_; });
        if (!waiting_) return;  // ending, with nothing left to write
        Job job = std::move(*waiting_);
        waiting_.reset();
        writing_ = job.what;
        lock.unlock();
        bool written = false;
        try {
            written = job.write();
        } catch (const std::exception& e) {
            Report(std::string("saving: ") + e.what());
        } catch (...) {
            Report("saving: an unknown error");
        }
        lock.lock();
        // After a failure the file may hold the old content or, moved aside, none.
        held_ = written ? std::optional(std::move(job.what)) : std::nullopt;
        writing_.reset();
        changed_.notify_all();
    }
}

}  // namespace platform
