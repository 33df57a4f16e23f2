#pragma once
// The application object: the event loop, the menu bar shared with the window, the
// application's menu handler table and the quit order.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class MenuBar;

class Application {
public:
    Application();
    virtual ~Application();

    static Application* Instance();

    void SetVersion(int major, int minor, int revision);
    std::string Version() const;
    // The standard About panel: the program's name and version, not modal.
    void ShowAboutPanel();
    void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }
    MenuBar* GetMenuBar() const { return menuBar_; }

    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
    bool HandleMenu(const std::string& itemName);
    bool HasMenuHandler(const std::string& itemName) const;

    // Ends the event loop with this exit code; Event_Close runs first, while the
    // windows are still readable.
    void Quit(int code = 0);
    // On: the program quits as soon as its last window has closed.
    void SetAutoQuit(bool on) { autoQuit_ = on; }
    bool AutoQuit() const { return autoQuit_; }

    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_Activate() {}
    virtual void Event_AppearanceChanged() {}
    // A file the system asks the program to open; empty when the request named none.
    virtual void Event_OpenDocument(const std::filesystem::path& /*file*/) {}

    // Layer use: runs Event_Close once, however the program is asked to quit.
    void RunCloseOnce();
    // Something Event_Close had to do failed: the program still ends, with exit code 1.
    void FailClose() { closeFailed_ = true; }
    bool CloseFailed() const { return closeFailed_; }

private:
    std::map<std::string, std::function<bool()>> menuHandlers_;
    MenuBar* menuBar_ = nullptr;
    int major_ = 0, minor_ = 0, revision_ = 0;
    bool closed_ = false;
    bool closeFailed_ = false;
    bool autoQuit_ = false;
};

// Every argument after the program's name, as a file made absolute; argc is left at 1, so
// that Qt takes no option from the command line.
std::vector<std::filesystem::path> TakeDocumentArguments(int& argc, char** argv);

// Who the program is to the desktop, whatever name it was started by.
struct Identity {
    // The application's name and its windows' class ("Tintwell"), which its desktop entry
    // names as StartupWMClass.
    std::string name;
    // Its desktop entry's file name without ".desktop" ("tintwell"), also its windows'
    // instance name. The windows' icon is every picture in the application folder's
    // Contents/Resources/Icons.
    std::string desktopEntry;
};

// The GUI runtime: made once before anything else of the layer.
class FontWarmup;

class Runtime {
public:
    // Documents: every argument after the program's name is a file to open, whatever it
    // looks like; Qt sees none of them (nor takes options from the command line).
    enum class Arguments { QtOptions, Documents };
    // A program; the one without an identity is for tests and benchmarks.
    Runtime(int& argc, char** argv, const Identity& who, Arguments use = Arguments::QtOptions);
    Runtime(int& argc, char** argv, Arguments use = Arguments::QtOptions);
    ~Runtime();
    // The files named on the command line, made absolute.
    const std::vector<std::filesystem::path>& Documents() const { return documents_; }
    // Runs the event loop; the result is the quit code. Event_Open comes first, then one
    // Event_OpenDocument for each of the documents.
    int Exec(Application& app);

private:
    Runtime(int& argc, char** argv, Arguments use, const Identity* who);
    struct Impl;
    std::vector<std::filesystem::path> documents_;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<FontWarmup> fonts_;  // these end before the application object does
    std::jthread bus_;
    std::jthread plugin_;
};

}  // namespace platform
