// The memory colours file: the twenty memory colours as one compact JSON object, shared by every
// copy of the program the user runs. A save writes back only what this copy changed, and a
// file that does not load is never overwritten: the save moves it aside.
#include <utility>

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/core/Errors.h"
#include "platform/files/Files.h"

namespace shell {

namespace fs = std::filesystem;
using memoryfile::kCount;

fs::path App::MemoryColorsFile() {
    const fs::path data = platform::Files::ApplicationDataFolder();
    if (data.empty()) return {};
    return data / "Tintwell" / "Tintwell.json";
}

namespace {

// The colours the memory swatches show, as their model keeps them.
memoryfile::Colours MemoryColours() { return MainWindow::Shared().memory.colours.All(); }

// What a save writes, for telling whether it was written already: the file, the colours and
// their changes.
std::string SaveOf(const fs::path& file, const memoryfile::Changes& changes) {
    std::string what = file.native() + '\0' + memoryfile::Text(changes.colours);
    for (const uint64_t stamp : changes.stamps) what += ' ' + std::to_string(stamp);
    return what;
}

}  // namespace

App::App() { changes_.colours.fill(platform::Color(0xFFFFFF)); }

void App::MemoryColorsStored(const std::vector<int>& swatches) {
    for (const int i : swatches)
        if (i >= 0 && i < kCount) changes_.stamps[size_t(i)] = ++changeCount_;
    SavePreferencesSoon();
}

bool App::SavePreferencesSoon() {
    const fs::path file = MemoryColorsFile();
    if (file.empty()) {
        platform::Report("no application-data folder: memory colours not saved");
        return false;
    }
    // The colours are read here, on the window's thread; the saving thread only merges them.
    const memoryfile::Colours now = MemoryColours();
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i] != changes_.colours[i]) {
            changes_.colours[i] = now[i];
            changes_.stamps[i] = ++changeCount_;
        }
    saves_.Save(SaveOf(file, changes_),
                [this, file, changes = changes_] { return merger_.Save(file, changes); });
    return true;
}

bool App::SavePreferences() { return SavePreferencesSoon() && saves_.Finish(); }

bool App::FinishSaves() { return saves_.Finish(); }

bool App::LoadPreferences() {
    saves_.Holds(std::nullopt);  // after any save still running: the saving thread rests now
    const fs::path file = MemoryColorsFile();
    if (file.empty()) return true;
    const memoryfile::Reading reading = memoryfile::Read(file);
    MainWindow& w = MainWindow::Shared();
    for (int i = 0; i < kCount; ++i)
        if (const auto& c = reading.members[size_t(i)]) w.memory.colours.Set(i, *c);
    for (const std::string& problem : reading.problems)
        platform::Report(file.string() + ": " + problem);
    // What was read is what this copy has changed nothing of.
    changes_ = {MemoryColours(), {}};
    merger_ = {};
    using State = memoryfile::Reading::State;
    // Read back whole, the file holds these colours: a quit with none changed writes nothing.
    if (reading.state == State::Whole) saves_.Holds(SaveOf(file, changes_));
    return reading.state == State::Whole || reading.state == State::Absent;
}

}  // namespace shell
