#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <fstream>
#include <sstream>
#include <vector>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/files/Json.h"
#include "tests/app/PreferencesFixture.h"

using namespace preferences_test;


TEST_F(PreferencesTest, FirstSaveCreatesTheFolderAndOneCompactLineOfTwentyStrings) {
    app().SavePreferences();
    ASSERT_TRUE(fs::exists(file_));
    const std::string text = Slurp(file_);
    EXPECT_EQ(text.front(), '{');
    EXPECT_EQ(text.back(), '}');
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto json = platform::JSONObject::Parse(text);
    for (int i = 0; i < 20; ++i) {
        Color c;
        ASSERT_TRUE(platform::ColorFromText(json.StringValue("MColor" + std::to_string(i)), c)) << i;
        EXPECT_EQ(c, Color(0xFFFFFF)) << i;
    }
    EXPECT_NE(text.find("\"MColor7\":"), std::string::npos);
    EXPECT_EQ(text.find("MColor07"), std::string::npos);
    EXPECT_EQ(text.find("MColor20"), std::string::npos);
    // Index order, MColor0 to MColor19, not the sorted order of the keys.
    size_t at = 0;
    for (int i = 0; i < 20; ++i) {
        const size_t next = text.find("\"MColor" + std::to_string(i) + "\":");
        ASSERT_NE(next, std::string::npos) << i;
        EXPECT_GE(next, at) << "MColor" << i << " stands out of order in " << text;
        at = next;
    }
    // Nothing else is left in the folder: the file was written whole and renamed.
    int entries = 0;
    for (auto& e : fs::directory_iterator(file_.parent_path())) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
}

TEST_F(PreferencesTest, SaveReplacesAnyEarlierFileAndLoadGivesTheColoursBack) {
    Write(file_, std::string(5000, 'x'));
    w_->MRA(0).SetFillColor(Color(0xFF0000));
    w_->MRA(7).SetFillColor(Color(0x05A0FF));
    w_->MRA(19).SetFillColor(Color(0x000000));
    app().SavePreferences();
    EXPECT_LT(fs::file_size(file_), 1000u);

    MainWindow& again = FreshWindow();  // start-up reads the file back
    EXPECT_EQ(again.MRA(0).FillColor(), Color(0xFF0000));
    EXPECT_EQ(again.MRA(7).FillColor(), Color(0x05A0FF));
    EXPECT_EQ(again.MRA(19).FillColor(), Color(0x000000));
    EXPECT_EQ(again.MRA(1).FillColor(), Color(0xFFFFFF));
}

TEST_F(PreferencesTest, BadFilesOrMembersLeaveThoseSwatchesWhite) {
    std::string allButThree = "{";
    for (int i = 0; i < 20; ++i) {
        if (i) allButThree += ",";
        allButThree += "\"MColor" + std::to_string(i) + "\":\"" + (i == 3 ? "red" : "&h0000FF00") + "\"";
    }
    allButThree += "}";
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> green;  // the members that still load
    };
    std::vector<int> allButThreeGreen;
    for (int i = 0; i < 20; ++i)
        if (i != 3) allButThreeGreen.push_back(i);
    const Case cases[] = {
        {"not JSON", "MColor0", {}},
        {"truncated", "{\"MColor0\":\"&h0000FF00\"", {}},
        {"an array", "[1,2]", {}},
        {"members missing", "{\"MColor1\":\"&h0000FF00\"}", {1}},
        {"a number instead of a string", "{\"MColor0\":65280,\"MColor2\":\"&h0000FF00\"}", {2}},
        {"one malformed colour", allButThree, allButThreeGreen},
        {"colours with an alpha byte",
         "{\"MColor0\":\"&hFF00FF00\",\"MColor1\":\"&h8000FF00\",\"MColor2\":\"&h0000FF00\",\"MColor3\":\"&h0100FF00\"}",
         {2}},
    };
    for (const Case& c : cases) {
        Write(file_, c.text);
        MainWindow& w = FreshWindow();
        EXPECT_FALSE(app().LoadPreferences()) << c.what;
        for (int i = 0; i < 20; ++i) {
            const bool green = std::find(c.green.begin(), c.green.end(), i) != c.green.end();
            EXPECT_EQ(w.MRA(i).FillColor(), green ? Color(0x00FF00) : Color(0xFFFFFF)) << c.what << " " << i;
        }
    }
}

TEST_F(PreferencesTest, NoFileLeavesTheDesignWhite) {
    EXPECT_TRUE(app().LoadPreferences());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(w_->MRA(i).FillColor(), Color(0xFFFFFF));
}

TEST_F(PreferencesTest, ClosingTheWindowQuitsAndWritesTheColoursWhileTheSwatchesAreStillThere) {
    w_->MRA(5).SetFillColor(Color(0x00FF00));
    w_->Close();
    ASSERT_TRUE(fs::exists(file_));
    Color c;
    ASSERT_TRUE(platform::ColorFromText(platform::JSONObject::Parse(Slurp(file_)).StringValue("MColor5"), c));
    EXPECT_EQ(c, Color(0x00FF00));
    EXPECT_EQ(MainWindow::Current(), w_) << "the window stays readable until the application has closed";
}

namespace {

// What a bad file at the memory colours path is, and how it is made.
enum class Kind { Regular, Link, Special };

struct BadFile {
    const char* what;
    Kind kind;
    std::function<void(const fs::path& at, const fs::path& scratch)> make;
};

// A device node of our own in the scratch folder where we may make one, so that a fault
// can never touch the machine's own; else the machine's.
fs::path Device(const fs::path& scratch, const char* name, unsigned minor) {
    const fs::path own = scratch / name;
    if (::mknod(own.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0) return own;
    return fs::path("/dev") / name;
}

std::string Garbage() {
    std::string s;
    for (int i = 0; i < 512; ++i) s += char((i * 37 + 11) & 0xFF);
    return s;
}

const BadFile kBadFiles[] = {
    {"trailing comma", Kind::Regular,
     [](const fs::path& at, const fs::path&) { Write(at, "{\"MColor0\":\"&h0000FF00\",}"); }},
    {"binary garbage", Kind::Regular, [](const fs::path& at, const fs::path&) { Write(at, Garbage()); }},
    {"unreadable", Kind::Regular,
     [](const fs::path& at, const fs::path&) {
         Write(at, "{\"MColor0\":\"&h0000FF00\"}");
         fs::permissions(at, fs::perms::none);
     }},
    {"longer than 1 MB", Kind::Regular,
     [](const fs::path& at, const fs::path&) { Write(at, std::string(size_t(1) << 20, ' ') + "{}"); }},
    {"link to a file of the user's", Kind::Link,
     [](const fs::path& at, const fs::path& scratch) {
         Write(scratch / "notes.txt", "my own notes");
         fs::create_symlink(scratch / "notes.txt", at);
     }},
    {"valid JSON with a member that is no colour", Kind::Regular,
     [](const fs::path& at, const fs::path&) { Write(at, "{\"MColor0\":\"red\"}"); }},
    // Of a user the load does not run as: LoadAsAUser runs it as nobody when run as root.
    {"link to another user's valid file", Kind::Link,
     [](const fs::path& at, const fs::path& scratch) {
         Write(scratch / "theirs.json", AllTwenty("&h0000FF00"));
         if (::geteuid() != 0) {
             fs::create_symlink("/etc/passwd", at);  // root's
             return;
         }
         ASSERT_EQ(::chown((scratch / "theirs.json").c_str(), 65533, 65533), 0);
         fs::create_symlink(scratch / "theirs.json", at);
     }},
    {"FIFO", Kind::Special, [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    {"link to /dev/zero", Kind::Special,
     [](const fs::path& at, const fs::path& scratch) { fs::create_symlink(Device(scratch, "zero", 5), at); }},
    {"link to /dev/null", Kind::Special,
     [](const fs::path& at, const fs::path& scratch) { fs::create_symlink(Device(scratch, "null", 3), at); }},
};

// What stands at a path, without following a link: its type, a link's target, a file's text.
struct Snapshot {
    fs::file_type type = fs::file_type::none;
    fs::file_type targetType = fs::file_type::none;
    fs::path target;
    std::string text;
    bool operator==(const Snapshot&) const = default;
    friend void PrintTo(const Snapshot& s, std::ostream* os) {
        *os << "type " << int(s.type) << ", target " << s.target << " of type " << int(s.targetType)
            << ", text \"" << s.text.substr(0, 40) << "\"";
    }
};

Snapshot Look(const fs::path& p) {
    Snapshot s;
    std::error_code ec;
    s.type = fs::symlink_status(p, ec).type();
    s.targetType = fs::status(p, ec).type();
    if (s.type == fs::file_type::symlink) s.target = fs::read_symlink(p, ec);
    if (s.targetType == fs::file_type::regular) s.text = Slurp(p);
    return s;
}

rlim_t AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * rlim_t(::sysconf(_SC_PAGESIZE));
}

// Runs a load or a save as a user who may not read a file of mode 000 nor write in a
// read-only folder (root may do both): as nobody when the tests run as root.
bool AsAUser(const std::function<bool()>& step) {
    if (::geteuid() != 0) return step();
    EXPECT_EQ(::seteuid(65534), 0);
    const bool done = step();
    EXPECT_EQ(::seteuid(0), 0);
    return done;
}

bool LoadAsAUser(App& app) {
    return AsAUser([&app] { return app.LoadPreferences(); });
}

// Opens a FIFO for writing after a while, so that a reader stuck in open() would go on.
struct FifoWriterLater {
    explicit FifoWriterLater(fs::path fifo)
        : thread([fifo, this] {
              for (int i = 0; i < 30 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
              const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) ::close(fd);
          }) {}
    ~FifoWriterLater() {
        done = true;
        thread.join();
    }
    std::atomic<bool> done{false};
    std::thread thread;
};

}  // namespace

// A file that does not load is kept beside the new one, said so on stderr; a FIFO, a device
// or a link to one is neither read (nothing blocks or grows) nor written.
TEST_F(PreferencesTest, ABadFileIsReadBoundedAndKeptOrLeftAloneNeverOverwritten) {
    const fs::path scratch = file_.parent_path().parent_path() / "scratch";
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.what);
        fs::remove_all(file_.parent_path());
        fs::remove_all(scratch);
        fs::create_directories(file_.parent_path());
        fs::create_directories(scratch);
        MainWindow& w = FreshWindow();
        bad.make(file_, scratch);
        const Snapshot before = Look(file_);

        std::optional<FifoWriterLater> writer;
        if (before.type == fs::file_type::fifo) writer.emplace(file_);
        // An endless read fails within a gigabyte more instead of eating the machine.
        rlimit was{};
        ::getrlimit(RLIMIT_AS, &was);
        rlimit capped = was;
        capped.rlim_cur = std::min<rlim_t>(was.rlim_cur, AddressSpaceInUse() + (rlim_t(1) << 30));
        ::setrlimit(RLIMIT_AS, &capped);
        testing::internal::CaptureStderr();
        const auto start = std::chrono::steady_clock::now();
        const bool loaded = LoadAsAUser(shell::startup::TheApp());
        const auto took = std::chrono::steady_clock::now() - start;
        const std::string loadErr = testing::internal::GetCapturedStderr();
        ::setrlimit(RLIMIT_AS, &was);
        writer.reset();
        EXPECT_FALSE(loaded);
        EXPECT_LT(took, std::chrono::milliseconds(500)) << "the load waited on the file";
        EXPECT_NE(loadErr.find(file_.string()), std::string::npos) << loadErr;
        for (int i = 0; i < 20; ++i) EXPECT_EQ(w.MRA(i).FillColor(), Color(0xFFFFFF)) << i;

        w.MRA(4).SetFillColor(Color(0x00FF00));
        testing::internal::CaptureStderr();
        app().SavePreferences();
        app().SavePreferences();  // a second save moves nothing more aside
        const std::string saveErr = testing::internal::GetCapturedStderr();
        const fs::path aside = fs::path(file_) += ".bad";
        if (bad.kind == Kind::Special) {
            EXPECT_EQ(Look(file_), before) << "left as it was";
            EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
            EXPECT_NE(saveErr.find("not a regular file"), std::string::npos) << saveErr;
            continue;
        }
        EXPECT_EQ(Look(aside), before) << "the old file is kept whole, a link as a link";
        EXPECT_NE(saveErr.find("kept as " + aside.string()), std::string::npos) << saveErr;
        EXPECT_EQ(saveErr.find(".bad.2"), std::string::npos) << saveErr;
        EXPECT_EQ(fs::symlink_status(file_).type(), fs::file_type::regular);
        Color c;
        ASSERT_TRUE(platform::ColorFromText(platform::JSONObject::Parse(Slurp(file_)).StringValue("MColor4"), c));
        EXPECT_EQ(c, Color(0x00FF00));
        if (bad.kind == Kind::Link) EXPECT_EQ(Slurp(before.target), before.text) << "the linked file is untouched";
    }
    fs::remove_all(scratch);
}

TEST_F(PreferencesTest, AnEarlierKeptFileIsNotOverwrittenByTheNextOne) {
    const fs::path aside = fs::path(file_) += ".bad";
    Write(aside, "kept last time");
    Write(file_, "{,}");
    MainWindow& w = FreshWindow();
    (void)w;
    app().SavePreferences();
    EXPECT_EQ(Slurp(aside), "kept last time");
    EXPECT_EQ(Slurp(fs::path(file_) += ".bad.2"), "{,}");
    EXPECT_NO_THROW(platform::JSONObject::Parse(Slurp(file_)));
}

namespace {

// A disk that fills up halfway through the colours: a file-size limit (SIGXFSZ ignored, so
// that the write fails instead of the program) of fewer bytes than twenty colours take and
// more than the line on stderr takes, which the test reads from a file.
struct FileSizeLimit {
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &was);
        rlimit none = was;
        none.rlim_cur = 256;
        ::setrlimit(RLIMIT_FSIZE, &none);
        oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &was);
        ::signal(SIGXFSZ, oldHandler);
    }
    rlimit was{};
    void (*oldHandler)(int) = nullptr;
};

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Whatever stops a save, the old file stays byte for byte, no temporary file is left and
// stderr names the file and the reason; a temporary file an earlier, killed save left
// behind goes with the next save, and files of the user's with a like name stay.
TEST_F(PreferencesTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    const std::string old = AllTwenty("&h00FF0000");
    struct Case {
        const char* what;
        std::function<bool(App&)> save;
        const char* reason;  // empty: the save succeeds
        std::vector<std::string> before;  // further files in the folder
    };
    const Case cases[] = {
        {"no space", [](App& a) { FileSizeLimit limit; return a.SavePreferences(); }, "File too large", {}},
        {"no permission",
         [this](App& a) {
             fs::permissions(file_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                      fs::perms::group_read | fs::perms::group_exec |
                                                      fs::perms::others_read | fs::perms::others_exec);
             const bool saved = AsAUser([&a] { return a.SavePreferences(); });
             fs::permissions(file_.parent_path(), fs::perms::owner_all, fs::perm_options::add);
             return saved;
         },
         "Permission denied", {}},
        {"a rename that fails",
         [](App& a) {
             RenameFault fault(EIO);
             return a.SavePreferences();
         },
         "Input/output error", {}},
        {"an earlier save killed before its rename", [](App& a) { return a.SavePreferences(); }, "",
         {"Tintwell.json.saving.Ab12Yz", "Tintwell.json.backup", "Tintwell.json.saving.mine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file_.parent_path());
        Write(file_, old);
        for (const auto& name : c.before) Write(file_.parent_path() / name, "earlier");
        MainWindow& w = FreshWindow();
        ASSERT_EQ(w.MRA(0).FillColor(), Color(0xFF0000)) << "the old file loads";
        w.MRA(2).SetFillColor(Color(0x0000FF));
        testing::internal::CaptureStderr();
        const bool saved = c.save(app());
        const std::string err = testing::internal::GetCapturedStderr();
        std::vector<std::string> after = Entries(file_.parent_path());
        if (*c.reason) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(Slurp(file_), old);
            EXPECT_EQ(after, std::vector<std::string>{"Tintwell.json"}) << "no temporary file is left";
            EXPECT_NE(err.find("cannot write " + file_.string() + ": " + c.reason), std::string::npos) << err;
            continue;
        }
        EXPECT_TRUE(saved) << err;
        EXPECT_NE(Slurp(file_).find("\"MColor2\":\"&h000000FF\""), std::string::npos) << Slurp(file_);
        const std::vector<std::string> kept = {"Tintwell.json", "Tintwell.json.backup", "Tintwell.json.saving.mine"};
        EXPECT_EQ(after, kept);
    }
}

namespace {

// A slow disk: while a test holds it, a flush waits (at most 3 s, so that a flush waited
// for on the window's thread shows as a failure instead of a hang). Every flush is counted.
struct Disk {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    int flushes = 0;
    int timedOut = 0;
};
Disk g_disk;

// Holds the disk for its lifetime, or until Release.
struct HeldDisk {
    HeldDisk() {
        std::lock_guard lock(g_disk.mutex);
        g_disk.held = true;
        g_disk.timedOut = 0;
    }
    ~HeldDisk() { Release(); }
    void Release() {
        {
            std::lock_guard lock(g_disk.mutex);
            g_disk.held = false;
        }
        g_disk.changed.notify_all();
    }
    // Waits until the disk has been asked for this many flushes in all.
    bool Flushing(int count) {
        std::unique_lock lock(g_disk.mutex);
        return g_disk.changed.wait_for(lock, std::chrono::seconds(5), [&] { return g_disk.flushes >= count; });
    }
    int TimedOut() {
        std::lock_guard lock(g_disk.mutex);
        return g_disk.timedOut;
    }
};

int Flushes() {
    std::lock_guard lock(g_disk.mutex);
    return g_disk.flushes;
}

}  // namespace

// Every save of the program flushes through here.
extern "C" int fsync(int fd) {
    {
        std::unique_lock lock(g_disk.mutex);
        ++g_disk.flushes;
        g_disk.changed.notify_all();
        if (!g_disk.changed.wait_for(lock, std::chrono::seconds(3), [] { return !g_disk.held; })) ++g_disk.timedOut;
    }
    return int(::syscall(SYS_fsync, fd));
}

// A store goes on while the disk flushes; stores made meanwhile are saved after it as one,
// the newest colours; a quit with nothing changed since writes nothing.
TEST_F(PreferencesTest, AStoreDoesNotWaitForTheDiskAndTheNewestColoursAreSavedNext) {
    const int before = Flushes();
    HeldDisk disk;
    w_->MRA(0).SetFillColor(Color(0xF5F5DC));
    w_->MemoryColorsChanged();
    EXPECT_TRUE(disk.Flushing(before + 1)) << "the store saved nothing";
    EXPECT_EQ(disk.TimedOut(), 0) << "the store waited for the disk";
    w_->MRA(1).SetFillColor(Color(0x000000));
    w_->MemoryColorsChanged();
    w_->MRA(2).SetFillColor(Color(0x0000FF));
    w_->MemoryColorsChanged();
    EXPECT_EQ(disk.TimedOut(), 0) << "a store waited for the disk";
    disk.Release();
    ASSERT_TRUE(app().FinishSaves());
    EXPECT_EQ(Flushes(), before + 2) << "the first store's save, then one of the newest colours";
    EXPECT_EQ(SavedColor(file_, 0), Color(0xF5F5DC));
    EXPECT_EQ(SavedColor(file_, 1), Color(0x000000));
    EXPECT_EQ(SavedColor(file_, 2), Color(0x0000FF));
    EXPECT_TRUE(app().SavePreferences());
    EXPECT_EQ(Flushes(), before + 2) << "the unchanged colours were written again";
}

// The quit waits for the save still running and ends with code 1 when the colours could
// not be written, saying why.
TEST_F(PreferencesTest, AQuitWaitsForTheSaveStillRunningAndFailsWithIt) {
    const struct {
        const char* what;
        bool fullDisk;
    } cases[] = {{"a slow disk", false}, {"a full disk", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file_.parent_path());
        MainWindow& w = FreshWindow();
        const int before = Flushes();
        std::optional<FileSizeLimit> limit;
        if (c.fullDisk) limit.emplace();
        testing::internal::CaptureStderr();
        {
            HeldDisk disk;
            w.MRA(3).SetFillColor(Color(0x00FF00));
            w.MemoryColorsChanged();
            if (!c.fullDisk) ASSERT_TRUE(disk.Flushing(before + 1));
            std::thread later([&disk] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                disk.Release();
            });
            w.Close();
            later.join();
            EXPECT_EQ(disk.TimedOut(), 0);
        }
        const std::string err = testing::internal::GetCapturedStderr();
        limit.reset();
        EXPECT_EQ(app().CloseFailed(), c.fullDisk) << err;
        if (c.fullDisk) {
            EXPECT_FALSE(fs::exists(file_));
            EXPECT_NE(err.find("cannot write " + file_.string() + ": File too large"), std::string::npos) << err;
        } else {
            EXPECT_EQ(SavedColor(file_, 3), Color(0x00FF00)) << "the quit did not wait for the save";
            EXPECT_EQ(Flushes(), before + 1);
        }
    }
}

// A quit writes the colours only where the file does not hold them: a file that did not
// load is set aside and a new one written also when no colour changed.
TEST_F(PreferencesTest, AQuitWritesOnlyWhatTheFileDoesNotHold) {
    const std::string green = AllTwenty("&h0000FF00");
    const struct {
        const char* what;
        std::optional<std::string> file;  // at start
        bool store;                       // a colour stored before the quit
        int flushes;                      // by the store and the quit together
        bool setAside;
    } cases[] = {
        {"no file yet", std::nullopt, false, 1, false},
        {"a file read back whole", green, false, 0, false},
        {"a file read back whole, then a store", green, true, 1, false},
        {"a file with one bad member", "{\"MColor0\":\"red\"}", false, 1, true},
        {"a file that is no JSON", "{,}", false, 1, true},
        {"a store, then a quit", std::nullopt, true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file_.parent_path());
        if (c.file) Write(file_, *c.file);
        MainWindow& w = FreshWindow();
        const int before = Flushes();
        testing::internal::CaptureStderr();
        if (c.store) {
            w.MRA(5).SetFillColor(Color(0x123456));
            w.MemoryColorsChanged();
        }
        w.Close();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(app().CloseFailed()) << err;
        EXPECT_EQ(Flushes() - before, c.flushes);
        EXPECT_EQ(fs::exists(fs::path(file_) += ".bad"), c.setAside) << err;
        if (c.store) EXPECT_EQ(SavedColor(file_, 5), Color(0x123456));
        if (c.file == green) EXPECT_EQ(SavedColor(file_, 0), Color(0x00FF00));
    }
}
