/*
 * Checks what the programs lean on at run time: window look, the About panel, reading, writing and
 * setting aside files, the data folder, and the choice of display key and plugin. Many tests are
 * tables whose loop prints the row's label on failure. Those that write files work in their own
 * folder below the temporary directory and remove it at the end. The environment is varied in two
 * ways: Environment changes the process's real variables for one case and restores them, while
 * EnvOf gives a function a map to read from and leaves the process alone.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QMessageBox>

#include <pwd.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/application/Application.h"
#include "platform/desktop/DisplayKey.h"
#include "platform/files/Files.h"
#include "platform/graphics/Fonts_p.h"
#include "platform/window/RadioButton.h"
#include "platform/window/Window.h"
#include "tests/support/TestWindow.h"

using namespace platform;
namespace fs = std::filesystem;

TEST(WindowLookTest, TranslucentWindowReportsNotOpaqueAndItsColour) {
    Window w;
    EXPECT_TRUE(w.Opaque());
    // An alpha of 204 out of 255 is 80 percent; this is what makes the window report itself as not
    // opaque.
    const Color grey = Color::RGB(128, 128, 128, 204);
    w.SetTranslucentBackground(grey);
    EXPECT_FALSE(w.Opaque());
    EXPECT_EQ(w.BackgroundColor(), grey);
}

TEST(WindowLookTest, ControlSizeGivesARadioButtonTheSystemFontOfThatSize) {
    Window w;
    RadioButton rb(0);
    w.Add("RB", rb);
    w.Open();
    // The loop below uses the widget directly, so a missing one has to stop the test here.
    ASSERT_NE(rb.Widget(), nullptr);
    const struct {
        ControlSize size;
        int pixels;
    } cases[] = {{ControlSize::Small, 11}, {ControlSize::Mini, 11}, {ControlSize::Regular, 13}};
    // The sizes are set on an open window, so the font must change on the existing widget. Small
    // and Mini share 11 pixels, and Regular then has to bring it up to 13.
    for (const auto& c : cases) {
        rb.SetControlSize(c.size);
        EXPECT_EQ(rb.Widget()->font(), ToQFont({.size = c.pixels})) << c.pixels;
    }
}

TEST(AboutTest, ShowsThePanelWithTheVersion) {
    testing_support::FreshWindow();
    EXPECT_TRUE(shell::startup::TheApp().HandleMenu("About"));
    // HandleMenu returns only a bool, so the panel is looked up by object name among all top-level
    // widgets. The visibility test passes over a closed panel that may still exist. Finding it
    // visible also shows that HandleMenu returned without waiting for the user to dismiss it.
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "AboutPanel" && w->isVisible()) box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->text().indexOf("3.0.0"), -1);
    // Closed here so that the panel does not stay open during later tests.
    box->close();
}

TEST(FilesTest, LaunchOfAMissingProgramIsReportedNotFatal) {
    // Capturing starts before the call and ends with GetCapturedStderr, which also gives standard
    // error back. The checks between them do not return early, so the pair stays matched.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Files::Launch("/nonexistent/Nothing.app"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Nothing.app"), std::string::npos);
}

TEST(FilesTest, AtomicWriteReplacesTheWholeFile) {
    const fs::path dir = fs::temp_directory_path() / "tw-atomic-test";
    fs::create_directories(dir);
    const fs::path f = dir / "a.json";
    // A first file gets the umask's permissions, and the umask stays as it was.
    const mode_t was = ::umask(027);
    // A new file's usual 0666 without the bits of umask 027 gives 0640: the group loses writing,
    // others lose everything.
    ASSERT_TRUE(Files::WriteAtomically(f, std::string(1000, 'x')));
    EXPECT_EQ(fs::status(f).permissions(), fs::perms(0640));
    // The umask can be read only by setting it, so this one call restores the old value and
    // returns the one in force, which must still be 027.
    EXPECT_EQ(::umask(was), mode_t(027));
    // Two bytes over a thousand: anything left of the longer content would show in the read that
    // follows.
    ASSERT_TRUE(Files::WriteAtomically(f, "{}"));
    EXPECT_EQ(*Files::ReadText(f), "{}");
    std::string error;
    // The parent folder does not exist. The write fails and fills the error text; it does not
    // create the folder.
    EXPECT_FALSE(Files::WriteAtomically(dir / "missing" / "b.json", "{}", &error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(dir);
}

// A file is read whole, byte for byte, up to the cap and across several reads; one byte
// past the cap is refused.
TEST(FilesTest, ATextIsReadWholeUpToItsCap) {
    const fs::path dir = fs::temp_directory_path() / "tw-readtext-test";
    fs::create_directories(dir);
    // Comes to 2097159 bytes. The odd 7 puts the cap inside a block, so the two boundary rows test
    // the exact byte and not a rounded size.
    constexpr size_t kCap = (size_t(1) << 21) + 7;  // past one read
    const struct {
        const char* what;
        size_t size;
        bool read;
    } cases[] = {
        {"an empty file", 0, true},
        {"a short file", 5, true},
        {"longer than one read", (size_t(1) << 20) + 3, true},
        {"at the cap", kCap, true},
        {"one byte past the cap", kCap + 1, false},
    };
    for (const auto& c : cases) {
        std::string content(c.size, '\0');
        // The letters repeat every 26 bytes, which does not divide a power of two. A lost or
        // repeated block of 2^20 bytes would shift what follows by 22 letters and fail the
        // comparison, where a constant fill would hide it if the length came out right.
        for (size_t i = 0; i < c.size; ++i) content[i] = char('a' + i % 26);
        const fs::path f = dir / "text";
        ASSERT_TRUE(Files::WriteAtomically(f, content));
        std::string error;
        // Over the cap the result is empty and not a shortened text, with the reason in error. An
        // empty file is different: it gives a value that holds no bytes.
        const auto text = Files::ReadText(f, &error, kCap);
        EXPECT_EQ(text.has_value(), c.read) << c.what;
        // Compared inside EXPECT_TRUE so that a failure prints the size and not megabytes of text.
        if (text)
            EXPECT_TRUE(*text == content) << c.what << ": " << text->size() << " bytes";
        else
            EXPECT_NE(error.find("longer than"), std::string::npos) << c.what << ": " << error;
    }
    fs::remove_all(dir);
}

TEST(FilesTest, TheFolderForAnEmptyPathHoldsTheApplicationFolder) {
    const fs::path exe = Files::ExecutableFile();
    // The first parent_path drops the program's file name, the other three go up one folder each:
    // /a/b/c/d/prog gives /a.
    EXPECT_EQ(Files::FolderForEmptyPath(), exe.parent_path().parent_path().parent_path().parent_path());
    EXPECT_TRUE(fs::exists(Files::FolderForEmptyPath() / "Tintwell.app"));
}

namespace {

// Sets variables (nothing: unset) for one case and puts them back as they were.
class Environment {
public:
    // The old value is copied before Set runs, since changing the environment may invalidate the
    // pointer from getenv. A variable that was unset is saved as nullopt, which keeps it apart
    // from one set to an empty string, so the destructor can remove it again.
    explicit Environment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            const char* was = std::getenv(name.c_str());
            saved_[name] = was ? std::optional<std::string>(was) : std::nullopt;
            Set(name, value);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) Set(name, value);
    }

private:
    // The final 1 makes setenv overwrite a value that is already there; without it, neither the
    // case's value nor the saved one would replace an existing variable.
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

// A variable reader over a table's variables.
auto EnvOf(const std::map<std::string, std::string>& vars) {
    // Holds the map by reference and returns pointers into its strings, so the map must outlive
    // the reader and stay unchanged while it is in use. Like getenv it gives null for an absent
    // name, but a valid pointer for a variable set to an empty string.
    return [&vars](const char* name) -> const char* {
        const auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

// Looks up the effective user and does not consult HOME. The result is copied into a string
// because the entry lies in storage that a later lookup may overwrite; without an entry it is
// empty.
std::string PasswdHome() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? entry->pw_dir : "";
}

}  // namespace

// The base-directory rules: an absolute XDG_DATA_HOME, its bytes as they are, else
// ~/.local/share, the home taken from the passwd entry when HOME is unset.
TEST(FilesTest, TheApplicationDataFolderFollowsTheBaseDirectoryRules) {
    const std::string passwdShare = fs::path(PasswdHome()) / ".local" / "share";
    const struct {
        const char* what;
        std::optional<std::string> dataHome, home;
        std::string folder;
    } cases[] = {
        {"an absolute data home", "/srv/me/data", "/home/me", "/srv/me/data"},
        {"a relative data home is ignored", "data", "/home/me", "/home/me/.local/share"},
        {"a data home of a dot and more", "./data", "/home/me", "/home/me/.local/share"},
        {"an empty data home", "", "/home/me", "/home/me/.local/share"},
        {"no data home", std::nullopt, "/home/me", "/home/me/.local/share"},
        {"a data home that is no UTF-8 keeps its bytes", "/srv/caf\xe9", "/home/me", "/srv/caf\xe9"},
        {"another one of the same length is another folder", "/srv/caf\xe8", "/home/me", "/srv/caf\xe8"},
        {"a home that is no UTF-8 keeps its bytes", std::nullopt, "/home/\xff", "/home/\xff/.local/share"},
        {"no data home and no home: the passwd entry's", std::nullopt, std::nullopt, passwdShare},
        {"a relative data home and no home", "data", std::nullopt, passwdShare},
    };
    // With an empty home, passwdShare would be the relative path .local/share and the last two
    // rows would expect the wrong thing.
    ASSERT_FALSE(PasswdHome().empty());
    for (const auto& c : cases) {
        // The object needs its name: an unnamed temporary would restore the variables before the
        // next line reads them. It goes out of scope at the end of each pass, so every row starts
        // from the original environment.
        Environment env({{"XDG_DATA_HOME", c.dataHome}, {"HOME", c.home}});
        // Compares the raw bytes of the path. The rows ending in \xe9 and \xe8 are both invalid
        // UTF-8, and a detour through decoded text could turn them into the same folder.
        EXPECT_EQ(Files::ApplicationDataFolder().native(), c.folder) << c.what;
    }
}

// A file set aside takes the first free name, however many earlier ones there are, and
// every earlier one stays as it was.
TEST(FilesTest, AFileSetAsideNeverRunsOutOfNamesAndNoEarlierOneIsTouched) {
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("tw-aside-" + std::to_string(::getpid()));
    // The first suffix carries no number: names(1, 3) gives .bad, .bad.2 and .bad.3.
    const auto names = [](int from, int to) {
        std::vector<std::string> out;
        for (int n = from; n <= to; ++n) out.push_back(n == 1 ? ".bad" : ".bad." + std::to_string(n));
        return out;
    };
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        const char* what;
        std::vector<std::string> earlier;
        std::string name;
    } cases[] = {
        {"none yet", {}, ".bad"},
        {"one", {".bad"}, ".bad.2"},
        {"a gap", {".bad", ".bad.3"}, ".bad.2"},
        {".bad to .bad.9", names(1, 9), ".bad.10"},
        {"forty", names(1, 40), ".bad.41"},
        {"forty, and one of another name", join(names(1, 40), {".bad.x"}), ".bad.41"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each row, or the files of the row before would take up names and change the
        // first free one.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path file = dir / "Tintwell.json";
        // The += adds the suffix to the file name itself, giving Tintwell.json.bad, where / would
        // make a path below the file. Each file holds its own suffix, so an overwritten or swapped
        // one shows later. The temporary stream closes at the end of the statement, so the content
        // is written before MoveAside runs.
        for (const auto& name : c.earlier) std::ofstream(fs::path(file) += name) << "kept " << name;
        std::ofstream(file) << "{,}";
        std::string error;
        const auto aside = Files::MoveAside(file, &error);
        ASSERT_TRUE(aside) << error;
        // The lowest free number wins, not the one after the highest: with .bad and .bad.3 present
        // the file becomes .bad.2. An unrelated .bad.x does not count.
        EXPECT_EQ(*aside, fs::path(file) += c.name);
        EXPECT_FALSE(fs::exists(file));
        std::ifstream moved(*aside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), "{,}");
        for (const auto& name : c.earlier) {
            std::ifstream kept(fs::path(file) += name);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept " + name) << name;
        }
    }
    fs::remove_all(dir);
}

// One copy runs per user and display: the key names the display's server, one way however
// it is written, in a form that may stand in a file name.
TEST(RuntimeStartTest, TheDisplayKeyNamesTheServerOnceHoweverItIsWritten) {
    // For X the screen number and a "unix" host are dropped, so :0, :0.1 and unix:0 share one key,
    // while another host stays in it. Wayland ignores DISPLAY and falls back to wayland-0.
    // Characters unfit for a file name are percent-escaped: a slash becomes %2F, a space %20,
    // while the colon stays.
    const struct {
        const char* plugin;
        std::map<std::string, std::string> env;
        const char* key;
    } cases[] = {
        {"xcb", {{"DISPLAY", ":0"}}, "xcb-:0"},
        {"xcb", {{"DISPLAY", ":0.0"}}, "xcb-:0"},
        {"xcb", {{"DISPLAY", ":0.1"}}, "xcb-:0"},
        {"xcb", {{"DISPLAY", "unix:0"}}, "xcb-:0"},
        {"xcb", {{"DISPLAY", ":12"}}, "xcb-:12"},
        {"xcb", {{"DISPLAY", "studio:3.0"}}, "xcb-studio:3"},
        {"xcb", {{"DISPLAY", "/tmp/launch/x:0"}}, "xcb-%2Ftmp%2Flaunch%2Fx:0"},
        {"wayland", {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":0"}}, "wayland-wayland-1"},
        {"wayland", {}, "wayland-wayland-0"},
        {"wayland", {{"WAYLAND_DISPLAY", "/run/w 1"}}, "wayland-%2Frun%2Fw%201"},
        {"offscreen", {{"DISPLAY", ":0"}}, "offscreen"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detail::DisplayKey(c.plugin, EnvOf(c.env)), c.key) << c.plugin << " " << testing::PrintToString(c.env);
    }
    // Without arguments the key is that of the running process, so this line holds only when the
    // tests run on Qt's offscreen plugin.
    EXPECT_EQ(DisplayKey(), "offscreen");
}

// The display plugin linked ahead is the one Qt then loads, or none when Qt may choose another.
TEST(RuntimeStartTest, TheDisplayPluginIsLinkedAheadOnlyWhenQtSurelyTakesIt) {
    // The answer is xcb when QT_QPA_PLATFORM names it alone, with or without options after a
    // colon, or when that is unset and DISPLAY is not empty. A sign of Wayland, a list of several
    // plugins or an extra plugin path leaves the choice open, and then no plugin is named.
    const struct {
        const char* what;
        std::map<std::string, std::string> env;
        const char* plugin;
    } cases[] = {
        {"an X display", {{"DISPLAY", ":0"}}, "xcb"},
        {"X asked for", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":0"}}, "xcb"},
        {"X asked for, with an option", {{"QT_QPA_PLATFORM", "xcb:nograb"}}, "xcb"},
        {"offscreen asked for", {{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":0"}}, ""},
        {"Wayland or X asked for", {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, ""},
        {"a Wayland display beside X", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, ""},
        {"a Wayland session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "wayland"}}, ""},
        {"an X session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, "xcb"},
        {"no display", {}, ""},
        {"an empty display", {{"DISPLAY", ""}}, ""},
        {"plugins looked for elsewhere too", {{"DISPLAY", ":0"}, {"QT_PLUGIN_PATH", "/opt/plugins"}}, ""},
        {"display plugins looked for elsewhere", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM_PLUGIN_PATH", "/opt/p"}}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detail::DisplayPluginAtStart(EnvOf(c.env)), c.plugin) << c.what;
    }
}

// The runtime every program starts (Tintwell and Guidebrows): a report written to a
// standard error whose reader has gone fails, and the program goes on.
TEST(RuntimeStartTest, AWriteToAPipeNoOneReadsFailsInsteadOfEndingTheProgram) {
    // With the read end closed first, the write has no reader. The system's default answer is the
    // SIGPIPE signal, which ends the process, so reaching the checks at all depends on that signal
    // no longer having its default effect here.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[0]);
    // Cleared so that the EPIPE checked below can come only from this write.
    errno = 0;
    EXPECT_EQ(::write(fds[1], "x\n", 2), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(fds[1]);
}
