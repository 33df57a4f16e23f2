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

    // How a view of this size lays its pages out and draws them.
    static html::PageLook LookOf(const QFont& font, const QPalette& palette, qreal scale, int width, int height);

    // Lays the file out and then shows it in place of the page shown, scrolled to the anchor
    // when one is given; `shown` runs then, or once the file turns out not to show. Until then
    // the page shown stays, and the pointer says that a page is being laid out; once the
    // layout process has laid it out, the view may show its first screen as that process drew
    // it, and nothing of the page shown, until it shows the page itself.
    void Load(const std::filesystem::path& file, const QString& anchor, std::function<void(bool shown)> shown);
    bool Loading() const { return job_ != nullptr; }
    bool ShowsFirstScreen() const { return !screen_.isNull(); }
    bool LaidOutAgain() const { return page_ && page_->LaidOutAgain(); }

    QMimeData* createMimeDataFromSelection() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    // A view without a drop handler of its own passes the files on to its window.
    void dropEvent(QDropEvent* e) override;

private:
    void Show(std::unique_ptr<html::PageDocument> doc);
    void ShowFirstScreen(html::FirstScreenDrawn screen, const html::PageLook& look);
    // Back to the page shown before the first screen.
    void DropFirstScreen();
    void Busy(bool on);

    HTMLView& view_;
    bool refused_ = false;
    std::shared_ptr<html::PageJob> job_;
    std::unique_ptr<html::PageDocument> page_;
    QTextDocument* blank_;  // shown while the scroll bar is set for the next page, and under a first screen
    bool busy_ = false;
    QImage screen_;
    int scrolledTo_ = 0;  // of the page under a first screen
};

}  // namespace platform
