#include "platform/html/PageDocument.h"

#include <QFont>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

// Qt lays a document out again whenever a text edit takes it, at the same width or not; only
// its own layout class can tell that call apart.
#include <QtGui/private/qtextdocumentlayout_p.h>
// The lines keep the font engines they were shaped with, which are the making thread's own.
#include <QtGui/private/qtextengine_p.h>

namespace platform::html {

namespace {

// Past this, a page surely needs a scroll bar: it is laid out with room for one first.
constexpr qsizetype kLongPage = 32 * 1024;

class KeptLayout : public QTextDocumentLayout {
public:
    using QTextDocumentLayout::QTextDocumentLayout;

    bool kept = false;
    bool laidOutAgain = false;
    QSizeF laidOutAt;

protected:
    void documentChanged(int from, int oldLength, int length) override {
        if (kept && from == 0 && oldLength == 0 && document()->pageSize() == laidOutAt) return;
        if (kept) laidOutAgain = true;
        QTextDocumentLayout::documentChanged(from, oldLength, length);
    }
};

KeptLayout* LayoutOf(const QTextDocument& doc) { return static_cast<KeptLayout*>(doc.documentLayout()); }

}  // namespace

PageDocument::PageDocument(const PageLook& look, ResourceFetch fetch)
    : fetch_(std::move(fetch)), device_(1, 1, QImage::Format_Mono) {
    const int dotsPerMeter = qRound(look.dpi / 0.0254);
    device_.setDotsPerMeterX(dotsPerMeter);
    device_.setDotsPerMeterY(dotsPerMeter);
    auto* layout = new KeptLayout(this);
    layout->setPaintDevice(&device_);
    setDocumentLayout(layout);
    setUndoRedoEnabled(false);
    QFont font;
    font.fromString(look.font);
    setDefaultFont(font);
    // As a text edit wraps, so that taking the document changes nothing of it.
    QTextOption option = defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setDefaultTextOption(option);
}

bool PageDocument::LaidOutAgain() const { return LayoutOf(*this)->laidOutAgain; }

void PageDocument::KeepLayout() { LayoutOf(*this)->kept = true; }

QVariant PageDocument::loadResource(int type, const QUrl& name) { return fetch_ ? fetch_(type, name) : QVariant(); }

std::unique_ptr<PageDocument> LayOut(const PageSource& source, const PageLook& look, ResourceFetch fetch) {
    auto doc = std::make_unique<PageDocument>(look, std::move(fetch));
    doc->setBaseUrl(source.url);
    if (source.html)
        doc->setHtml(source.text);
    else
        doc->setPlainText(source.text);
    KeptLayout* layout = LayoutOf(*doc);
    auto layOut = [&](bool bar) {
        doc->bar_ = bar;
        layout->laidOutAt = QSizeF(look.width - (bar ? look.bar : 0), -1);
        doc->setPageSize(layout->laidOutAt);
        return doc->size().height();  // laid out whole
    };
    const bool longPage = source.text.size() > kLongPage;
    if (const qreal height = layOut(longPage); (height > look.height) != longPage) layOut(!longPage);
    // Drawn on another thread, each line finds that thread's font engines: this one's go
    // with it.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        if (QTextLayout* lines = block.layout()) lines->engine()->resetFontEngineCache();
    return doc;
}

bool WithinLayoutRange(const PageDocument& doc) {
    auto within = [](qreal v) { return std::isfinite(v) && std::abs(v) < kLayoutRange; };
    const QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const QSizeF size = layout->documentSize();
    if (!within(size.width()) || !within(size.height()) || size.width() < 0 || size.height() < 0) return false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QRectF r = layout->blockBoundingRect(block);
        if (!within(r.left()) || !within(r.right()) || !within(r.top()) || !within(r.bottom())) return false;
    }
    return true;
}

QSize ViewportOf(const PageLook& look, bool bar, bool wide) {
    return {look.width - (bar ? look.bar : 0), look.height - (wide ? look.bar : 0)};
}

FirstScreenDrawn FirstScreen(PageDocument& doc, const PageLook& look) {
    // As a text edit sets its horizontal scroll bar.
    const bool wide = doc.documentLayout()->documentSize().toSize().width() > ViewportOf(look, doc.Bar(), false).width();
    const QRect viewport(QPoint(), ViewportOf(look, doc.Bar(), wide));
    if (viewport.isEmpty()) return {};
    QImage screen(viewport.size() * look.scale, QImage::Format_RGB32);
    screen.setDevicePixelRatio(look.scale);
    QPainter p(&screen);
    // As a text edit paints its viewport: its background, then the page clipped to it.
    p.fillRect(viewport, look.palette.brush(QPalette::Base));
    p.setClipRect(viewport);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = look.palette;
    context.clip = viewport;
    KeptLayout* layout = LayoutOf(doc);
    layout->setViewport(viewport);
    layout->draw(&p, context);
    layout->setViewport(QRect());
    return {std::move(screen), doc.Bar(), wide};
}

}  // namespace platform::html
