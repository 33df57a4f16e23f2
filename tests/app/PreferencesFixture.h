#pragma once
// What the tests of the memory colours file share: a fresh window with no file, and the
// file's text read and written as another copy of the program would.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/core/Color.h"
#include "platform/files/Json.h"
#include "tests/support/TestWindow.h"

namespace preferences_test {

namespace fs = std::filesystem;
using platform::Color;
using shell::App;
using shell::MainWindow;
using testing_support::FreshWindow;

inline std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A file of twenty members, all of one colour ("&h00FF0000").
inline std::string AllTwenty(const std::string& colour) {
    std::string text = "{";
    for (int i = 0; i < 20; ++i) text += (i ? ",\"MColor" : "\"MColor") + std::to_string(i) + "\":\"" + colour + "\"";
    return text + "}";
}

inline Color SavedColor(const fs::path& file, int i) {
    Color c;
    EXPECT_TRUE(platform::ColorFromText(
        platform::JSONObject::Parse(Slurp(file)).StringValue("MColor" + std::to_string(i)), c));
    return c;
}

// Faults planted in the rename that puts a saved file in place (SavedFileTest.cpp): while
// one is held, that rename fails with its error, or first runs its step.
struct RenameFault {
    explicit RenameFault(int error) { g_error = error; }
    explicit RenameFault(std::function<void()> before) { g_before = std::move(before); }
    ~RenameFault() {
        g_error = 0;
        g_before = nullptr;
    }
    static std::atomic<int> g_error;
    static std::function<void()> g_before;
};

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = App::MemoryColorsFile();
        ASSERT_FALSE(file_.empty());
        fs::remove_all(file_.parent_path());
        w_ = &FreshWindow();
        if (w_->MRA.Bound() < 20) GTEST_SKIP() << "memory swatches not built";
    }
    App& app() { return shell::startup::TheApp(); }
    fs::path file_;
    MainWindow* w_ = nullptr;
};

}  // namespace preferences_test
