#include "guidebrows/MW.h"

#include <utility>

#include "guidebrows/MainMenuBar.h"
#include "platform/core/Errors.h"
#include "platform/files/Files.h"

namespace guidebrows {

namespace fs = std::filesystem;

MW* MW::current_ = nullptr;

namespace {
// The view takes the window's full width; a band 20 high of bare window stays below it.
constexpr int kViewWidth = 600;
constexpr int kViewHeight = 680;

// Empty when no folder holds the viewer.
fs::path HelpPage() {
    const auto folder = platform::Files::FolderForEmptyPath();
    return folder.empty() ? fs::path() : folder / "Index.html";
}
}  // namespace

MW& MW::Shared() {
    if (!current_) {
        // The help page is read, checked and its first screen drawn while its window is built.
        if (const auto page = HelpPage(); !page.empty()) platform::HTMLView::ReadAhead(page, kViewWidth, kViewHeight);
        auto* w = new MW();  // lives until the program ends
        w->Open();
    }
    // The constructor stores the new window in current_, so the pointer is set here although w
    // itself is not kept.
    return *current_;
}

MW* MW::Current() { return current_; }

MW::MW() {
    current_ = this;
    showNext_.SetPeriod(0);
    showNext_.Action = [this] { ShowNext(); };
    Layout();
    CreateControls();
}

MW::~MW() {
    // A window made later takes over current_, so only the window it still points to may clear it.
    if (current_ == this) current_ = nullptr;
}

void MW::Layout() {
    SetMenuBar(&MainMenuBar::Shared());
    SetFixedSize(600, 700);  // no zoom button, not resizable
    SetTitle("Help");
}

void MW::CreateControls() { CreateControls0(); }

void MW::CreateControls0() {
    view_ = std::make_unique<platform::HTMLView>();
    Add("Guidebrowser", *view_);
    // The lookup by name succeeds only after Add, so these two steps must keep their order.
    platform::HTMLView& view = Guidebrowser();
    view.SetBounds({0, 0, kViewWidth, kViewHeight});
    view.SetTabStop(true);
    view.SetEnabled(true);
    view.SetVisible(true);
    view.SetRenderer(0);
    // The handler names match the item names in MainMenuBar, such as "EditCopy"; renaming one side
    // alone would part the item from its action.
    view.AddMenuHandler("EditClear", [&view] { return view.ClearAction(); });
    view.AddMenuHandler("EditCopy", [&view] { return view.CopyAction(); });
    view.AddMenuHandler("EditCut", [&view] { return view.CutAction(); });
    view.AddMenuHandler("EditPaste", [&view] { return view.PasteAction(); });
    view.AddMenuHandler("EditSelectAll", [&view] { return view.SelectAllAction(); });
    view.Open = [this, &view] { Guidebrowser_Open(view); };
    view.DragEnter = [this, &view](platform::DragItem& item, int64_t action) {
        return Guidebrowser_DragEnter(view, item, action);
    };
}

platform::HTMLView& MW::Guidebrowser() const {
    auto* view = dynamic_cast<platform::HTMLView*>(FindControl("Guidebrowser"));
    if (!view) throw platform::NilObjectException("the help window has no view");
    return *view;
}

void MW::Guidebrowser_Open(platform::HTMLView& view) {
    view.AcceptFileDrop("all");
    const auto page = HelpPage();
    if (page.empty()) throw platform::NilObjectException("no folder holds the help viewer");
    view.LoadPage(page);
}

bool MW::Guidebrowser_DragEnter(platform::HTMLView&, platform::DragItem&, int64_t) { return false; }

void MW::Event_Open() { AcceptFileDrop("All"); }

// A drop shows at once, and in place of a file handed over before it.
void MW::Event_DropObject(platform::DragItem& item, int64_t) {
    showNext_.SetRunMode(platform::Timer::Off);
    next_.clear();
    Guidebrowser().LoadPage(item.FolderItem());
}

void MW::OpenURL(const std::filesystem::path& file) {
    if (file.empty()) return;
    next_ = file;
    if (showNext_.RunMode() == platform::Timer::Off) showNext_.SetRunMode(platform::Timer::Single);
}

void MW::ShowNext() { Guidebrowser().LoadPage(std::exchange(next_, {})); }

}  // namespace guidebrows
