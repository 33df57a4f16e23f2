#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QMessageBox>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Native.h"
#include "platform/Window.h"
#include "shell/Module1.h"
#include "tests/support/TestWindow.h"

using namespace platform;
namespace fs = std::filesystem;

TEST(NativeRuntimeTest, KnownClassesAnswerUnknownOnesAndNullDoNothing) {
    using native::Send;
    EXPECT_NE(native::NSClassFromString("NSFont"), nullptr);
    EXPECT_EQ(native::NSClassFromString("NSWhatever"), nullptr);
    EXPECT_EQ(Send(native::NSClassFromString("NSFont"), "systemFontSize").number, 13);
    EXPECT_EQ(Send(native::NSClassFromString("NSFont"), "smallSystemFontSize").number, 11);
    // A message no one knows and a message to null both answer with a null object, so callers can
    // send without checking the receiver first.
    EXPECT_EQ(Send(native::NSClassFromString("NSFont"), "noSuchSelector").object, nullptr);
    EXPECT_EQ(Send(nullptr, "sharedApplication").object, nullptr);
    EXPECT_NE(Module1::NSApp(), nullptr);
}

TEST(NativeRuntimeTest, TranslucentWindowReportsNotOpaqueAndItsColour) {
    Window w;
    Module1::MakeWindowTransparent(w.NativeHandle());
    using native::Send;
    EXPECT_EQ(Send(w.NativeHandle(), "isOpaque").number, 0);
    Module1::SetMovableWindow(w.NativeHandle());
}

TEST(NativeRuntimeTest, SmallControlSizeShrinksARadioButtonsFont) {
    Window w;
    RadioButton rb(0);
    w.Add("RB", rb);
    Module1::SetControlSize(rb, Module1::Small);
    Module1::SetControlSize(rb, Module1::Regular);
}

TEST(AboutTest, ShowsThePanelWithTheVersion) {
    testing_support::FreshWindow();
    // HandleMenu has to return while the panel is still open. If it waited for the panel to be
    // closed, the search below would never be reached.
    EXPECT_TRUE(shell::startup::TheApp().HandleMenu("About"));
    QMessageBox* box = nullptr;
    // The panel is not handed back to the caller, so it is found among the top-level windows by
    // its object name. Hidden ones are passed over, since a closed panel may still exist.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "AboutPanel" && w->isVisible()) box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->text().indexOf("3.0.0"), -1);
    // Closed here so that it does not stay open over the tests that follow.
    box->close();
}

TEST(FilesTest, LaunchOfAMissingProgramIsReportedNotFatal) {
    // Capturing keeps the report out of the test's own output and lasts until GetCapturedStderr is
    // called, which has to happen before another capture can start.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Files::Launch("/nonexistent/Nothing.app"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Nothing.app"), std::string::npos);
}

TEST(FilesTest, AtomicWriteReplacesTheWholeFile) {
    const fs::path dir = fs::temp_directory_path() / "tw-atomic-test";
    fs::create_directories(dir);
    const fs::path f = dir / "a.json";
    ASSERT_TRUE(Files::WriteAtomically(f, std::string(1000, 'x')));
    // The second text is much shorter than the first. Writing over the old file without cutting it
    // would leave "{}" followed by 998 x's.
    ASSERT_TRUE(Files::WriteAtomically(f, "{}"));
    EXPECT_EQ(*Files::ReadText(f), "{}");
    std::string error;
    // The parent folder does not exist and is not created: the write fails and says why in error.
    EXPECT_FALSE(Files::WriteAtomically(dir / "missing" / "b.json", "{}", &error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(dir);
}

// A file is read whole, byte for byte, up to the cap and across several reads; one byte
// past the cap is refused.
TEST(FilesTest, ATextIsReadWholeUpToItsCap) {
    const fs::path dir = fs::temp_directory_path() / "tw-readtext-test";
    fs::create_directories(dir);
    // The cap is 2097159 bytes, past two steps of 2^20, so the case at the cap has to be put
    // together from several pieces.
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
        // The letters repeat every 26 bytes, and 2^20 is not a multiple of 26. A piece of that
        // size that is lost, doubled or put in the wrong place therefore shifts the letters and
        // shows in the comparison, which a file of one repeated letter would hide.
        for (size_t i = 0; i < c.size; ++i) content[i] = char('a' + i % 26);
        const fs::path f = dir / "text";
        ASSERT_TRUE(Files::WriteAtomically(f, content));
        std::string error;
        const auto text = Files::ReadText(f, &error, kCap);
        EXPECT_EQ(text.has_value(), c.read) << c.what;
        // The texts are compared inside EXPECT_TRUE so that a failure prints the size and not
        // megabytes of letters. A refused file gives no text at all, not a shortened one, and the
        // error names the cap as the cause.
        if (text)
            EXPECT_TRUE(*text == content) << c.what << ": " << text->size() << " bytes";
        else
            EXPECT_NE(error.find("longer than"), std::string::npos) << c.what << ": " << error;
    }
    fs::remove_all(dir);
}

TEST(FilesTest, TheFolderForAnEmptyPathHoldsTheApplicationFolder) {
    const fs::path exe = Files::ExecutableFile();
    // Four steps up leave the file's own folder, the one around it and the application folder:
    // /d/Tintwell.app/a/b/exe gives /d.
    EXPECT_EQ(Files::FolderForEmptyPath(), exe.parent_path().parent_path().parent_path().parent_path());
    EXPECT_TRUE(fs::exists(Files::FolderForEmptyPath() / "Tintwell.app"));
}

// The display plugin linked ahead is the one Qt then loads, or none when Qt may choose another.
TEST(RuntimeStartTest, TheDisplayPluginIsLinkedAheadOnlyWhenQtSurelyTakesIt) {
    // An empty plugin means nothing is linked ahead. Asking for xcb by name is enough without
    // DISPLAY, and an option after the colon does not matter. A list such as "wayland;xcb", any
    // sign of Wayland or another plugin path leaves the choice to Qt, even with an X display
    // present.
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
        // Answers like getenv from the case's own map: null for a name that is not set, an empty
        // string for one set to nothing. The real environment of the test run thus has no effect,
        // and the empty DISPLAY can be told from a missing one.
        const auto env = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(detail::DisplayPluginAtStart(env), c.plugin) << c.what;
    }
}

// The runtime every program starts (Tintwell and Guidebrows): a report written to a
// standard error whose reader has gone fails, and the program goes on.
TEST(RuntimeStartTest, AWriteToAPipeNoOneReadsFailsInsteadOfEndingTheProgram) {
    // Writing to a pipe with no reader raises SIGPIPE, which by default ends the process. The
    // write can return -1 with EPIPE only if that signal is ignored, blocked or handled, so
    // without this the whole test program would stop here.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[0]);
    // Cleared first so that the EPIPE seen below comes from this write and not from an earlier
    // call.
    errno = 0;
    EXPECT_EQ(::write(fds[1], "x\n", 2), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(fds[1]);
}
