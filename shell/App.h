#pragma once
// The application object: version, menu commands, and the memory colours file.
#include <filesystem>

#include "platform/Application.h"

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
    // Writes the memory colours; false, with the file and the reason on stderr, when they
    // could not be written (the old file then stays as it was).
    bool SavePreferences();

    // Where the memory colours are kept; empty when there is no application-data folder.
    static std::filesystem::path MemoryColorsFile();

private:
    // A file that was there but did not load is moved aside before the first save.
    bool keepAside_ = false;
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
