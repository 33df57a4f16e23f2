// What a save may write over: never another user's file, whatever the path turned into while
// the program ran, and never a file its owner can no longer read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <optional>
#include <utility>

#include "tests/app/PreferencesFixture.h"

using namespace preferences_test;

std::atomic<int> RenameFault::g_error{0};
std::function<void()> RenameFault::g_before;

// Every save puts its file in place through here.
extern "C" int renameat2(int from, const char* old, int to, const char* now, unsigned flags) {
    if (std::strstr(old, ".saving.")) {
        if (const int error = RenameFault::g_error) {
            errno = error;
            return -1;
        }
        if (RenameFault::g_before) std::exchange(RenameFault::g_before, nullptr)();
    }
    return int(::syscall(SYS_renameat2, from, old, to, now, flags));
}

namespace {

// A file of another user, as a user who may not write it finds it: its text, owner and inode.
struct Theirs {
    std::string text;
    uid_t owner = 0;
    ino_t inode = 0;
    bool operator==(const Theirs&) const = default;
    friend void PrintTo(const Theirs& t, std::ostream* os) {
        *os << "owner " << t.owner << ", inode " << t.inode << ", \"" << t.text.substr(0, 30) << "\"";
    }
};

Theirs Look(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return {Slurp(p), st.st_uid, st.st_ino};
}

fs::path MakeTheirs(const fs::path& p) {
    Write(p, AllTwenty("&h00123456"));
    EXPECT_EQ(::chown(p.c_str(), 65533, 65533), 0);
    return p;
}

void Store(MainWindow& w, int i, Color c) {
    w.selectColor = c;
    testing_support::Press(w, w.MRA(i), {.command = true});
}

}  // namespace

// A link is judged at every save as at start, and the file written is the one judged: a link
// to another user's file, put there while the program runs or swapped in at the last moment,
// is never written, and stderr says so.
TEST_F(PreferencesTest, ALinkToAnotherUsersFileIsNeverWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to make a file of another user";
    const fs::path scratch = file_.parent_path().parent_path() / "scratch";
    using Plant = std::function<void(const fs::path& file, const fs::path& scratch)>;
    const struct {
        const char* what;
        Plant plant;  // after the start's load
        std::function<void()> beforeRename;
        const char* said;  // empty: our colours are written through the link
        bool setAside;
    } cases[] = {
        {"the file replaced by a link while the program runs",
         [](const fs::path& f, const fs::path& s) {
             fs::remove(f);
             fs::create_symlink(MakeTheirs(s / "theirs.json"), f);
         },
         nullptr, "a link to a file of another user", true},
        {"a link to the user's own file that becomes another user's just before the rename",
         [](const fs::path& f, const fs::path& s) {
             Write(s / "mine.json", AllTwenty("&h00FFFFFF"));
             fs::remove(f);
             fs::create_symlink(s / "mine.json", f);
         },
         [&] {
             MakeTheirs(scratch / "swap.json");
             fs::rename(scratch / "swap.json", scratch / "mine.json");
         },
         "changed while it was saved", false},
        {"a link to the user's own file",
         [](const fs::path& f, const fs::path& s) {
             Write(s / "mine.json", AllTwenty("&h00FFFFFF"));
             fs::remove(f);
             fs::create_symlink(s / "mine.json", f);
         },
         nullptr, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file_.parent_path());
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        Write(file_, AllTwenty("&h00FFFFFF"));
        MainWindow& w = FreshWindow();
        c.plant(file_, scratch);
        std::optional<RenameFault> fault;
        if (c.beforeRename) fault.emplace(c.beforeRename);
        testing::internal::CaptureStderr();
        Store(w, 3, Color(0x00FF00));
        const bool saved = app().FinishSaves();
        const std::string err = testing::internal::GetCapturedStderr();
        fault.reset();
        const fs::path target = scratch / (fs::exists(scratch / "theirs.json") ? "theirs.json" : "mine.json");
        if (!*c.said) {
            EXPECT_TRUE(saved) << err;
            EXPECT_TRUE(fs::is_symlink(file_));
            EXPECT_EQ(SavedColor(target, 3), Color(0x00FF00));
            continue;
        }
        EXPECT_EQ(Look(target).owner, 65533u);
        EXPECT_EQ(Slurp(target), AllTwenty("&h00123456")) << "another user's file was written";
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_EQ(saved, c.setAside) << err;
        if (c.setAside) {
            EXPECT_TRUE(fs::is_symlink(fs::path(file_) += ".bad")) << "the link is kept aside";
            EXPECT_FALSE(fs::is_symlink(file_));
            EXPECT_EQ(SavedColor(file_, 3), Color(0x00FF00)) << "the colours go to a file of the user's own";
        }
    }
    fs::remove_all(scratch);
}

// Whatever its mode became while the program ran, a save leaves the file readable and
// writable by its owner, its other permissions as they were.
TEST_F(PreferencesTest, ASaveLeavesTheFileReadableAndWritableByItsOwner) {
    const struct {
        mode_t before, after;
    } cases[] = {{0000, 0600}, {0200, 0600}, {0444, 0644}, {0640, 0640}, {0604, 0604}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.before);
        fs::remove_all(file_.parent_path());
        Write(file_, AllTwenty("&h00FFFFFF"));
        MainWindow& w = FreshWindow();
        ASSERT_EQ(::chmod(file_.c_str(), c.before), 0);
        Store(w, 1, Color(0x0000FF));
        ASSERT_TRUE(app().FinishSaves());
        struct stat st {};
        ASSERT_EQ(::stat(file_.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.after);
        EXPECT_EQ(SavedColor(file_, 1), Color(0x0000FF));
    }
}
