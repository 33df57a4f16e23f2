#pragma once
// A page's way from its file to a document laid out, off the window's thread: read and
// checked (Read), tried in a process of its own (Probe), laid out whole on the job's thread
// (PageDocument) and handed to the window's thread, which only shows it. A page that does
// not lay out within the probe's limits shows as its plain text (PlainText).
#include <QObject>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/html/PageDocument.h"
#include "platform/html/Probe.h"

namespace platform::html {

class PageJob {
public:
    // Starts the job on a thread of its own. The thread lives until the job is done, also
    // when it is dropped: a layout once begun cannot be stopped, only its result thrown away.
    static std::shared_ptr<PageJob> Start(const std::filesystem::path& file, const PageLook& look);

    const std::filesystem::path& File() const;
    const PageLook& Look() const;

    // Once the page is laid out, `done` runs on `context`'s thread (the window's) with the
    // document, moved to that thread; with none when the file cannot be shown (said on
    // stderr). Before, once the probe has laid it out, `drawn` may run there with its first
    // screen as the probe drew it. Neither runs when the job is dropped first or `context` goes.
    void OnDone(QObject* context, std::function<void(FirstScreenDrawn)> drawn,
                std::function<void(std::unique_ptr<PageDocument>)> done);

    // Ends the probe at once; what the job still lays out is thrown away.
    void Drop();

    // Threads of jobs, and of documents being freed, that still run: a program that ends
    // meanwhile must end without tearing down what they use.
    static int Running();
    // Until only documents being freed run, and they are done, for at most `within`: whether
    // nothing runs then. A page being laid out is not waited for.
    static bool Settle(std::chrono::milliseconds within);

    // Test use: the probe's limits from now on.
    static void SetLimits(const ProbeLimits& limits);

    struct State;
    explicit PageJob(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

// The file read, checked and laid out while the window that shows it is built; the view that
// loads it with this look takes it. Another file or look starts a job of its own.
void ReadAhead(const std::filesystem::path& file, const PageLook& look);
std::shared_ptr<PageJob> TakeReadAhead(const std::filesystem::path& file, const PageLook& look);

// A document no longer shown is freed on a thread of its own: a large page takes a while.
void Dispose(std::unique_ptr<PageDocument> doc);

}  // namespace platform::html
