#pragma once
// The application object: the event loop, the menu bar shared with the window, the
// application's menu handler table and the quit order.
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct xcb_connection_t;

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

// The display this process shows on, in a form that may stand in a file name: the display
// plugin's name and the server's, the same however the server is named: for X, the identity
// that the first start to reach the server left on it ("xcb-" and 32 hexadecimal digits), for
// Wayland the display's name ("wayland-wayland-0"). Made after the Runtime.
std::string DisplayKey();

// DisplayKey, read while the Runtime starts: where Qt surely shows on X, the server's identity
// is read on a thread of its own over a connection of its own, so that its round trips cost
// the start nothing. Made before the Runtime; Get after it.
class DisplayKeyAhead {
public:
    DisplayKeyAhead();
    ~DisplayKeyAhead();
    std::string Get();

private:
    std::future<std::string> identity_;
};

namespace detail {
// DisplayKey by the display's name, for a display plugin, `env` reading a variable (null when
// unset): what serves where the server has no identity to give ("xcb-:0").
std::string DisplayKey(std::string_view plugin, const std::function<const char*(const char*)>& env);
// An X server's own identity: the first start that reaches it leaves a random token on its first
// root window and every later one reads that back. The token is appended, not set, so that of
// two first starts at once each reads back the one the server took first. Empty when the
// server keeps none.
std::string ServerIdentity(xcb_connection_t* c);
// The display plugin Qt surely loads at start in this environment ("xcb"), told as Qt tells
// it, or empty when another or none may be loaded. `env` reads a variable (null when unset).
std::string DisplayPluginAtStart(const std::function<const char*(const char*)>& env);
}  // namespace detail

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
