#pragma once
// The application object: the event loop, the menu bar shared with the window, the
// application's menu handler table and the quit order.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class MenuBar;

class Application {
public:
    Application();
    virtual ~Application();

    static Application* Instance();

    void SetVersion(int major, int minor, int revision);
    std::string Version() const;
    void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }
    MenuBar* GetMenuBar() const { return menuBar_; }

    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
    bool HandleMenu(const std::string& itemName);
    bool HasMenuHandler(const std::string& itemName) const;

    // Ends the event loop with this exit code; Event_Close runs first, while the
    // windows are still readable.
    void Quit(int code = 0);

    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_Activate() {}
    virtual void Event_AppearanceChanged() {}

    // Layer use: runs Event_Close once, however the program is asked to quit.
    void RunCloseOnce();

private:
    std::map<std::string, std::function<bool()>> menuHandlers_;
    MenuBar* menuBar_ = nullptr;
    int major_ = 0, minor_ = 0, revision_ = 0;
    bool closed_ = false;
};

// The GUI runtime: made once before anything else of the layer.
class Runtime {
public:
    Runtime(int& argc, char** argv);
    ~Runtime();
    // Runs the event loop; the result is the quit code.
    int Exec(Application& app);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
