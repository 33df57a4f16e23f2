/*
 * Shows HTML or plain text in a text browser and gets the first screen up early. Before the first
 * layout, SetHtml holds back part of the document and keeps an image drawn ahead. A resize then
 * shows enough to fill the view, the first paint uses the image if it still fits, and a timer
 * brings in the rest. File drags and drops go to the view's handlers, or a drop to the window.
 */
#include "platform/html/Browser.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPainter>
#include <QScrollBar>

#include <utility>

#include "platform/DragItem.h"
#include "platform/Errors.h"
#include "platform/FileDrop.h"
#include "platform/Window.h"
#include "platform/html/Copy.h"

namespace platform::html {

Browser::Browser(HTMLView& view, QWidget* parent) : QTextBrowser(parent), view_(view) {
    // With both link settings off, a click is only signalled; the browser does not load the target
    // itself.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    rest_.setSingleShot(true);
    connect(&rest_, &QTimer::timeout, this, [this] { ShowRest(); });
}

void Browser::SetHtml(const QString& html, DrawnAhead ahead) {
    // Ended first: HoldBack would otherwise save the always-on policy as the one to restore.
    EndHoldBack();
    if (document()->pageSize().isNull()) {
        setHtml(html);
        HoldBack();
        ahead_ = std::move(ahead);
        // Read last, so that only changes made after this point rule the image out.
        revision_ = document()->revision();
        return;
    }
    // Laid out before (the view was shown): Qt lays it all out in setHtml.
    WithRoomForScrollBar(html.size(), [&] { setHtml(html); });
}

void Browser::SetPlainText(const QString& text) {
    EndHoldBack();
    ahead_ = {};
    WithRoomForScrollBar(text.size(), [&] { setPlainText(text); });
}

void Browser::ShowRest() {
    if (!held_.Holding()) return;
    held_.ShowAll();
    EndHoldBack();
}

QVariant Browser::loadResource(int type, const QUrl& name) {
    return resources_.Load(type, detail::LocalFileOf(document()->baseUrl().resolved(name)));
}

void Browser::StartPage() {
    EndHoldBack();
    ahead_ = {};
    resources_.StartPage();
}

QMimeData* Browser::createMimeDataFromSelection() const { return new SelectionMime(textCursor().selection()); }

void Browser::resizeEvent(QResizeEvent* e) {
    QTextBrowser::resizeEvent(e);
    ShowEnough();
}

void Browser::paintEvent(QPaintEvent* e) {
    if (!ShowDrawnAhead(*e)) QTextBrowser::paintEvent(e);
    // The first paint cuts the 250 ms wait to the next turn of the event loop; a timer already due
    // is not started again.
    if (held_.Holding() && rest_.remainingTime() != 0) rest_.start(0);
}

void Browser::dragEnterEvent(QDragEnterEvent* e) {
    DragItem item = detail::FilesOf(*e->mimeData());
    if (!detail::TakesFiles(view_.FileDropTypes(), item)) {
        e->ignore();  // the window below may take it
        return;
    }
    // Cleared for each accepted drag, so an earlier refusal does not linger; dragMoveEvent acts on
    // the new answer.
    refused_ = false;
    if (view_.DragEnter) Dispatch("DragEnter", [&] { refused_ = view_.DragEnter(item, e->proposedAction()); });
    // Taken either way, so that a refused drag does not fall through to the window.
    e->acceptProposedAction();
}

void Browser::dragMoveEvent(QDragMoveEvent* e) {
    if (refused_)
        e->ignore();
    else
        e->acceptProposedAction();
}

void Browser::dragLeaveEvent(QDragLeaveEvent* e) { e->accept(); }

void Browser::dropEvent(QDropEvent* e) {
    DragItem item = detail::FilesOf(*e->mimeData());
    e->acceptProposedAction();
    // The view's handler comes first, then the window; with neither, the accepted drop does
    // nothing.
    if (view_.DropObject)
        Dispatch("DropObject", [&] { view_.DropObject(item); });
    else if (Window* w = view_.GetWindow())
        w->DropFiles(item, e->dropAction());
}

void Browser::HoldBack() {
    if (!held_.Hold(document())) return;
    // The shown part fills the view, so the page needs its scroll bar: laid out at the
    // width that leaves room for it, it is laid out once.
    policy_ = verticalScrollBarPolicy();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rest_.start(250);  // also when no paint comes
}

void Browser::ShowEnough() {
    // Before the first layout there is no page size to measure against the view.
    if (!held_.Holding() || document()->pageSize().isNull()) return;
    held_.ShowEnough(viewport()->height());
    if (!held_.Holding()) EndHoldBack();  // all of it fits: it shows as it is
}

bool Browser::ShowDrawnAhead(const QPaintEvent& e) {
    if (!ahead_.screen.valid()) return false;
    // Taken out before any check, so the image gets one chance and later paints go the ordinary
    // way.
    DrawnAhead ahead = std::exchange(ahead_, {});
    QImage screen;
    try {
        screen = ahead.screen.get();  // waits while it is drawn
    } catch (const std::exception&) {
        return false;
    }
    // The image stands in only for the state it was drawn for: same size, font and palette,
    // unscaled, unscrolled, nothing selected, document unchanged.
    if (screen.isNull() || screen.size() != viewport()->size() || viewport()->devicePixelRatio() != 1 ||
        horizontalScrollBar()->value() != 0 || verticalScrollBar()->value() != 0 ||
        document()->revision() != revision_ || textCursor().hasSelection() ||
        document()->defaultFont() != ahead.font || palette() != ahead.palette)
        return false;
    QPainter(viewport()).drawImage(e.rect(), screen, e.rect());
    firstScreen_.shown = true;
    QTimer::singleShot(0, this, [this, screen] { CheckDrawnAhead(screen); });
    return true;
}

// Rendering comes back through paintEvent, where the image has already been used up, so this
// compares it with the browser's own painting. It runs from a timer because a widget must not be
// rendered inside its own paint event.
void Browser::CheckDrawnAhead(const QImage& screen) {
    QImage drawn(screen.size(), screen.format());
    viewport()->render(&drawn);
    if (drawn == screen) return;
    firstScreen_.redrawn = true;
    viewport()->update();
}

void Browser::EndHoldBack() {
    rest_.stop();
    held_.Clear();
    // Emptying policy_ as it is restored makes a second call leave the scroll bar alone.
    if (policy_) setVerticalScrollBarPolicy(*std::exchange(policy_, std::nullopt));
}

}  // namespace platform::html
