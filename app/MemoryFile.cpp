#include "app/MemoryFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/files/Files.h"
#include "platform/files/Json.h"

namespace shell::memoryfile {

namespace fs = std::filesystem;

namespace {

// Twenty colours take under 500 bytes.
constexpr size_t kMaxFileBytes = size_t(1) << 20;
// A save holds the folder for a few milliseconds; one held longer is another's that hangs.
constexpr std::chrono::milliseconds kLockWait{2000};

Reading Faulty(Reading r, std::string why) {
    r.state = Reading::State::Faulty;
    r.problems.push_back(std::move(why));
    return r;
}

Reading NotAFile() {
    Reading r;
    r.state = Reading::State::NotAFile;
    r.problems.push_back("cannot be read: not a regular file");
    return r;
}

std::string Why() { return std::strerror(errno); }

}  // namespace

std::string Key(int i) { return "MColor" + std::to_string(i); }

std::string Text(const Colours& colours) {
    platform::JSONObject json;
    for (int i = 0; i < kCount; ++i) json.SetString(Key(i), platform::ColorToText(colours[size_t(i)]));
    return json.ToString();
}

Reading Read(const fs::path& file) {
    Reading r;
    struct stat at {};
    if (::lstat(file.c_str(), &at) != 0) {
        if (errno == ENOENT) return r;
        return Faulty(std::move(r), "cannot be looked at: " + Why());
    }
    if (S_ISLNK(at.st_mode)) {
        struct stat target {};
        if (::stat(file.c_str(), &target) != 0) {
            if (errno == ENOENT) return r;  // a link to nothing yet: a save writes through it
            return Faulty(std::move(r), "cannot be looked at: " + Why());
        }
        if (!S_ISREG(target.st_mode)) return NotAFile();
        // Another user's file behind a link is not read, and never written.
        if (target.st_uid != ::geteuid()) return Faulty(std::move(r), "a link to a file of another user, not read");
    } else if (!S_ISREG(at.st_mode)) {
        return NotAFile();
    }
    std::string error;
    auto text = platform::Files::ReadText(file, &error, kMaxFileBytes);
    if (!text) return Faulty(std::move(r), "cannot be read: " + error);
    platform::JSONObject json;
    try {
        json = platform::JSONObject::Parse(*text);
    } catch (const platform::JSONException& e) {
        return Faulty(std::move(r), std::string("not valid: ") + e.what());
    }
    r.text = std::move(*text);
    // Each member stands alone: a bad one leaves the others. A swatch holds only opaque
    // colours, and the file only what a swatch held: a member with an alpha byte is none that
    // was written here, and no pick could give its colour back.
    for (int i = 0; i < kCount; ++i) {
        platform::Color c;
        try {
            if (platform::ColorFromText(json.StringValue(Key(i)), c) && c.Alpha() == 0)
                r.members[size_t(i)] = c;
            else
                r.problems.push_back(Key(i) + " is not a colour");
        } catch (const std::exception& e) {
            r.problems.push_back(e.what());
        }
    }
    r.state = r.problems.empty() ? Reading::State::Whole : Reading::State::Faulty;
    return r;
}

bool Merger::Save(const fs::path& file, const Changes& ours) {
    const fs::path folder = file.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        platform::Report("cannot create " + folder.string() + ": " + ec.message());
        return false;
    }
    using Lock = platform::Files::FolderLock;
    const Lock lock(folder, kLockWait);
    if (lock.Taken() == Lock::State::Unsupported) {
        // Nothing can be held there: the merge still keeps what the others saved before.
        if (!std::exchange(saidUnlocked_, true))
            platform::Report("cannot lock " + folder.string() + " (" + lock.Why() + "): saving without it");
    } else if (lock.Taken() != Lock::State::Held) {
        platform::Report("cannot write " + file.string() + ": its folder cannot be locked: " + lock.Why());
        return false;
    }
    const Reading there = Read(file);
    const bool whole = there.state == Reading::State::Whole;
    Colours merged = ours.colours;
    if (whole)
        for (size_t i = 0; i < merged.size(); ++i)
            if (ours.stamps[i] == written_[i]) merged[i] = *there.members[i];
    if (there.state == Reading::State::Faulty) {
        std::string error;
        const auto aside = platform::Files::MoveAside(file, &error);
        if (!aside) {
            platform::Report("cannot move " + file.string() + " aside (" + error + "): memory colours not saved");
            return false;
        }
        platform::Report(file.string() + ": " + there.problems.front() + ": kept as " + aside->string());
    }
    const std::string text = Text(merged);
    std::string error;
    if (!(whole && text == there.text) && !platform::Files::WriteAtomically(file, text, &error)) {
        platform::Report("cannot write " + file.string() + ": " + error);
        return false;
    }
    written_ = ours.stamps;
    return true;
}

}  // namespace shell::memoryfile
