#include "platform/HTMLView.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <QUrl>

#include <optional>
#include <system_error>
#include <utility>

#include "platform/Errors.h"
#include "platform/FileDrop.h"
#include "platform/Memory.h"
#include "platform/NativeWidget.h"
#include "platform/html/Browser.h"
#include "platform/html/Copy.h"
#include "platform/html/DrawAhead.h"
#include "platform/html/Read.h"

// A page's way from its bytes to the screen, one step a file in platform/html/: Read (the
// file, decoded and checked by PageCheck), Resources (what the page names), ScreenfulFirst
// (the layout), Browser and DrawAhead (showing it), Copy (what a copy of it offers).

namespace fs = std::filesystem;

namespace platform {

using html::Browser;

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
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, b, [] { html::SettleClipboard(); });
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

void ShowFile(Browser& b, const fs::path& file) {
    html::DrawnAhead drawn;
    std::optional<html::ReadPage> ahead = html::TakeReadAhead(file, &drawn);
    html::ReadPage page = ahead ? std::move(*ahead) : html::ReadAndCheck(file);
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
        b.SetPlainText(html::PlainPage(file, page.plainText));
    else if (page.over.empty()) {
        if (!page.note.empty()) Report("shows " + file.string() + " " + page.note);
        b.UseStyle(page.style);
        b.SetHtml(page.text, std::move(drawn));
    }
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
    html::ReadAhead(absolute, width, height);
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
