#pragma once
// The help window: 600 x 700, titled "Help", whose only content is the HTML view
// "Guidebrowser". It shows the start page "Index.html" from the folder that holds the
// help viewer, files the system hands over and files dropped on it.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/htmlview/HTMLView.h"
#include "platform/window/DragItem.h"
#include "platform/window/Timer.h"
#include "platform/window/Window.h"

namespace guidebrows {

class MW : public platform::Window {
public:
    // The one help window: made, opened and shown when there is none.
    static MW& Shared();
    static MW* Current();

    MW();
    ~MW() override;

    void Layout();
    void CreateControls();
    void CreateControls0();

    void Guidebrowser_Open(platform::HTMLView& view);
    bool Guidebrowser_DragEnter(platform::HTMLView& view, platform::DragItem& item, int64_t action);

    void Event_Open() override;
    void Event_Close() override {}
    bool Event_CancelClose(bool) override { return false; }
    void Event_DropObject(platform::DragItem& item, int64_t action) override;

    // Shows the file in the view, in place of the page shown, once the event loop comes round.
    // Only the last page stays shown: files handed over together, or faster than the view
    // shows them, replace one another unread, and only the newest is read and laid out.
    void OpenURL(const std::filesystem::path& file);

    // The view, found by its name; a NilObjectException when it is missing.
    platform::HTMLView& Guidebrowser() const;

private:
    void ShowNext();

    std::unique_ptr<platform::HTMLView> view_;
    std::filesystem::path next_;  // the newest file asked for, not yet shown
    platform::Timer showNext_;
    static MW* current_;
};

}  // namespace guidebrows
