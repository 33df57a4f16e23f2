#pragma once
// The widget of an HTMLView: it shows the documents that the page engine (platform/html/)
// lays out off the window's thread, and only shows them, never laying a page out itself.
#include <QTextBrowser>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/html/Layout.h"

namespace platform {

class HTMLView;

class HTMLBrowser : public QTextBrowser {
public:
    HTMLBrowser(HTMLView& view, QWidget* parent);
    ~HTMLBrowser() override;

    // How a view of this size lays its pages out.
    static html::PageLook LookOf(const QFont& font, int width, int height);

    // Lays the file out and then shows it in place of the page shown, scrolled to the anchor
    // when one is given; `shown` runs then, or once the file turns out not to show. Until then
    // the page shown stays, and the pointer says that a page is being laid out.
    void Load(const std::filesystem::path& file, const QString& anchor, std::function<void(bool shown)> shown);
    bool Loading() const { return job_ != nullptr; }
    bool LaidOutAgain() const { return page_ && page_->LaidOutAgain(); }

    QMimeData* createMimeDataFromSelection() const override;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    // A view without a drop handler of its own passes the files on to its window.
    void dropEvent(QDropEvent* e) override;

private:
    void Show(std::unique_ptr<html::PageDocument> doc);
    void Busy(bool on);

    HTMLView& view_;
    bool refused_ = false;
    std::shared_ptr<html::PageJob> job_;
    std::unique_ptr<html::PageDocument> page_;
    QTextDocument* blank_;  // shown while the scroll bar is set for the next page
    bool busy_ = false;
};

}  // namespace platform
