#include "platform/HTMLView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

#include "platform/DragItem.h"
#include "platform/Errors.h"
#include "platform/FileDrop.h"
#include "platform/Files.h"
#include "platform/NativeWidget.h"
#include "platform/Window.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// A file of this machine; a file URL naming another host would be a network share.
bool IsLocalFile(const QUrl& url) {
    return url.isLocalFile() && (url.host().isEmpty() || url.host() == QLatin1String("localhost"));
}

// What stands in for a picture that is not shown.
QImage MissingPicture() {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(0x99, 0x99, 0x99));
    p.drawRect(0, 0, 15, 15);
    return image;
}

std::optional<QByteArray> Read(const fs::path& file, std::string* error) {
    auto bytes = Files::ReadText(file, error, HTMLView::MaxFileSize);
    if (!bytes) return std::nullopt;
    return QByteArray::fromStdString(*bytes);
}

bool IsPicture(const QByteArray& data) {
    QImage image;
    return image.loadFromData(data);
}

// The page's own charset (a byte order mark or a meta tag), else UTF-8.
QString DecodeHtml(const QByteArray& data) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
    if (!decoder.isValid()) decoder = QStringDecoder(QStringConverter::Utf8);
    return decoder.decode(data);
}

QString DecodeText(const QByteArray& data) {
    QStringDecoder decoder(QStringConverter::encodingForData(data).value_or(QStringConverter::Utf8));
    return decoder.decode(data);
}

bool IsHtml(const fs::path& file, const QString& text) {
    const QString ext = detail::FileNameOf(file.extension()).toLower();
    return ext == QLatin1String(".html") || ext == QLatin1String(".htm") || ext == QLatin1String(".xhtml") ||
           Qt::mightBeRichText(text);
}

class Browser : public QTextBrowser {
public:
    Browser(HTMLView& view, QWidget* parent) : QTextBrowser(parent), view_(view) {
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setUndoRedoEnabled(false);
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
    }

    // Every picture and style sheet of the page comes through here. The result is never
    // null: for a null result the document would read the file itself, unbounded, and for
    // a picture try the name as a file again (a pipe there would block for good).
    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = document()->baseUrl().resolved(name);
        QByteArray data;
        if (IsLocalFile(url)) {
            const fs::path file = detail::PathOf(url.toLocalFile());
            std::string error;
            if (auto bytes = Read(file, &error))
                data = *bytes;
            else
                Report("cannot read " + file.string() + " for the page: " + error);
        }
        if (type == QTextDocument::ImageResource) {
            QImage image;
            if (data.isEmpty() || !image.loadFromData(data)) return MissingPicture();
            return image;
        }
        if (type == QTextDocument::StyleSheetResource) return QString::fromUtf8(data);
        return data;
    }

protected:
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
    HTMLView& view_;
    bool refused_ = false;
};

}  // namespace

struct HTMLViewImpl {
    Browser* browser = nullptr;
    fs::path file;
    bool tabStop = true;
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
            if (!IsLocalFile(url)) return;  // not followed
            const fs::path target = detail::PathOf(url.toLocalFile());
            if (target != impl_->file || !url.hasFragment()) LoadPage(target);
            if (url.hasFragment()) impl_->browser->scrollToAnchor(url.fragment());
        });
    });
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

    b->clear();
    std::string error;
    const auto data = Read(impl_->file, &error);
    if (!data) {
        Report("cannot show " + impl_->file.string() + ": " + error);
        return;
    }
    const QUrl url = QUrl::fromLocalFile(detail::FileNameOf(impl_->file));
    b->document()->setBaseUrl(url);
    if (IsPicture(*data)) {
        b->setHtml(QStringLiteral("<img src=\"%1\">").arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped()));
        return;
    }
    const QString html = DecodeHtml(*data);
    if (IsHtml(impl_->file, html))
        b->setHtml(html);
    else
        b->setPlainText(DecodeText(*data));
}

const fs::path& HTMLView::File() const { return impl_->file; }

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
