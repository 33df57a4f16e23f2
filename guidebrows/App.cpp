/*
 * Starts the help viewer and passes it documents to show. Main creates the application object
 * before the window, and TheApp throws until that object exists.
 */
#include "guidebrows/App.h"

#include <memory>

#include "guidebrows/FileTypeGroup1.h"
#include "guidebrows/MW.h"
#include "guidebrows/MainMenuBar.h"
#include "platform/core/Errors.h"

namespace guidebrows {

void App::Event_Open() { startup::TheApp().SetAutoQuit(true); }

void App::Event_OpenDocument(const std::filesystem::path& file) {
    if (file.empty()) return;
    // OpenURL only queues the file; a timer loads it later.
    MW::Shared().OpenURL(file);
}

namespace startup {

namespace {
std::unique_ptr<App> g_app;
}

App& TheApp() {
    if (!g_app) throw platform::NilObjectException("no application object");
    return *g_app;
}

void InitFileTypes() { FileTypeGroup1::Initialize(); }

void NewAppInstance() {
    auto app = std::make_unique<App>();
    app->SetVersion(1, 0, 0);
    app->SetMenuBar(&MainMenuBar::Shared());
    // Stored last, so an exception during set-up leaves no half-configured application behind.
    g_app = std::move(app);
}

void ApplicationAddMenuHandlers() {}

void EarlyStartup() {
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

// Called for its side effect: the first Shared builds and opens the window.
void MakeDefaultView() { MW::Shared(); }

void LateStartup() { MakeDefaultView(); }

void Main() {
    EarlyStartup();
    LateStartup();
}

}  // namespace startup

}  // namespace guidebrows
