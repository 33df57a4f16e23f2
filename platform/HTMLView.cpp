#include "platform/HTMLView.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTimer>
#include <QUrl>

#include <array>
#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/DragItem.h"
#include "platform/Errors.h"
#include "platform/FileDrop.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/NativeWidget.h"
#include "platform/PageCheck.h"
#include "platform/Window.h"
#include "platform/html/PictureBudget.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// What stands in for a picture that is not shown.
QPixmap MissingPicture() {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(0x99, 0x99, 0x99));
    p.drawRect(0, 0, 15, 15);
    p.end();
    return QPixmap::fromImage(image);
}

// What one page may cost beyond its own text: the style sheets it loads (an @import
// chain loads one inside the other, and too deep a chain overflows the stack) and the
// picture files it decodes (their pixels are counted by html::PictureBudget).
constexpr int kMaxSheets = 32;
constexpr qsizetype kMaxSheetBytes = 1 << 20;
constexpr int kMaxPictureFiles = 256;

// The selection as text, plain and HTML, and nothing else: Qt's own would also offer an
// OpenDocument rendering, which reads every picture the page names, from any file. Made
// when a program asks for it, and kept once made.
class SelectionMime : public QMimeData {
public:
    explicit SelectionMime(const QTextDocumentFragment& fragment) : fragment_(fragment) {}

    QStringList formats() const override {
        return {QStringLiteral("text/plain"), QStringLiteral("text/html")};
    }
    bool hasFormat(const QString& format) const override { return formats().contains(format); }

    // The clipboard may hand the data to a clipboard manager after the application object
    // is gone, when no fragment could be rendered any more.
    void Settle() {
        Plain();
        Html();
        fragment_ = QTextDocumentFragment();
    }

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override {
        const QString* text = format == QLatin1String("text/plain")  ? &Plain()
                              : format == QLatin1String("text/html") ? &Html()
                                                                      : nullptr;
        if (!text) return {};
        if (type.id() == QMetaType::QString) return *text;
        return text->toUtf8();
    }

private:
    const QString& Plain() const {
        if (plain_.isNull()) plain_ = fragment_.toPlainText();
        return plain_;
    }
    const QString& Html() const {
        if (html_.isNull()) html_ = fragment_.toHtml();
        return html_;
    }
    QTextDocumentFragment fragment_;
    mutable QString plain_, html_;
};

void SettleClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (auto mode : {QClipboard::Clipboard, QClipboard::Selection})
        if (auto* mime = dynamic_cast<const SelectionMime*>(clipboard->mimeData(mode)))
            const_cast<SelectionMime*>(mime)->Settle();
}

std::optional<QByteArray> Read(const fs::path& file, std::string* error) {
    auto bytes = Files::ReadText(file, error, HTMLView::MaxFileSize);
    if (!bytes) return std::nullopt;
    return QByteArray::fromStdString(*bytes);
}

// The bytes of a UTF-8 page as its decoded text has them: without a byte order mark.
std::string_view Utf8Text(const QByteArray& data) {
    std::string_view bytes(data.constData(), std::size_t(data.size()));
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return bytes;
}

// Told from the header alone: a page that is a picture is decoded once, as a picture of the page.
bool IsPicture(const QByteArray& data) {
    // Markup is no picture unless it is a drawing: asking the picture formats would load
    // every picture plugin, which a page does not need.
    const std::string_view head = Utf8Text(data).substr(0, 4096);
    const std::size_t first = head.find('<');
    if (first != std::string_view::npos && head.find_first_not_of(" \t\n\r\f\v") == first &&
        head.find("<svg") == std::string_view::npos)
        return false;
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    return reader.canRead();
}

// The page's own charset (a byte order mark or a meta tag), else UTF-8.
QStringDecoder HtmlDecoder(const QByteArray& data) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
    if (!decoder.isValid()) decoder = QStringDecoder(QStringConverter::Utf8);
    return decoder;
}

bool IsUtf8(const QStringDecoder& decoder) {
    return qstrcmp(decoder.name(), QStringConverter::nameForEncoding(QStringConverter::Utf8)) == 0;
}

QString DecodeText(const QByteArray& data) {
    QStringDecoder decoder(QStringConverter::encodingForData(data).value_or(QStringConverter::Utf8));
    return decoder.decode(data);
}

bool HasHtmlExtension(const fs::path& file) {
    const QString ext = detail::FileNameOf(file.extension()).toLower();
    return ext == QLatin1String(".html") || ext == QLatin1String(".htm") || ext == QLatin1String(".xhtml");
}

bool IsHtml(const fs::path& file, const QString& text) { return HasHtmlExtension(file) || Qt::mightBeRichText(text); }

// A page laid out a screenful first: Qt lays a page out in steps some 2000 pixels high, which
// is nearly all of the help page, before its first paint. What lies below the first screen
// stays hidden until that screen is painted, and is then laid out beneath it, where nothing
// shown moves.
class ScreenfulFirst {
public:
    // Hides what lies past about a screen of text; false when the page is no longer than that.
    bool Hold(QTextDocument* doc) {
        Clear();
        doc_ = doc;
        for (auto it = doc->rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* frame = it.currentFrame())
                items_.push_back({frame->firstPosition() - 1, frame});
            else
                items_.push_back({it.currentBlock().position(), nullptr});
        }
        while (shown_ < items_.size() && (shown_ == 0 || items_[shown_].start < kFirstCharacters)) ++shown_;
        if (!Holding()) {
            Clear();
            return false;
        }
        for (QTextBlock b = doc->findBlock(items_[shown_].start); b.isValid(); b = b.next()) b.setVisible(false);
        KeepGlyphs(0, items_[shown_].start);
        return true;
    }

    bool Holding() const { return shown_ < items_.size(); }

    // Until the shown part reaches below `height`: each step shows what the text laid out so
    // far says is needed, and a little more. The page must have a width to be laid out at.
    void ShowEnough(qreal height) {
        for (qreal bottom; Holding() && (bottom = ShownBottom()) < height;) {
            const int from = items_[shown_].start;
            const qreal needed = from * (height * 1.1 / std::max<qreal>(bottom, 1));
            size_t until = shown_ + 1;
            while (until < items_.size() && items_[until].start < needed) ++until;
            KeepGlyphs(from, ShowItems(until));
        }
    }

    void ShowAll() {
        if (Holding()) ShowItems(items_.size());
        Clear();
    }

    void Clear() {
        items_.clear();
        shown_ = 0;
    }

private:
    // The parts of a page's top level, a paragraph or a table each, in order.
    struct Item {
        int start;
        QTextFrame* frame;
    };
    static constexpr int kFirstCharacters = 800;  // about a screen of the help page

    // Shows the items up to `until` and has them laid out below the ones shown before; gives
    // where they end.
    int ShowItems(size_t until) {
        const int from = items_[shown_].start;
        const int end = until < items_.size() ? items_[until].start : doc_->characterCount();
        for (QTextBlock b = doc_->findBlock(from); b.isValid() && b.position() < end; b = b.next())
            b.setVisible(true);
        shown_ = until;
        doc_->markContentsDirty(from, end - from);
        return end;
    }

    // The first screen's paragraphs keep the glyphs their layout shaped: Qt would otherwise
    // throw them away and shape every line again to paint it, 1.5 ms of the help page's first
    // paint. A paragraph longer than a screen holds would keep more than the screen needs.
    void KeepGlyphs(int from, int end) {
        for (QTextBlock b = doc_->findBlock(from); b.isValid() && b.position() < end; b = b.next())
            if (b.length() <= kFirstCharacters * 4) b.layout()->setCacheEnabled(true);
    }

    qreal ShownBottom() const {
        const Item& last = items_[shown_ - 1];
        QAbstractTextDocumentLayout* layout = doc_->documentLayout();
        const QRectF box = last.frame ? layout->frameBoundingRect(last.frame)
                                      : layout->blockBoundingRect(doc_->findBlock(last.start));
        return box.bottom();
    }

    QTextDocument* doc_ = nullptr;
    std::vector<Item> items_;
    size_t shown_ = 0;  // the items laid out; those after them are hidden
};

// A page's first screen drawn ahead, on a thread, for the first paint of the view that shows
// the page; and what it was drawn with. The picture is null when nothing was drawn.
struct DrawnAhead {
    std::future<QImage> screen;
    QFont font;
    QPalette palette;
};

class Browser : public QTextBrowser {
public:
    Browser(HTMLView& view, QWidget* parent) : QTextBrowser(parent), view_(view) {
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setUndoRedoEnabled(false);
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        rest_.setSingleShot(true);
        connect(&rest_, &QTimer::timeout, this, [this] { ShowRest(); });
    }

    // The first page a view shows is laid out a screenful first, and may come with its first
    // screen drawn ahead.
    void SetHtml(const QString& html, DrawnAhead ahead = {}) {
        EndHoldBack();
        if (document()->pageSize().isNull()) {
            setHtml(html);
            HoldBack();
            ahead_ = std::move(ahead);
            revision_ = document()->revision();
            return;
        }
        // Laid out before (the view was shown): Qt lays it all out in setHtml.
        WithRoomForScrollBar(html.size(), [&] { setHtml(html); });
    }

    void SetPlainText(const QString& text) {
        EndHoldBack();
        ahead_ = {};
        WithRoomForScrollBar(text.size(), [&] { setPlainText(text); });
    }

    // Before anything reads where the page's text lies.
    void ShowRest() {
        if (!held_.Holding()) return;
        held_.ShowAll();
        EndHoldBack();
    }

    // Every picture and style sheet of the page comes through here. The result is never
    // null: for a null result the document would read the file itself, unbounded, and for
    // a picture try the name as a file again (a pipe there would block for good).
    QVariant loadResource(int type, const QUrl& name) override {
        const auto file = detail::LocalFileOf(document()->baseUrl().resolved(name));
        if (type == QTextDocument::ImageResource) return Picture(file);
        if (type == QTextDocument::StyleSheetResource) return Sheet(file);
        QByteArray data;
        if (file) data = ReadForPage(*file).value_or(QByteArray());
        return data;
    }

    // A new page starts with a new budget, and what the last one decoded goes.
    void StartPage() {
        EndHoldBack();
        ahead_ = {};
        pictures_.clear();
        sheets_ = 0;
        sheetBytes_ = 0;
        pictureBudget_.Clear();
        reported_ = {};
    }

    QMimeData* createMimeDataFromSelection() const override {
        return new SelectionMime(textCursor().selection());
    }

    HTMLView::FirstScreen FirstScreenUsed() const { return firstScreen_; }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QTextBrowser::resizeEvent(e);
        ShowEnough();
    }
    void paintEvent(QPaintEvent* e) override {
        if (!ShowDrawnAhead(*e)) QTextBrowser::paintEvent(e);
        if (held_.Holding() && rest_.remainingTime() != 0) rest_.start(0);
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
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
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (refused_)
            e->ignore();
        else
            e->acceptProposedAction();
    }
    void dragLeaveEvent(QDragLeaveEvent* e) override { e->accept(); }
    // A view without a drop handler of its own passes the files on to its window.
    void dropEvent(QDropEvent* e) override {
        DragItem item = detail::FilesOf(*e->mimeData());
        e->acceptProposedAction();
        if (view_.DropObject)
            Dispatch("DropObject", [&] { view_.DropObject(item); });
        else if (Window* w = view_.GetWindow())
            w->DropFiles(item, e->dropAction());
    }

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

    void HoldBack() {
        if (!held_.Hold(document())) return;
        // The shown part fills the view, so the page needs its scroll bar: laid out at the
        // width that leaves room for it, it is laid out once.
        policy_ = verticalScrollBarPolicy();
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        rest_.start(250);  // also when no paint comes
    }

    void ShowEnough() {
        if (!held_.Holding() || document()->pageSize().isNull()) return;
        held_.ShowEnough(viewport()->height());
        if (!held_.Holding()) EndHoldBack();  // all of it fits: it shows as it is
    }

    // The first screen drawn ahead for this page, shown when it surely is what the view would
    // draw. Once shown, it is checked against the view's own drawing, which replaces it where
    // the two differ: text drawn for a screen's LCD stripes, say, which a picture never has.
    bool ShowDrawnAhead(const QPaintEvent& e) {
        if (!ahead_.screen.valid()) return false;
        DrawnAhead ahead = std::exchange(ahead_, {});
        QImage screen;
        try {
            screen = ahead.screen.get();  // waits while it is drawn
        } catch (const std::exception&) {
            return false;
        }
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

    void CheckDrawnAhead(const QImage& screen) {
        QImage drawn(screen.size(), screen.format());
        viewport()->render(&drawn);
        if (drawn == screen) return;
        firstScreen_.redrawn = true;
        viewport()->update();
    }

    void EndHoldBack() {
        rest_.stop();
        held_.Clear();
        if (policy_) setVerticalScrollBarPolicy(*std::exchange(policy_, std::nullopt));
    }

    enum Said { Unread, Pictures, Pixels, Sheets, SaidCount };
    // One line per page and kind: a page that names ten thousand missing files says so once.
    void ReportOnce(Said kind, const std::string& line) {
        if (reported_[kind]) return;
        reported_[kind] = true;
        Report(line);
    }

    std::optional<QByteArray> ReadForPage(const fs::path& file) {
        std::string error;
        auto bytes = Read(file, &error);
        if (!bytes) ReportOnce(Unread, "cannot read " + file.string() + " for the page: " + error);
        return bytes;
    }

    // One decoded picture per file, however many names the page gives it, as a pixmap so
    // that drawing it converts nothing.
    QPixmap Picture(const std::optional<fs::path>& file) {
        static const QPixmap missing = MissingPicture();
        if (!file) return missing;
        std::error_code ec;
        fs::path key = fs::canonical(*file, ec);
        if (ec) key = *file;
        if (auto found = pictures_.find(key); found != pictures_.end()) return found->second;
        QPixmap& picture = pictures_[key];
        picture = missing;
        if (pictures_.size() > size_t(kMaxPictureFiles)) {
            ReportOnce(Pictures, "the page names more than " + std::to_string(kMaxPictureFiles) +
                                     " picture files; the rest are not shown");
            return picture;
        }
        const auto data = ReadForPage(*file);
        if (!data) return picture;
        auto decoded = pictureBudget_.Decode(*data);
        if (decoded.over)
            ReportOnce(Pixels, "the page's pictures pass " + std::to_string(html::PictureBudget::kMaxPixels) +
                                   " pixels; " + file->string() + " and any further ones are not shown");
        if (decoded.image.isNull()) return picture;
        picture = QPixmap::fromImage(std::move(decoded.image));
        return picture;
    }

    QString Sheet(const std::optional<fs::path>& file) {
        QString sheet(QLatin1String(""));  // empty, not null
        if (!file) return sheet;
        if (++sheets_ > kMaxSheets) {
            ReportOnce(Sheets, "the page loads more than " + std::to_string(kMaxSheets) +
                                   " style sheets; the rest are left out");
            return sheet;
        }
        const auto data = ReadForPage(*file);
        if (!data) return sheet;
        if (data->size() > kMaxSheetBytes - sheetBytes_) {
            ReportOnce(Sheets, "the page's style sheets pass " + std::to_string(kMaxSheetBytes) + " bytes; " +
                                   file->string() + " and any further ones are left out");
            return sheet;
        }
        sheetBytes_ += data->size();
        sheet = QString::fromUtf8(*data);
        return sheet.isNull() ? QString(QLatin1String("")) : sheet;
    }

    HTMLView& view_;
    bool refused_ = false;
    std::map<fs::path, QPixmap> pictures_;
    int sheets_ = 0;
    qsizetype sheetBytes_ = 0;
    html::PictureBudget pictureBudget_;
    std::array<bool, SaidCount> reported_{};
    ScreenfulFirst held_;
    std::optional<Qt::ScrollBarPolicy> policy_;
    DrawnAhead ahead_;
    int revision_ = 0;  // of the page the screen was drawn ahead for
    HTMLView::FirstScreen firstScreen_;
    QTimer rest_;
};

}  // namespace

namespace {
void ShowFile(Browser& b, const fs::path& file);
}

struct HTMLViewImpl {
    Browser* browser = nullptr;
    fs::path file;
    bool tabStop = true;
    bool loaded = false;  // a page was shown
};

HTMLView::HTMLView() : impl_(std::make_unique<HTMLViewImpl>()) {}
HTMLView::~HTMLView() { delete impl_->browser; }

QWidget* HTMLView::Widget() { return impl_->browser; }
QWidget* HTMLView::MadeWidget() const { return impl_->browser; }

void HTMLView::Attach(Window& window, const std::string& name, QWidget* surface) {
    Control::Attach(window, name, surface);
    auto* b = new Browser(*this, surface);
    impl_->browser = b;
    b->setFocusPolicy(impl_->tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(b, &QTextBrowser::anchorClicked, [this](const QUrl& link) {
        Dispatch("Link", [&] {
            const QUrl url = impl_->browser->document()->baseUrl().resolved(link);
            const auto target = detail::LocalFileOf(url);
            if (!target) return;  // not followed
            if (*target != impl_->file || !url.hasFragment()) LoadPage(*target);
            if (!url.hasFragment()) return;
            impl_->browser->ShowRest();
            impl_->browser->scrollToAnchor(url.fragment());
        });
    });
    // Made while the application still is: the clipboard may outlive it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, b, [] { SettleClipboard(); });
    Place(b, *this);
    Show(b, *this);
    if (!impl_->file.empty()) LoadPage(impl_->file);
}

void HTMLView::LoadPage(const fs::path& file) {
    if (file.empty()) return;
    std::error_code ec;
    impl_->file = fs::absolute(file, ec);
    if (ec) impl_->file = file;
    Browser* b = impl_->browser;
    if (!b) return;  // loaded when the view is added to its window

    // The view's first page has nothing before it to clear (which cost the start a millisecond).
    if (std::exchange(impl_->loaded, true)) {
        b->clear();
        b->StartPage();
        // The last page's blocks are gone: a large page's memory goes back once another
        // shows, handed back before the new page is built, so that the heap walked is small.
        Memory::ReturnFreePages();
    }
    ShowFile(*b, impl_->file);
}

namespace {

QString PlainPage(const fs::path& file, const std::string& text) {
    const std::string broken = page::BreakLongLines(text);
    if (broken != text) Report("breaks the long lines of " + file.string() + " to show it");
    return QString::fromStdString(broken);
}

// A page as read and checked, before the view shows it.
struct ReadPage {
    bool read = false;
    std::string error;  // why it was not
    QUrl url;
    bool picture = false;
    bool html = false;
    QString text;           // the page decoded
    std::string over;       // the limit an HTML page passes; empty when it passes none
    std::string plainText;  // what shows in its place then, or for a page that is not HTML
};

ReadPage ReadAndCheck(const fs::path& file) {
    ReadPage page;
    const auto data = Read(file, &page.error);
    if (!(page.read = data.has_value())) return page;
    page.url = detail::FileUrlOf(file);
    if ((page.picture = IsPicture(*data))) return page;
    QStringDecoder decoder = HtmlDecoder(*data);
    // A UTF-8 page is checked in its own bytes, on a thread, while the view's copy is decoded.
    std::future<std::string> checked;
    if (IsUtf8(decoder) && HasHtmlExtension(file))
        checked = std::async(std::launch::async, [text = Utf8Text(*data)] { return page::OverLimit(text); });
    page.text = decoder.decode(*data);
    if (!(page.html = IsHtml(file, page.text))) {
        page.plainText = DecodeText(*data).toStdString();
        return page;
    }
    // Bytes that are not UTF-8 after all were decoded with replacements: the text is checked.
    const bool asIs = checked.valid() && !decoder.hasError();
    if (checked.valid() && !asIs) checked.wait();
    std::string reEncoded;
    if (!asIs) reEncoded = page.text.toStdString();
    const std::string_view utf8 = asIs ? Utf8Text(*data) : std::string_view(reEncoded);
    page.over = asIs ? checked.get() : page::OverLimit(utf8);
    if (!page.over.empty()) page.plainText = page::BreakLongLines(page::TextOf(utf8));
    return page;
}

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

void ShowFile(Browser& b, const fs::path& file) {
    ReadPage page;
    DrawnAhead drawn;
    if (g_ahead.page.valid() && g_ahead.file == file) {
        page = g_ahead.page.get();
        drawn = std::move(g_ahead.drawn);
    } else {
        page = ReadAndCheck(file);
    }
    g_ahead = {};
    if (!page.read) {
        Report("cannot show " + file.string() + ": " + page.error);
        return;
    }
    b.document()->setBaseUrl(page.url);
    if (page.picture) {
        b.setHtml(QStringLiteral("<img src=\"%1\">").arg(page.url.toString(QUrl::FullyEncoded).toHtmlEscaped()));
        return;
    }
    if (!page.html)
        b.SetPlainText(PlainPage(file, page.plainText));
    else if (page.over.empty())
        b.SetHtml(page.text, std::move(drawn));
    else {
        Report("shows " + file.string() + " as plain text: " + page.over);
        b.SetPlainText(QString::fromStdString(page.plainText));
    }
}

}  // namespace

void HTMLView::ReadAhead(const fs::path& file, int width, int height) {
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    if (ec) absolute = file;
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

const fs::path& HTMLView::File() const { return impl_->file; }

HTMLView::FirstScreen HTMLView::FirstScreenUsed() const {
    return impl_->browser ? impl_->browser->FirstScreenUsed() : FirstScreen{};
}

// Clearing would empty the page the user is reading: a read-only view has nothing to delete.
bool HTMLView::ClearAction() { return false; }

bool HTMLView::CopyAction() {
    if (impl_->browser) impl_->browser->copy();
    return false;
}

bool HTMLView::CutAction() {
    if (impl_->browser) impl_->browser->cut();
    return false;
}

bool HTMLView::PasteAction() {
    if (impl_->browser) impl_->browser->paste();
    return false;
}

bool HTMLView::SelectAllAction() {
    if (impl_->browser) impl_->browser->selectAll();
    return false;
}

void HTMLView::SetTabStop(bool on) {
    impl_->tabStop = on;
    if (impl_->browser) impl_->browser->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void HTMLView::SetFocus() {
    if (impl_->browser) impl_->browser->setFocus(Qt::OtherFocusReason);
}

bool HTMLView::HasFocus() const { return impl_->browser && impl_->browser->hasFocus(); }

std::string HTMLView::PlainText() const {
    return impl_->browser ? impl_->browser->toPlainText().toStdString() : std::string();
}

std::string HTMLView::SelectedText() const {
    return impl_->browser ? impl_->browser->textCursor().selection().toPlainText().toStdString() : std::string();
}

void HTMLView::GeometryChanged() { Place(impl_->browser, *this); }
void HTMLView::EnabledChanged() {
    if (impl_->browser) impl_->browser->setEnabled(Enabled());
}
void HTMLView::UpdateShown() { Show(impl_->browser, *this); }

}  // namespace platform
