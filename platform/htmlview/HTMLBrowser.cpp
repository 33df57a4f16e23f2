/*
 * Takes pages through one job at a time: a load drops the job before it, may paint a picture of
 * the first screen meanwhile, and ends with a finished document or null. Two pieces of state
 * decide what is seen: the document set on the text browser, which is the page's or the empty
 * blank_, and screen_, a picture painted instead while it is not null. A page is taken off the
 * browser before it is freed.
 */
#include "platform/htmlview/HTMLBrowser_p.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <utility>

#include "platform/core/Errors.h"
#include "platform/html/Copy.h"
#include "platform/htmlview/HTMLView.h"
#include "platform/window/DragItem.h"
#include "platform/window/FileDrop_p.h"
#include "platform/window/Window.h"

namespace platform {

HTMLBrowser::HTMLBrowser(HTMLView& view, QWidget* parent)
    : QTextBrowser(parent), view_(view), blank_(new QTextDocument(this)) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

HTMLBrowser::~HTMLBrowser() {
    // The override cursor is the whole application's, so a view destroyed in mid-load has to give
    // its own back.
    Busy(false);
    if (job_) job_->Drop();
    // Members are destroyed before the base class, so the text browser must let go of the page's
    // document first; blank_, a child object, lives on until the QObject base goes.
    setDocument(blank_);
    if (QCoreApplication::closingDown())
        page_.reset();
    else
        html::Dispose(std::move(page_));
}

// The frame comes off on both sides: with a frame of 1 px, a view of 600 by 400 gives 598 by 398.
// The scroll bar's width is handed on apart, not taken off.
html::PageLook HTMLBrowser::LookOf(const QFont& font, const QPalette& palette, qreal scale, int width, int height) {
    const QStyle* style = QApplication::style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {font.toString(), screen ? qRound(screen->logicalDotsPerInchY()) : 96, width - 2 * frame, height - 2 * frame,
            style->pixelMetric(QStyle::PM_ScrollBarExtent), palette, scale};
}

void HTMLBrowser::Load(const std::filesystem::path& file, const QString& anchor, std::function<void(bool)> shown) {
    if (job_) job_->Drop();
    // Puts the page and its scroll position back, so that the next first screen saves that
    // position and not the blank document's.
    DropFirstScreen();
    const html::PageLook look = LookOf(font(), palette(), devicePixelRatioF(), width(), height());
    job_ = html::TakeReadAhead(file, look);
    if (!job_) job_ = html::PageJob::Start(file, look);
    Busy(true);
    // A job read ahead may carry another look than this view's, so its own is kept for the
    // comparison below.
    const html::PageLook drawnFor = job_->Look();
    auto drawn = [this, anchor, look, drawnFor](html::FirstScreenDrawn screen) {
        // Drawn scrolled to the top, and as this view draws.
        if (anchor.isEmpty() && drawnFor.palette == look.palette && drawnFor.scale == look.scale)
            ShowFirstScreen(std::move(screen), look);
    };
    job_->OnDone(this, std::move(drawn), [this, anchor, shown = std::move(shown)](std::unique_ptr<html::PageDocument> doc) {
        // Emptied before `shown` runs, which therefore finds Loading() false and may start another
        // load.
        job_.reset();
        Busy(false);
        const bool show = doc != nullptr;
        screen_ = QImage();
        if (show)
            Show(std::move(doc));
        else
            DropFirstScreen();
        // Must follow Show, which sets both scroll bars to 0.
        if (show && !anchor.isEmpty()) scrollToAnchor(anchor);
        if (shown) shown(show);
    });
}

void HTMLBrowser::Show(std::unique_ptr<html::PageDocument> doc) {
    // A text edit lays its page out again whenever its width changes: the scroll bar is set
    // while it holds nothing, and the page comes at the width it was laid out at.
    setDocument(blank_);
    setVerticalScrollBarPolicy(doc->Bar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    doc->KeepLayout();
    setDocument(doc.get());
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    html::Dispose(std::exchange(page_, std::move(doc)));
}

void HTMLBrowser::ShowFirstScreen(html::FirstScreenDrawn screen, const html::PageLook& look) {
    scrolledTo_ = verticalScrollBar()->value();
    // Nothing of the page shown can be scrolled, selected or copied under it.
    setDocument(blank_);
    setVerticalScrollBarPolicy(screen.bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(screen.wide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    // Compared only now, because scroll bars take room from the viewport. The picture counts
    // device pixels: a viewport of 780 by 580 at scale 2 needs 1560 by 1160. On a mismatch the
    // page before comes back.
    if (viewport()->size() * look.scale != screen.picture.size()) return DropFirstScreen();
    screen_ = std::move(screen.picture);
    viewport()->update();
}

void HTMLBrowser::DropFirstScreen() {
    screen_ = QImage();
    // With a page's document still set, no first screen covers it and there is nothing to put
    // back.
    if (document() != blank_) return;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (!page_) return viewport()->update();
    setVerticalScrollBarPolicy(page_->Bar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setDocument(page_.get());
    verticalScrollBar()->setValue(scrolledTo_);
}

void HTMLBrowser::paintEvent(QPaintEvent* e) {
    if (screen_.isNull()) return QTextBrowser::paintEvent(e);
    QPainter(viewport()).drawImage(0, 0, screen_);
}

void HTMLBrowser::Busy(bool on) {
    // Override cursors stack: a load begun during another must not push a second one, since only
    // one is popped at the end.
    if (busy_ == on) return;
    busy_ = on;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

QMimeData* HTMLBrowser::createMimeDataFromSelection() const { return new html::SelectionMime(textCursor().selection()); }

void HTMLBrowser::dragEnterEvent(QDragEnterEvent* e) {
    DragItem item = detail::FilesOf(*e->mimeData());
    if (!detail::TakesFiles(view_.FileDropTypes(), item)) {
        e->ignore();  // the window below may take it
        return;
    }
    refused_ = false;
    if (view_.DragEnter) Dispatch("DragEnter", [&] { refused_ = view_.DragEnter(item, e->proposedAction()); });
    // Taken either way, so that a refused drag does not fall through to the window.
    e->acceptProposedAction();
}

void HTMLBrowser::dragMoveEvent(QDragMoveEvent* e) {
    // A refused drag was accepted on entering, so it is here that the refusal takes effect.
    if (refused_)
        e->ignore();
    else
        e->acceptProposedAction();
}

void HTMLBrowser::dragLeaveEvent(QDragLeaveEvent* e) { e->accept(); }

void HTMLBrowser::dropEvent(QDropEvent* e) {
    DragItem item = detail::FilesOf(*e->mimeData());
    e->acceptProposedAction();
    if (view_.DropObject)
        Dispatch("DropObject", [&] { view_.DropObject(item); });
    else if (Window* w = view_.GetWindow())
        w->DropFiles(item, e->dropAction());
}

}  // namespace platform
