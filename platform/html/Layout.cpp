#include "platform/html/Layout.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/files/FileNames_p.h"
#include "platform/core/Memory.h"
#include "platform/html/PageCheck.h"
#include "platform/html/PlainText.h"
#include "platform/html/Read.h"
#include "platform/html/Resources.h"

namespace fs = std::filesystem;

namespace platform::html {

namespace {

// Threads that lay pages out.
std::atomic<int> g_layingOut{0};
std::mutex g_limitsMutex;
ProbeLimits g_limits;
// One page at a time is laid out in the viewer: a job dropped while it lays out a large page
// keeps its memory until it is done, and the next one waits for it rather than add to it.
std::mutex g_oneLayout;
std::shared_ptr<PageJob> g_ahead;

ProbeLimits Limits() {
    std::lock_guard lock(g_limitsMutex);
    return g_limits;
}

// The threads' own objects are deleted once they have ended, on the window's thread as it
// asks what still runs, and as the application object goes, rather than by a deferred delete
// that a program ending at once would leave undone.
std::mutex g_threadsMutex;
std::vector<QThread*> g_threads;

// The number of threads not yet ended, once those that have are deleted.
int ReapEnded() {
    std::lock_guard lock(g_threadsMutex);
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        std::erase_if(g_threads, [](QThread* thread) {
            if (!thread->isFinished()) return false;
            thread->wait();
            delete thread;
            return true;
        });
    return int(std::count_if(g_threads.begin(), g_threads.end(), [](QThread* t) { return !t->isFinished(); }));
}

// Documents being freed are given a moment; a page still being laid out is left as it is, as
// the program then ends without tearing down what it uses.
void ReapAtExit() {
    const bool layingOut = g_layingOut > 0;
    std::lock_guard lock(g_threadsMutex);
    std::erase_if(g_threads, [layingOut](QThread* thread) {
        if (!thread->wait(QDeadlineTimer(layingOut ? 0 : 2000))) return false;
        delete thread;
        return true;
    });
}

// Runs `work` on a thread of its own; false when no thread could start.
// The thread has the stack the probe lays pages out on, and a megabyte for what runs below the
// layout: a thread's own default is the user's stack limit, or 2 MB where there is none.
// Qt's own thread, deleted once it has finished; it may outlive the window that started it,
// and the viewer asks before it ends whether any still runs (platform/core/Threads.h).
template <class F>
bool OnThreadOfItsOwn(F&& work, QObject* moved = nullptr) {
    ReapEnded();
    QThread* thread = QThread::create(std::forward<F>(work));
    thread->setStackSize(uint(kLayoutStack + (std::size_t(1) << 20)));
    if (moved) moved->moveToThread(thread);
    thread->start();
    if (thread->isRunning() || thread->isFinished()) {
        static const bool reaped = (qAddPostRoutine(ReapAtExit), true);
        (void)reaped;
        std::lock_guard lock(g_threadsMutex);
        g_threads.push_back(thread);
        return true;
    }
    delete thread;
    return false;
}

// The pictures and style sheets of one page, each read once within its budgets, for the
// probe and then for the viewer's own document: both see the same. Once the page is laid
// out, nothing more is read.
struct Named {
    PageResources resources;
    std::map<std::pair<int, QString>, QVariant> read;
    QUrl url;
    std::mutex mutex;
    bool sealed = false;

    QVariant Get(int type, const QUrl& name) {
        std::lock_guard lock(mutex);
        const auto key = std::make_pair(type, name.toString(QUrl::FullyEncoded));
        if (const auto found = read.find(key); found != read.end()) return found->second;
        QVariant value;
        if (!sealed)
            value = resources.Load(type, detail::LocalFileOf(url.resolved(name)));
        else if (type == QTextDocument::ImageResource)
            value = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
        else if (type == QTextDocument::StyleSheetResource)
            value = QString(QLatin1String(""));
        else
            value = QByteArray("");
        read.emplace(key, value);
        return value;
    }
};

QString Shown(const fs::path& file, const QString& text, bool say) {
    bool changed = false;
    QString shown = BoundedText(text, &changed);
    if (changed && say) Report("breaks the long lines of " + file.string() + " to show it");
    return shown;
}

}  // namespace

struct PageJob::State {
    fs::path file;
    PageLook look;
    std::atomic<bool> dropped{false};
    std::mutex mutex;
    bool finished = false, delivered = false;
    std::unique_ptr<PageDocument> result;
    QPointer<QObject> context;
    std::function<void(std::unique_ptr<PageDocument>)> done;
    FirstScreenDrawn screen;
    std::function<void(FirstScreenDrawn)> drawn;

    void Run(const std::shared_ptr<State>& self);
    void Finish(const std::shared_ptr<State>& self, std::unique_ptr<PageDocument> doc);
    void Post(const std::shared_ptr<State>& self) {
        if (context) QMetaObject::invokeMethod(context, [self] { self->Deliver(); }, Qt::QueuedConnection);
    }
    void PostScreen(const std::shared_ptr<State>& self) {
        if (context) QMetaObject::invokeMethod(context, [self] { self->DeliverScreen(); }, Qt::QueuedConnection);
    }
    // Only while the page is still to come.
    void DeliverScreen() {
        std::unique_lock lock(mutex);
        if (finished || !drawn || screen.picture.isNull()) return;
        FirstScreenDrawn shown = std::exchange(screen, {});
        auto call = drawn;
        lock.unlock();
        if (!dropped) call(std::move(shown));
    }
    void Deliver() {
        std::unique_lock lock(mutex);
        if (delivered || !finished) return;
        delivered = true;
        auto doc = std::move(result);
        auto call = std::move(done);
        lock.unlock();
        if (dropped)
            Dispose(std::move(doc));
        else if (call)
            call(std::move(doc));
    }
};

void PageJob::State::Finish(const std::shared_ptr<State>& self, std::unique_ptr<PageDocument> doc) {
    std::lock_guard lock(mutex);
    finished = true;
    result = std::move(doc);
    Post(self);
}

void PageJob::State::Run(const std::shared_ptr<State>& self) {
    ReadPage page = ReadAndCheck(file);
    if (!page.read) {
        Report("cannot show " + file.string() + ": " + page.error);
        Finish(self, nullptr);
        return;
    }
    PageSource source{false, {}, page.url};
    if (page.picture) {
        source.html = true;
        source.text = QStringLiteral("<img src=\"%1\">").arg(page.url.toString(QUrl::FullyEncoded).toHtmlEscaped());
    } else if (!page.html) {
        source.text = Shown(file, QString::fromStdString(page.plainText), true);
    } else {
        if (!page.note.empty()) Report("shows " + file.string() + " " + page.note);
        source.html = true;
        source.text = std::move(page.text);
    }
    auto named = std::make_shared<Named>();
    named->url = page.url;
    named->resources.UseStyle(page.style);
    ResourceFetch fetch = [named](int type, const QUrl& name) { return named->Get(type, name); };
    if (source.html) {
        const ProbeResult probe = Probe(source, look, fetch, Limits(), dropped);
        if (dropped) return Finish(self, nullptr);
        if (!probe.screen.picture.isNull()) {
            std::lock_guard lock(mutex);
            screen = probe.screen;
            PostScreen(self);
        }
        if (!probe.laidOut) {
            Report("shows " + file.string() + " as plain text: " + probe.why);
            const QString text = QString::fromStdString(page::TextOf(source.text.toStdString()));
            source = PageSource{false, Shown(file, text, false), page.url};
        }
    }
    std::unique_ptr<PageDocument> doc;
    {
        std::lock_guard one(g_oneLayout);
        if (dropped) return Finish(self, nullptr);
        doc = LayOut(source, look, fetch);
    }
    {
        std::lock_guard lock(named->mutex);
        named->sealed = true;
    }
    if (dropped) {
        doc.reset();
        Memory::ReturnFreePages();
        return Finish(self, nullptr);
    }
    doc->moveToThread(QCoreApplication::instance()->thread());
    Finish(self, std::move(doc));
}

std::shared_ptr<PageJob> PageJob::Start(const fs::path& file, const PageLook& look) {
    auto state = std::make_shared<State>();
    state->file = file;
    state->look = look;
    ++g_layingOut;
    if (!OnThreadOfItsOwn([state] {
            state->Run(state);
            --g_layingOut;
        })) {
        --g_layingOut;
        Report("cannot show " + file.string() + ": no thread to read it on");
        state->Finish(state, nullptr);
    }
    return std::make_shared<PageJob>(state);
}

const fs::path& PageJob::File() const { return state_->file; }
const PageLook& PageJob::Look() const { return state_->look; }

void PageJob::OnDone(QObject* context, std::function<void(FirstScreenDrawn)> drawn,
                     std::function<void(std::unique_ptr<PageDocument>)> done) {
    std::lock_guard lock(state_->mutex);
    state_->context = context;
    state_->drawn = std::move(drawn);
    state_->done = std::move(done);
    if (state_->finished)
        state_->Post(state_);
    else if (!state_->screen.picture.isNull())
        state_->PostScreen(state_);
}

void PageJob::Drop() {
    state_->dropped = true;
    std::unique_lock lock(state_->mutex);
    if (!state_->finished || state_->delivered) return;
    state_->delivered = true;
    auto doc = std::move(state_->result);
    lock.unlock();
    Dispose(std::move(doc));
}

int PageJob::Running() { return ReapEnded(); }

bool PageJob::Settle(std::chrono::milliseconds within) {
    const auto until = std::chrono::steady_clock::now() + within;
    while (g_layingOut == 0 && Running() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Running() == 0;
}

void PageJob::SetLimits(const ProbeLimits& limits) {
    std::lock_guard lock(g_limitsMutex);
    g_limits = limits;
}

void ReadAhead(const fs::path& file, const PageLook& look) {
    if (g_ahead) g_ahead->Drop();
    g_ahead = PageJob::Start(file, look);
}

std::shared_ptr<PageJob> TakeReadAhead(const fs::path& file, const PageLook& look) {
    std::shared_ptr<PageJob> job = std::exchange(g_ahead, nullptr);
    if (job && job->File() == file && job->Look() == look) return job;
    if (job) job->Drop();
    return nullptr;
}

void Dispose(std::unique_ptr<PageDocument> doc) {
    if (!doc) return;
    PageDocument* freed = doc.release();
    if (!OnThreadOfItsOwn(
            [freed] {
                // A document moved here with timers running has them handed over by a queued
                // call; taken here, they end with it instead of leaking with the call.
                QCoreApplication::sendPostedEvents();
                delete freed;
                Memory::ReturnFreePages();
            },
            freed))
        delete freed;
}

}  // namespace platform::html
