#pragma once
// A view that shows an HTML page from a file. It runs no script and fetches nothing from
// the network: the page, and the pictures and style sheets it names, are read only from
// local regular files of at most html::kMaxFileSize bytes each. Links to local files open in the
// view; other links are not followed. A page is read and laid out off the window's thread,
// first in a process of its own under limits of time and memory: whatever a page holds,
// the window goes on answering, and a page that does not lay out within the limits shows as
// its plain text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/window/Control.h"

class QString;
class QWidget;

namespace platform {

class HTMLView : public Control {
public:
    HTMLView();
    ~HTMLView() override;

    // Shows the file in place of the page shown once it is laid out, also when it is that page
    // again (which reloads it); until then the page shown stays, and the pointer says that the
    // view lays a page out. A page that takes a while to lay out shows its first screen meanwhile,
    // as the layout process drew it, not yet to be scrolled. A file that cannot be shown leaves
    // the page shown, with one line on stderr. An empty path names no file and changes nothing.
    void LoadPage(const std::filesystem::path& file);
    // The file last loaded, or being loaded; empty before the first load. Back to the page
    // shown when a file turns out not to show.
    const std::filesystem::path& File() const;
    // Whether a page asked for is still being read or laid out.
    bool Loading() const;
    // Starts reading, checking and laying out the file for the first view of this size that
    // loads it: the window that shows it is built meanwhile.
    static void ReadAhead(const std::filesystem::path& file, int width, int height);
    // Whether pages are still being laid out, or freed, on threads of their own: a program
    // that ends meanwhile must end at once (std::_Exit), without tearing down what they use.
    static bool Busy();
    // At the end of a program: waits a moment for the pages being freed, but not for a page
    // being laid out; whether the program may then end as usual (Busy is false).
    static bool Settle();
    // The process that lays a page out first: the main of the program beside the viewer's;
    // and one started for the next page, as early as the viewer may, before its Runtime.
    static int RunLayoutProcess(int argc, char** argv);
    static void StartLayoutProcess();

    // The view's own editing actions. The page is read-only: cut, paste and clear change
    // nothing. Each reports the command as not handled (false).
    bool ClearAction();
    bool CopyAction();
    bool CutAction();
    bool PasteAction();
    bool SelectAllAction();

    void SetTabStop(bool on);
    // The view has one engine; the setting is kept, not used.
    void SetRenderer(int renderer) { renderer_ = renderer; }
    int Renderer() const { return renderer_; }
    void SetFocus();
    bool HasFocus() const;

    // A drag of files entering the view, with its proposed action; true refuses it.
    std::function<bool(DragItem& item, int64_t action)> DragEnter;

    // Test use: whether the view shows the first screen of a page still being laid out, as
    // the layout process drew it; whether the page shown was laid out again on the window's
    // thread; the limits of a page's layout from now on (processor seconds, bytes); the
    // program that lays pages out first, for a test program that stands for none.
    bool ShowsFirstScreen() const;
    bool LaidOutAgain() const;
    static void SetLayoutLimits(double seconds, std::size_t bytes);
    static void SetLayoutProgram(const std::filesystem::path& program);

    // Test use: the page's text, and the part of it that is selected.
    std::string PlainText() const;
    std::string SelectedText() const;

    bool IsNative() const override { return true; }
    QWidget* Widget() override;
    QWidget* MadeWidget() const override;
    void Attach(Window& window, const std::string& name, QWidget* surface) override;
    void UpdateShown() override;

protected:
    void GeometryChanged() override;
    void EnabledChanged() override;

private:
    void Load(const std::filesystem::path& file, const QString& anchor);

    std::unique_ptr<struct HTMLViewImpl> impl_;
    int renderer_ = 0;
};

}  // namespace platform
