#pragma once
// A window holding controls in creation order: a control made later lies above one
// made earlier. A press goes to the topmost shown control that handles presses;
// labels without handlers let presses through to what lies below, and a press that
// no control takes goes to the window's own Event_MouseDown.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Picture.h"
#include "platform/window/Controls.h"
#include "platform/window/DragItem.h"

class QWidget;

namespace platform {

class MenuBar;

// The keys held down with a simulated press.
struct Modifiers {
    bool shift = false;
    bool command = false;
    bool option = false;
};

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetTitle(const std::string& title);
    std::string Title() const;
    // Fixed content size; the menu bar lies above it.
    void SetFixedSize(int width, int height);
    int Width() const;
    int Height() const;
    int Left() const;  // position of the content on the screen
    int Top() const;
    void SetLeft(int x);
    void SetTop(int y);
    // Centred, its top-left corner kept on a screen smaller than the window.
    // The place is worked out when the window is first shown or asked where it stands:
    // the window's size with its menu bar needs the fonts, which are still loading at start.
    void CenterOnScreen();

    void SetBackdrop(PicturePtr picture);
    // Where no compositor blends translucency, this is what the background shows.
    void SetBackgroundColor(Color c, bool opaque);
    // A translucent background, blended with what lies below where a compositor runs, and
    // shown as it would look over a white desktop where none does. The window then reports
    // itself not opaque, with that background.
    void SetTranslucentBackground(Color c);
    bool Opaque() const { return opaque_; }
    Color BackgroundColor() const { return background_; }

    void SetMenuBar(MenuBar* bar);
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
    bool HandleMenu(const std::string& itemName);  // false if no handler took it
    // The control that has the keyboard focus now, if it is one of this window's.
    Control* FocusedControl() const;

    // Adds a control under its set's (or its own) name; stacking follows this order.
    void Add(const std::string& name, Control& control);
    const std::vector<Control*>& Controls() const { return controls_; }
    Control* FindControl(const std::string& name) const;  // the first added under the name

    // Runs the controls' Open handlers in creation order, then Event_Open, then shows.
    // Controls an Open handler adds are opened too, after those that were there before.
    void Open();
    void Show();
    void Close();
    bool IsOpen() const;

    // Files dropped on the window, by file-type name (see FileTypeAdmits); they reach
    // Event_DropObject, also when dropped on a control that passes them on.
    void AcceptFileDrop(const std::string& fileTypeName) { fileTypes_.push_back(fileTypeName); }
    const std::vector<std::string>& FileDropTypes() const { return fileTypes_; }
    void DropFiles(DragItem& item, int64_t action);  // layer use

    // Starts dragging a picture from the given window rectangle; returns when the drag ends.
    void StartPictureDrag(const Rect& from, PicturePtr picture);
    // Test use: the drags started so far, and the area and picture of the last one.
    struct DragStart {
        int count = 0;
        Rect from;
        PicturePtr picture;
    };
    const DragStart& LastDragStart() const { return lastDrag_; }

    // The tab panel whose pages decide which controls show.
    void SetTabPanel(TabPanel* panel) { tabPanel_ = panel; }
    TabPanel* GetTabPanel() const { return tabPanel_; }
    void PageChanged();
    // Layer use: true from the start of Open; a widget made now takes its control's place
    // in the stacking and the tab order, among the widgets of the controls around it.
    bool Opening() const { return opening_; }
    void SeatWidget(const Control& control, QWidget* widget);

    // Window events.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // True refuses the close; appQuitting tells whether the whole program is quitting.
    virtual bool Event_CancelClose(bool /*appQuitting*/) { return false; }
    virtual void Event_DropObject(DragItem&, int64_t /*action*/) {}
    virtual bool Event_MouseDown(int, int) { return false; }
    virtual void Event_MouseDrag(int, int) {}
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}

    // Layer and test use.
    QWidget* Surface() const;
    QWidget* TopLevel() const;
    Control* ControlAt(int x, int y) const;
    Control* DropTargetAt(int x, int y) const;
    // Delivers a press, drag and release as the pointer would (window coordinates).
    void SimulatePress(int x, int y, Modifiers held = {});
    void SimulateDrag(int x, int y);
    void SimulateRelease(int x, int y);
    void SimulateDrop(int x, int y, PicturePtr picture);

    struct Impl;

private:
    friend struct Impl;
    friend class Control;
    void Forget(const Control& control);
    std::unique_ptr<Impl> impl_;
    std::vector<Control*> controls_;
    std::map<std::string, std::function<bool()>> menuHandlers_;
    std::vector<std::string> fileTypes_;
    TabPanel* tabPanel_ = nullptr;
    MenuBar* menuBar_ = nullptr;
    DragStart lastDrag_;
    bool opening_ = false;
    mutable bool centering_ = false;
    Color background_{0xFFFFFF};
    bool opaque_ = true;
    void PlaceCentered() const;
};

}  // namespace platform
