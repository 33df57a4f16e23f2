#pragma once
// The step that shows a page: the widget that lays it out a screenful first, paints the first
// screen drawn ahead, and reads what the page names through the page's budget.
#include <QTextBrowser>
#include <QTimer>

#include <optional>

#include "platform/HTMLView.h"
#include "platform/html/DrawAhead.h"
#include "platform/html/Resources.h"
#include "platform/html/ScreenfulFirst.h"

namespace platform::html {

class Browser : public QTextBrowser {
public:
    Browser(HTMLView& view, QWidget* parent);

    // The first page a view shows is laid out a screenful first, and may come with its first
    // screen drawn ahead.
    void SetHtml(const QString& html, DrawnAhead ahead = {});
    void SetPlainText(const QString& text);

    // Before anything reads where the page's text lies.
    void ShowRest();

    // Every picture and style sheet of the page comes through here.
    QVariant loadResource(int type, const QUrl& name) override;

    // A new page starts with a new budget, and what the last one decoded goes.
    void StartPage();
    // What the page's own style took of the budgets its linked style sheets share.
    void UseStyle(const page::StyleUse& use) { resources_.UseStyle(use); }

    QMimeData* createMimeDataFromSelection() const override;

    HTMLView::FirstScreen FirstScreenUsed() const { return firstScreen_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    // A view without a drop handler of its own passes the files on to its window.
    void dropEvent(QDropEvent* e) override;

private:
    static constexpr qsizetype kLongPage = 32 * 1024;  // surely longer than a screen

    // A long page is laid out at the width that leaves room for the scroll bar it will need.
    // Laid out without, its scroll bar appeared part way and the page was laid out again,
    // twice over: a table of 20,000 cells took three layouts of 0.65 s each.
    template <class F>
    void WithRoomForScrollBar(qsizetype length, F&& show) {
        const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
        const bool room = length > kLongPage && policy == Qt::ScrollBarAsNeeded;
        if (room) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        show();
        // A long page that fits after all loses the bar again.
        if (room) setVerticalScrollBarPolicy(policy);
    }

    void HoldBack();
    void ShowEnough();
    // The first screen drawn ahead for this page, shown when it surely is what the view would
    // draw. Once shown, it is checked against the view's own drawing, which replaces it where
    // the two differ: text drawn for a screen's LCD stripes, say, which a picture never has.
    bool ShowDrawnAhead(const QPaintEvent& e);
    void CheckDrawnAhead(const QImage& screen);
    void EndHoldBack();

    HTMLView& view_;
    bool refused_ = false;
    PageResources resources_;
    ScreenfulFirst held_;
    std::optional<Qt::ScrollBarPolicy> policy_;
    DrawnAhead ahead_;
    int revision_ = 0;  // of the page the screen was drawn ahead for
    HTMLView::FirstScreen firstScreen_;
    QTimer rest_;
};

}  // namespace platform::html
