#pragma once
// A view that shows an HTML page from a file. It runs no script and fetches nothing from
// the network: the page, and the pictures and style sheets it names, are read only from
// local regular files of at most html::kMaxFileSize bytes each. Links to local files open in the
// view; other links are not followed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Control.h"

class QWidget;

namespace platform {

class HTMLView : public Control {
public:
    HTMLView();
    ~HTMLView() override;

    // Shows the file in place of the page shown, also when it is that page again (which
    // reloads it). A file that cannot be shown leaves the view empty, with one line on
    // stderr. An empty path names no file and changes nothing.
    void LoadPage(const std::filesystem::path& file);
    // The file last loaded; empty before the first load.
    const std::filesystem::path& File() const;
    // Starts reading and checking the file on a thread of its own, for the first view that
    // loads it: the window that shows it is built meanwhile. Given the size of that view, the
    // thread also draws the page's first screen for the view's first paint.
    static void ReadAhead(const std::filesystem::path& file, int width = 0, int height = 0);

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

    // Test use: whether the view's first paint showed the first screen drawn ahead, and whether
    // it was then found unlike the view's own drawing and drawn again.
    struct FirstScreen {
        bool shown = false;
        bool redrawn = false;
    };
    FirstScreen FirstScreenUsed() const;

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
    std::unique_ptr<struct HTMLViewImpl> impl_;
    int renderer_ = 0;
};

}  // namespace platform
