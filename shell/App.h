#pragma once
// The application object: version, menu commands, and the memory colours file.
#include <filesystem>

#include "platform/Application.h"
#include "platform/BackgroundSave.h"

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
    // stays as it was). Colours that the file holds already are not written again.
    bool SavePreferences();
    // The same on the saving thread, without waiting: a slow disk does not hold up the window.
    // False, said on stderr, when there is no folder to save in.
    bool SavePreferencesSoon();
    // Waits for the saves asked for; false when the newest could not be written.
    bool FinishSaves();

    // Where the memory colours are kept; empty when there is no application-data folder.
    static std::filesystem::path MemoryColorsFile();

private:
    // Moves a file that did not load aside, then writes; on the saving thread.
    bool WritePreferences(const std::filesystem::path& file, const std::string& text);

    // A file that was there but did not load is moved aside before the first save.
    bool keepAside_ = false;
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
