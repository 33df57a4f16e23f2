/*
 * Checks how the twenty memory colours go to a file and come back. A test begins without the
 * preferences folder and with a fresh window; it then sets swatches or plants a file, and calls
 * the application's save and load or makes another window, whose start-up does the loading. Saved
 * files are read back as raw text as well as parsed, since both the exact form and the values
 * matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include <algorithm>

#include "platform/Json.h"
#include "tests/support/TestWindow.h"

namespace fs = std::filesystem;
using platform::Color;
using testing_support::FreshWindow;

namespace {

// Binary mode keeps the bytes as they are, which the search for line ends relies on. A file that
// cannot be opened gives an empty string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Makes the folder first because SetUp has removed it. The temporary stream closes at the end of
// the statement, so the text has been handed to the file on return.
void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = App::MemoryColorsFile();
        ASSERT_FALSE(file_.empty());
        // Goes before FreshWindow, whose start-up would otherwise read a file left by an earlier
        // test.
        fs::remove_all(file_.parent_path());
        w_ = &FreshWindow();
        if (w_->MRA.Bound() < 20) GTEST_SKIP() << "memory swatches not built";
    }
    App& app() { return startup::TheApp(); }
    fs::path file_;
    MainWindow* w_ = nullptr;
};

}  // namespace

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
    // Nothing else is left in the folder: the file was written whole and renamed.
    int entries = 0;
    for (auto& e : fs::directory_iterator(file_.parent_path())) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
}

TEST_F(PreferencesTest, SaveReplacesAnyEarlierFileAndLoadGivesTheColoursBack) {
    // Much longer than a real save, so leftovers of it would push the size over the limit.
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
        // Member 3 is no colour in the expected form; the others read as 0x00FF00.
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
    };
    for (const Case& c : cases) {
        Write(file_, c.text);
        MainWindow& w = FreshWindow();
        // Loading reports failure if a member is bad or missing, yet the good ones are applied:
        // with only MColor1 in the file the result is false and swatch 1 turns green.
        EXPECT_FALSE(app().LoadPreferences()) << c.what;
        for (int i = 0; i < 20; ++i) {
            const bool green = std::find(c.green.begin(), c.green.end(), i) != c.green.end();
            EXPECT_EQ(w.MRA(i).FillColor(), green ? Color(0x00FF00) : Color(0xFFFFFF)) << c.what << " " << i;
        }
    }
}

TEST_F(PreferencesTest, NoFileLeavesTheDesignWhite) {
    // A missing file counts as a normal start, not as a failure.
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
