// Copies of the program on several displays share one memory colours file: no store of any
// of them is lost to another's save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "tests/app/PreferencesFixture.h"

using namespace preferences_test;

namespace {

const Color kWhite(0xFFFFFF), kBeige(0xF5F5DC), kRed(0xFF0000), kBlue(0x0000FF), kGreen(0x00FF00);

// Another copy's store, saved as its save writes the file: read, changed, replaced whole.
void TheirStore(const fs::path& file, int i, Color c) {
    auto json = platform::JSONObject::Parse(Slurp(file));
    json.SetString("MColor" + std::to_string(i), platform::ColorToText(c));
    const fs::path temp = fs::path(file) += ".theirs";
    Write(temp, json.ToString());
    fs::rename(temp, file);
}

// A Ctrl-press on a swatch, as the user stores the current colour.
void OurStore(MainWindow& w, int i, Color c) {
    w.selectColor = c;
    testing_support::Press(w, w.MRA(i), {.command = true});
}

}  // namespace

TEST_F(PreferencesTest, ASaveKeepsWhatOtherCopiesSavedAndWritesWhatThisOneStored) {
    const std::string white = AllTwenty("&h00FFFFFF");
    using Run = std::function<void(MainWindow&, App&, const fs::path&)>;
    const struct {
        const char* what;
        std::optional<std::string> start;  // the file when this copy starts
        Run run;
        std::map<int, Color> want;  // in the file at the end
    } cases[] = {
        {"a store beside another copy's", white,
         [](MainWindow& w, App&, const fs::path& f) {
             TheirStore(f, 2, kRed);
             OurStore(w, 1, kBeige);
         },
         {{1, kBeige}, {2, kRed}, {0, kWhite}}},
        {"another copy's store over one of ours that was saved", white,
         [](MainWindow& w, App& a, const fs::path& f) {
             OurStore(w, 1, kBeige);
             ASSERT_TRUE(a.FinishSaves());
             TheirStore(f, 1, kRed);
             OurStore(w, 2, kBlue);
         },
         {{1, kRed}, {2, kBlue}}},
        {"a store of the colour the swatch had, after another copy's", white,
         [](MainWindow& w, App&, const fs::path& f) {
             TheirStore(f, 3, kRed);
             OurStore(w, 3, kWhite);
         },
         {{3, kWhite}}},
        {"a drop and a clear count as stores", white,
         [](MainWindow& w, App& a, const fs::path& f) {
             TheirStore(f, 4, kRed);
             w.MemoryClear.Push();
             ASSERT_TRUE(a.FinishSaves());
             TheirStore(f, 5, kRed);
             w.MixPicture->GetGraphics().SetDrawingColor(kBlue);
             testing_support::Drop(w, w.MRA(6), w.MixPicture);
         },
         {{4, kWhite}, {5, kRed}, {6, kBlue}}},
        {"a quit with nothing stored", white,
         [](MainWindow& w, App&, const fs::path& f) {
             TheirStore(f, 7, kRed);
             w.Close();
         },
         {{7, kRed}}},
        {"no file at start, another copy's since", std::nullopt,
         [](MainWindow& w, App&, const fs::path& f) {
             Write(f, AllTwenty("&h0000FF00"));
             OurStore(w, 8, kBlue);
             w.Close();
         },
         {{0, kGreen}, {8, kBlue}}},
        // Both copies started on a file that did not load: the first to save kept it aside.
        {"a bad file that another copy has set aside and replaced", "{,}",
         [](MainWindow& w, App&, const fs::path& f) {
             fs::rename(f, fs::path(f) += ".bad");
             Write(f, AllTwenty("&h0000FF00"));
             OurStore(w, 9, kBlue);
         },
         {{0, kGreen}, {9, kBlue}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file_.parent_path());
        if (c.start) Write(file_, *c.start);
        MainWindow& w = FreshWindow();
        testing::internal::CaptureStderr();
        c.run(w, app(), file_);
        EXPECT_TRUE(app().FinishSaves());
        const std::string err = testing::internal::GetCapturedStderr();
        for (const auto& [i, colour] : c.want) EXPECT_EQ(SavedColor(file_, i), colour) << "MColor" << i << "\n" << err;
        EXPECT_FALSE(fs::exists(fs::path(file_) += ".bad.2")) << "a good file was set aside: " << err;
    }
}

// The copies take turns at the folder: a save waits while another holds it, and one that
// cannot take it in time writes nothing, says so, and the next save writes its colours.
TEST_F(PreferencesTest, ASaveWaitsForTheFolderAndSaysWhenItCannotHaveIt) {
    const struct {
        const char* what;
        std::chrono::milliseconds held;
        bool saved;
    } cases[] = {
        {"held for a moment", std::chrono::milliseconds(300), true},
        {"held for longer than a save waits", std::chrono::milliseconds(3000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file_.parent_path());
        fs::create_directories(file_.parent_path());
        MainWindow& w = FreshWindow();
        const int folder = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        ASSERT_EQ(::flock(folder, LOCK_EX), 0);
        std::thread other([&] {
            std::this_thread::sleep_for(c.held);
            ::close(folder);
        });
        testing::internal::CaptureStderr();
        OurStore(w, 1, kBeige);
        const bool saved = app().FinishSaves();
        const std::string err = testing::internal::GetCapturedStderr();
        other.join();
        EXPECT_EQ(saved, c.saved) << err;
        EXPECT_EQ(fs::exists(file_), c.saved);
        if (!c.saved) {
            EXPECT_NE(err.find("cannot write " + file_.string() + ": its folder cannot be locked"), std::string::npos)
                << err;
            OurStore(w, 2, kBlue);
            ASSERT_TRUE(app().FinishSaves());
        }
        EXPECT_EQ(SavedColor(file_, 1), kBeige);
    }
}
