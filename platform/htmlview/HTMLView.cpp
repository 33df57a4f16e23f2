/*
 * Keeps what a caller may set before the widget exists (the file asked for, the tab stop) and
 * applies it when Attach makes the HTMLBrowser. From then on loads, whether from LoadPage or a
 * clicked link, go through Load to the browser, whose callback settles which file counts as shown.
 * Until Attach, the queries about the page answer false or empty.
 */
#include "platform/htmlview/HTMLView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>

#include <system_error>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/files/FileNames_p.h"
#include "platform/html/Copy.h"
#include "platform/html/Layout.h"
#include "platform/html/Read.h"
#include "platform/htmlview/HTMLBrowser_p.h"
#include "platform/window/NativeWidget_p.h"

// The view is the front of the page engine in platform/html/: the engine reads, checks and
// lays a page out; the view's widget (HTMLBrowser) shows what the engine laid out.

namespace fs = std::filesystem;

namespace platform {

// `file` and `shown` differ while another page loads; success moves `shown` up to `file`, failure
// moves `file` back to `shown`, which is empty if no page was ever shown.
struct HTMLViewImpl {
    HTMLBrowser* browser = nullptr;
    fs::path file;   // asked for last
    fs::path shown;  // of the page shown
    bool tabStop = true;
};

namespace {
// Fixes a relative path to the present working directory, which may have changed by the time a
// load put off until Attach runs. On an error the path stays as given.
fs::path Absolute(const fs::path& file) {
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    return ec ? file : absolute;
}
}  // namespace

HTMLView::HTMLView() : impl_(std::make_unique<HTMLViewImpl>()) {}
// Deleted in the body, while impl_ and the handlers that the browser reaches through its reference
// to this view still exist.
HTMLView::~HTMLView() { delete impl_->browser; }

QWidget* HTMLView::Widget() { return impl_->browser; }
QWidget* HTMLView::MadeWidget() const { return impl_->browser; }

void HTMLView::Attach(Window& window, const std::string& name, QWidget* surface) {
    Control::Attach(window, name, surface);
    auto* b = new HTMLBrowser(*this, surface);
    impl_->browser = b;
    b->setFocusPolicy(impl_->tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(b, &QTextBrowser::anchorClicked, [this](const QUrl& link) {
        Dispatch("Link", [&] {
            // A relative link counts from the page's own place: in /doc/a.html, "b.html#x" becomes
            // /doc/b.html with the anchor x.
            const QUrl url = impl_->browser->document()->baseUrl().resolved(link);
            const auto target = detail::LocalFileOf(url);
            if (!target) return;  // not followed
            const QString anchor = url.hasFragment() ? url.fragment() : QString();
            // Scrolling is enough only when the page is there to scroll: during a load the browser
            // may hold the blank document under a first screen. A link to the same page without an
            // anchor loads it again.
            if (*target == impl_->shown && !anchor.isEmpty() && !Loading())
                impl_->browser->scrollToAnchor(anchor);
            else
                Load(*target, anchor);
        });
    });
    // Made while the application still is: the clipboard may outlive it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, b, [] { html::SettleClipboard(); });
    Place(b, *this);
    Show(b, *this);
    // Comes last, because the browser lays the page out for the size it has when Load is called.
    if (!impl_->file.empty()) Load(impl_->file, {});
}

void HTMLView::LoadPage(const fs::path& file) {
    if (!file.empty()) Load(Absolute(file), {});
}

void HTMLView::Load(const fs::path& file, const QString& anchor) {
    // Set before the check for a browser, since this is where Attach finds the page to load.
    impl_->file = file;
    if (!impl_->browser) return;  // loaded when the view is added to its window
    impl_->browser->Load(file, anchor, [this, file](bool shown) {
        if (shown)
            impl_->shown = file;
        else
            impl_->file = impl_->shown;
    });
}

void HTMLView::ReadAhead(const fs::path& file, int width, int height) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // No widget exists yet, so the application's font and palette for a QTextBrowser and the
    // primary screen's ratio stand in for the view's. If the view then differs in palette or
    // scale, HTMLBrowser::Load does not show the first screen drawn for this look.
    html::ReadAhead(Absolute(file), HTMLBrowser::LookOf(QApplication::font("QTextBrowser"), QApplication::palette("QTextBrowser"),
                                                        screen ? screen->devicePixelRatio() : 1, width, height));
}

bool HTMLView::Busy() { return html::PageJob::Running() > 0; }
bool HTMLView::Settle() { return html::PageJob::Settle(std::chrono::seconds(1)); }

const fs::path& HTMLView::File() const { return impl_->file; }
bool HTMLView::Loading() const { return impl_->browser && impl_->browser->Loading(); }
bool HTMLView::ShowsFirstScreen() const { return impl_->browser && impl_->browser->ShowsFirstScreen(); }
bool HTMLView::LaidOutAgain() const { return impl_->browser && impl_->browser->LaidOutAgain(); }

void HTMLView::SetLayoutLimits(double seconds, std::size_t bytes) {
    html::ProbeLimits limits;
    limits.seconds = seconds;
    limits.bytes = bytes;
    html::PageJob::SetLimits(limits);
}

void HTMLView::SetLayoutProgram(const fs::path& program) { html::SetProbeProgram(program); }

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
    // Kept as well as applied, so that a call before Attach still counts.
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
    // Taken through the fragment because its plain text parts paragraphs with line feeds, where
    // QTextCursor::selectedText gives U+2029.
    return impl_->browser ? impl_->browser->textCursor().selection().toPlainText().toStdString() : std::string();
}

void HTMLView::GeometryChanged() { Place(impl_->browser, *this); }
void HTMLView::EnabledChanged() {
    if (impl_->browser) impl_->browser->setEnabled(Enabled());
}
void HTMLView::UpdateShown() { Show(impl_->browser, *this); }

}  // namespace platform
