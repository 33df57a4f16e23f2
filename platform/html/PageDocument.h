#pragma once
// The step that lays a page out: one document of the page, built and laid out whole at the
// view's width, in the same way in the probe process that tries it first and on the thread
// of the viewer that lays it out to be shown.
#include <QImage>
#include <QPalette>
#include <QString>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

namespace platform::html {

// How a view lays its pages out.
struct PageLook {
    QString font;     // its default font, as QFont::toString gives it
    int dpi = 96;     // of its screen
    int width = 0;    // of its viewport, without a vertical scroll bar
    int height = 0;   // of its viewport
    int bar = 0;      // what a vertical scroll bar takes of the width
    // What it draws with, for a picture of the first screen drawn elsewhere.
    QPalette palette;
    qreal scale = 1;  // device pixels a pixel

    // Laid out alike: what it draws with aside.
    bool operator==(const PageLook& o) const {
        return font == o.font && dpi == o.dpi && width == o.width && height == o.height && bar == o.bar;
    }
};

// A page before it is laid out: what the check wrote out, or a plain text.
struct PageSource {
    bool html = false;
    QString text;
    QUrl url;  // what its names are relative to
};

// What the page's names hold, as the document asks for them (a QTextDocument resource type
// and the name as the page gives it); never null.
using ResourceFetch = std::function<QVariant(int type, const QUrl& name)>;

class PageDocument : public QTextDocument {
public:
    PageDocument(const PageLook& look, ResourceFetch fetch);

    // Laid out at a width the view shows it at, with room for a scroll bar or not.
    bool Bar() const { return bar_; }
    // A text edit that takes the document, shows it or is resized sets its page size anew,
    // which would lay it all out again on the window's thread: from now on, setting the size
    // it was laid out at changes nothing.
    void KeepLayout();
    // Whether it was laid out again after that: tests use.
    bool LaidOutAgain() const;

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    friend std::unique_ptr<PageDocument> LayOut(const PageSource&, const PageLook&, ResourceFetch);
    ResourceFetch fetch_;
    QImage device_;  // the screen's resolution, where the probe has no screen
    bool bar_ = false;
};

// The page built and laid out whole: with room for a scroll bar when it is longer than the
// view, without one when it fits.
std::unique_ptr<PageDocument> LayOut(const PageSource& source, const PageLook& look, ResourceFetch fetch);

// The most a document laid out may reach from its origin, in px, either way: half of what the
// text engine's 26.6 fixed point holds (past about 33.5 million px its positions wrap round
// unsaid, and a page shows other parts than its own, or none).
inline constexpr double kLayoutRange = 1 << 24;

// Whether every block of the document lies within that, and so the whole of it: a position
// that wrapped lands past half the range on the other side, and one that grows past the range
// in the steps of the blocks it places (no length passes the check's cap) lands a block past
// half of it first.
bool WithinLayoutRange(const PageDocument& doc);

// What a view of that look shows of the document laid out, scrolled to its top, and the
// scroll bars beside it: a vertical one when it was laid out with room for one, a horizontal
// one when it is wider than the view.
struct FirstScreenDrawn {
    QImage picture;
    bool bar = false;
    bool wide = false;
};
FirstScreenDrawn FirstScreen(PageDocument& doc, const PageLook& look);
// The view's part that shows the page, with those scroll bars.
QSize ViewportOf(const PageLook& look, bool bar, bool wide);

}  // namespace platform::html
