#pragma once
// The application object: version, menu commands, and the memory colours file.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/MemoryFile.h"
#include "platform/application/Application.h"
#include "platform/files/BackgroundSave.h"

namespace shell {

class App : public platform::Application {
public:
    App();

    void Event_Open() override {}
    void Event_Close() override;
    void Event_AppearanceChanged() override {}
    void Event_Activate() override {}
    bool Help_Action();
    bool About_Action();
    // Reads the memory colours back into the swatches; false when any could not be read.
    bool LoadPreferences();
    // Writes the memory colours, after any save still running, and waits for it; false, with
    // the file and the reason on stderr, when they could not be written (the old file then
    // stays as it was). Only the colours this copy changed since it last read or wrote them
    // are written, over what other copies saved; colours that the file holds already are not
    // written again.
    bool SavePreferences();
    // The same on the saving thread, without waiting: a slow disk does not hold up the window.
    // False, said on stderr, when there is no folder to save in.
    bool SavePreferencesSoon();
    // Waits for the saves asked for; false when the newest could not be written.
    bool FinishSaves();
    // The user gave these swatches their colours (a store, a drop, a clear), the same colour
    // or another: they are saved soon, with any others whose colour changed.
    void MemoryColorsStored(const std::vector<int>& swatches);

    // Where the memory colours are kept; empty when there is no application-data folder.
    static std::filesystem::path MemoryColorsFile();

private:
    memoryfile::Changes changes_;  // the window's thread's
    uint64_t changeCount_ = 0;
    memoryfile::Merger merger_;       // the saving thread's
    platform::BackgroundSave saves_;  // last: it ends first, having written what was asked
};

namespace startup {
void Main();
void EarlyStartup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();
App& TheApp();
}  // namespace startup

}  // namespace shell
