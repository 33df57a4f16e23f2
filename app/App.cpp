/*
 * Runs start-up and answers the Help, About and close commands. Main calls EarlyStartup, which
 * registers the file types and creates the one App, then LateStartup, which opens the window and
 * loads the saved colours into it. TheApp dereferences g_app, so it may be called only after
 * NewAppInstance.
 */
#include "app/App.h"

#include <memory>

#include "app/FileTypes.h"
#include "app/MainWindow.h"
#include "app/TintwellMenu.h"
#include "platform/core/Errors.h"
#include "platform/core/Memory.h"
#include "platform/files/Files.h"

namespace shell {

void App::Event_Close() {
    // SavePreferences waits for the saving thread, so this tests the finished write, not just the
    // request.
    if (!SavePreferences()) FailClose();
}

bool App::Help_Action() {
    const auto exe = platform::Files::ExecutableFile();
    if (exe.empty()) throw platform::NilObjectException("the program's own file cannot be found");
    // In a bundle the program is at Contents/MacOS/name, so two parents up is Contents, the folder
    // beside whose MacOS lies Resources.
    const auto contents = exe.parent_path().parent_path();
    platform::Files::Launch(contents / "Resources" / "Guidebrows.app", true);
    return false;
}

bool App::About_Action() {
    ShowAboutPanel();
    return true;
}

namespace startup {

namespace {
std::unique_ptr<App> g_app;
}

App& TheApp() { return *g_app; }

void InitFileTypes() { FileTypes::Initialize(); }

void NewAppInstance() {
    g_app = std::make_unique<App>();
    g_app->SetVersion(3, 0, 0);
    g_app->SetMenuBar(&Menu::Shared());
}

void ApplicationAddMenuHandlers() {
    App* app = g_app.get();
    app->AddMenuHandler("Help", [app] { return app->Help_Action(); });
    app->AddMenuHandler("About", [app] { return app->About_Action(); });
}

void EarlyStartup() {
    platform::Memory::ReturnLargeBlocksWhenFreed();
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

void MakeDefaultView() { MainWindow::Shared(); }

void LateStartup() {
    MakeDefaultView();
    // The saved memory colours come back as soon as the window is there.
    g_app->LoadPreferences();
}

void Main() {
    EarlyStartup();
    LateStartup();
}

}  // namespace startup

}  // namespace shell
