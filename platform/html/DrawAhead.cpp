#include "platform/html/DrawAhead.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/html/ScreenfulFirst.h"

namespace fs = std::filesystem;

namespace platform::html {

namespace {

// The page read ahead for the first view that shows it.
struct {
    fs::path file;
    std::future<ReadPage> page;
    DrawnAhead drawn;
} g_ahead;

// How a view of a given size would draw a page: its viewport, and the scroll bar a long page
// takes from it.
struct Look {
    QString font;  // described: a thread makes its own font of it
    QPalette palette;
    QSize viewport;
    int bar = 0;
};

// Drawing ahead is for a start page, not a book: a long page would keep the first paint
// waiting while it is read into a document twice.
constexpr qsizetype kMaxDrawnAhead = 64 * 1024;

std::optional<Look> LookOfView(int width, int height) {
    if (width <= 0 || height <= 0 || !qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        qGuiApp->devicePixelRatio() != 1)
        return std::nullopt;
    const QStyle* style = QApplication::style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return Look{QGuiApplication::font().toString(), QGuiApplication::palette(),
                QSize(width - 2 * frame, height - 2 * frame), style->pixelMetric(QStyle::PM_ScrollBarExtent)};
}

// A document that reads no file: a page that names a picture or a style sheet is drawn by its
// view, which reads them within the page's bounds.
class ReadsNothing : public QTextDocument {
public:
    bool named = false;

protected:
    QVariant loadResource(int type, const QUrl&) override {
        named = true;
        if (type == QTextDocument::StyleSheetResource) return QString(QLatin1String(""));
        return QByteArray("");
    }
};

// The page's first screen as a view of that look shows it first, or null when the page names
// a file.
QImage DrawFirstScreen(const QString& html, const QUrl& url, const Look& look) {
    QFont font;
    font.fromString(look.font);
    ReadsNothing doc;
    doc.setUndoRedoEnabled(false);
    doc.setDefaultFont(font);
    doc.setBaseUrl(url);
    doc.setHtml(html);
    ScreenfulFirst held;
    // A page held back has its scroll bar from the start.
    const QSize size = held.Hold(&doc) ? look.viewport - QSize(look.bar, 0) : look.viewport;
    if (size.isEmpty()) return {};
    doc.setPageSize(QSize(size.width(), -1));
    held.ShowEnough(size.height());
    if (doc.named) return {};
    QImage screen(size, QImage::Format_RGB32);
    screen.fill(look.palette.color(QPalette::Base));
    QPainter p(&screen);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = look.palette;
    context.clip = QRectF(screen.rect());
    p.setClipRect(screen.rect());
    doc.documentLayout()->draw(&p, context);
    p.end();
    return doc.named ? QImage() : screen;
}

// Threads that draw with Qt end before the application object does.
struct {
    std::mutex mutex;
    std::condition_variable done;
    int running = 0;
} g_drawing;
void AwaitDrawing() {
    std::unique_lock lock(g_drawing.mutex);
    g_drawing.done.wait(lock, [] { return g_drawing.running == 0; });
}

class Drawing {
public:
    Drawing() {
        static const bool awaited = (qAddPostRoutine(AwaitDrawing), true);
        (void)awaited;
        std::lock_guard lock(g_drawing.mutex);
        ++g_drawing.running;
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing() {
        std::lock_guard lock(g_drawing.mutex);
        if (--g_drawing.running == 0) g_drawing.done.notify_all();
    }
};

}  // namespace

void ReadAhead(const fs::path& absolute, int width, int height) {
    g_ahead = {};
    g_ahead.file = absolute;
    auto read = std::make_shared<std::promise<ReadPage>>();
    g_ahead.page = read->get_future();
    std::optional<Look> look = LookOfView(width, height);
    std::shared_ptr<std::promise<QImage>> drawn;
    std::shared_ptr<Drawing> drawing;
    if (look) {
        drawn = std::make_shared<std::promise<QImage>>();
        drawing = std::make_shared<Drawing>();
        g_ahead.drawn = {drawn->get_future(), QGuiApplication::font(), look->palette};
    }
    auto job = [absolute, read, drawn, drawing, look = std::move(look)] {
        QString html;
        QUrl url;
        try {
            ReadPage page = ReadAndCheck(absolute);
            if (page.html && page.over.empty() && page.text.size() <= kMaxDrawnAhead) {
                html = page.text;
                url = page.url;
            }
            read->set_value(std::move(page));
        } catch (...) {
            read->set_exception(std::current_exception());
        }
        if (!drawn) return;
        QImage screen;
        try {
            if (!html.isEmpty()) screen = DrawFirstScreen(html, url, *look);
        } catch (const std::exception&) {
            // Not drawn ahead: the view draws it.
        }
        drawn->set_value(std::move(screen));
    };
    try {
        std::thread(std::move(job)).detach();
    } catch (const std::system_error&) {
        g_ahead = {};  // no thread to be had: the view reads the page when it loads it
    }
}

std::optional<ReadPage> TakeReadAhead(const fs::path& file, DrawnAhead* drawn) {
    std::optional<ReadPage> page;
    if (g_ahead.page.valid() && g_ahead.file == file) {
        page = g_ahead.page.get();
        *drawn = std::move(g_ahead.drawn);
    }
    g_ahead = {};
    return page;
}

}  // namespace platform::html
