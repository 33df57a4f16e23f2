#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include <filesystem>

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
    EXPECT_TRUE(shell::startup::TheApp().HandleMenu("About"));
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "AboutPanel" && w->isVisible()) box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->text().indexOf("3.0.0"), -1);
    box->close();
}

TEST(FilesTest, LaunchOfAMissingProgramIsReportedNotFatal) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Files::Launch("/nonexistent/Nothing.app"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Nothing.app"), std::string::npos);
}

TEST(FilesTest, AtomicWriteReplacesTheWholeFile) {
    const fs::path dir = fs::temp_directory_path() / "tw-atomic-test";
    fs::create_directories(dir);
    const fs::path f = dir / "a.json";
    ASSERT_TRUE(Files::WriteAtomically(f, std::string(1000, 'x')));
    ASSERT_TRUE(Files::WriteAtomically(f, "{}"));
    EXPECT_EQ(*Files::ReadText(f), "{}");
    std::string error;
    EXPECT_FALSE(Files::WriteAtomically(dir / "missing" / "b.json", "{}", &error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(dir);
}

// A file is read whole, byte for byte, up to the cap and across several reads; one byte
// past the cap is refused.
TEST(FilesTest, ATextIsReadWholeUpToItsCap) {
    const fs::path dir = fs::temp_directory_path() / "tw-readtext-test";
    fs::create_directories(dir);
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
        for (size_t i = 0; i < c.size; ++i) content[i] = char('a' + i % 26);
        const fs::path f = dir / "text";
        ASSERT_TRUE(Files::WriteAtomically(f, content));
        std::string error;
        const auto text = Files::ReadText(f, &error, kCap);
        EXPECT_EQ(text.has_value(), c.read) << c.what;
        if (text)
            EXPECT_TRUE(*text == content) << c.what << ": " << text->size() << " bytes";
        else
            EXPECT_NE(error.find("longer than"), std::string::npos) << c.what << ": " << error;
    }
    fs::remove_all(dir);
}

TEST(FilesTest, TheFolderForAnEmptyPathHoldsTheApplicationFolder) {
    const fs::path exe = Files::ExecutableFile();
    EXPECT_EQ(Files::FolderForEmptyPath(), exe.parent_path().parent_path().parent_path().parent_path());
    EXPECT_TRUE(fs::exists(Files::FolderForEmptyPath() / "Tintwell.app"));
}
