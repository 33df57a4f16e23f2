// The memory colours file: twenty swatch colours as one compact JSON object. A file that
// does not load is never overwritten: the first save moves it aside.
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "shell/App.h"
#include "shell/MainWindow.h"

namespace shell {

namespace fs = std::filesystem;

namespace {
// Twenty colours take under 500 bytes.
constexpr size_t kMaxFileBytes = size_t(1) << 20;
std::string Key(int i) { return "MColor" + std::to_string(i); }
}  // namespace

fs::path App::MemoryColorsFile() {
    const fs::path data = platform::Files::ApplicationDataFolder();
    if (data.empty()) return {};
    return data / "Tintwell" / "Tintwell.json";
}

namespace {

// The swatches' colours as the file holds them, MColor0 to MColor19.
std::string ColorsText() {
    platform::JSONObject json;
    MainWindow& w = MainWindow::Shared();
    for (int i = 0; i < MainWindow::kMemoryCount; ++i)
        json.SetString(Key(i), platform::ColorToText(w.MRA(i).FillColor()));
    return json.ToString();
}

// What a save writes, for telling whether the file holds it already.
std::string SaveOf(const fs::path& file, const std::string& text) { return file.native() + '\0' + text; }

}  // namespace

bool App::SavePreferencesSoon() {
    const fs::path file = MemoryColorsFile();
    if (file.empty()) {
        platform::Report("no application-data folder: memory colours not saved");
        return false;
    }
    // The colours are read here, on the window's thread; the saving thread only writes text.
    std::string text = ColorsText();
    std::string what = SaveOf(file, text);
    saves_.Save(std::move(what), [this, file, text = std::move(text)] { return WritePreferences(file, text); });
    return true;
}

bool App::SavePreferences() { return SavePreferencesSoon() && saves_.Finish();
}

bool App::FinishSaves() { return saves_.Finish(); }

bool App::WritePreferences(const fs::path& file, const std::string& text) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        platform::Report("cannot create " + file.parent_path().string() + ": " + ec.message());
        return false;
    }
    std::string error;
    if (keepAside_ && fs::symlink_status(file, ec).type() != fs::file_type::not_found) {
        const auto aside = platform::Files::MoveAside(file, &error);
        if (!aside) {
            platform::Report("cannot move " + file.string() + " aside (" + error +
                             "): memory colours not saved");
            return false;
        }
        platform::Report(file.string() + " did not load at start: kept as " + aside->string());
    }
    keepAside_ = false;
    if (!platform::Files::WriteAtomically(file, text, &error)) {
        platform::Report("cannot write " + file.string() + ": " + error);
        return false;
    }
    return true;
}

bool App::LoadPreferences() {
    saves_.Holds(std::nullopt);  // after any save still running
    const fs::path file = MemoryColorsFile();
    std::error_code ec;
    if (file.empty()) return true;
    const bool there = fs::exists(file, ec);
    if (ec) {
        platform::Report("cannot look at " + file.string() + ": " + ec.message());
        keepAside_ = true;
        return false;
    }
    if (!there) return true;
    // A FIFO or a device is no file of ours: it is neither read nor moved, and the save
    // leaves it alone.
    const bool regular = fs::is_regular_file(file, ec);
    // Another user's file behind a link is not read, and never written: the link is kept
    // aside and the colours go to a file of the user's own.
    struct stat st {};
    if (regular && fs::is_symlink(fs::symlink_status(file, ec)) && ::stat(file.c_str(), &st) == 0 &&
        st.st_uid != ::geteuid()) {
        platform::Report(file.string() + " is a link to a file of another user: not read");
        keepAside_ = true;
        return false;
    }
    std::string error;
    const auto text = platform::Files::ReadText(file, &error, kMaxFileBytes);
    if (!text) {
        platform::Report("cannot read " + file.string() + ": " + error);
        keepAside_ = regular;
        return false;
    }
    platform::JSONObject json;
    try {
        json = platform::JSONObject::Parse(*text);
    } catch (const platform::JSONException& e) {
        platform::Report(file.string() + " is not valid: " + e.what());
        keepAside_ = true;
        return false;
    }
    // Each swatch stands alone: a bad member leaves that swatch as it is.
    bool all = true;
    for (int i = 0; i < MainWindow::kMemoryCount; ++i) {
        platform::Color c;
        try {
            if (!platform::ColorFromText(json.StringValue(Key(i)), c)) {
                platform::Report(file.string() + ": " + Key(i) + " is not a colour");
                all = false;
                continue;
            }
        } catch (const std::exception& e) {
            platform::Report(file.string() + ": " + e.what());
            all = false;
            continue;
        }
        MainWindow::Shared().MRA(i).SetFillColor(c);
    }
    keepAside_ = !all;
    // Read back whole, the file holds these colours: a quit with none changed writes nothing.
    if (all) saves_.Holds(SaveOf(file, ColorsText()));
    return all;
}

}  // namespace shell
