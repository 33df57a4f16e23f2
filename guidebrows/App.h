#pragma once
// The help viewer's application object and its start-up.
#include <filesystem>

#include "platform/application/Application.h"

namespace guidebrows {

class App : public platform::Application {
public:
    void Event_Open() override;  // closing the last window quits from now on
    void Event_Close() override {}
    // Shows the file in the one help window, made if there is none; no file, nothing.
    void Event_OpenDocument(const std::filesystem::path& file) override;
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

}  // namespace guidebrows
