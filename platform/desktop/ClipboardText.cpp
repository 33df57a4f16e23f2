#include "platform/desktop/ClipboardText.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "platform/desktop/XcbAtom_p.h"

namespace platform::Clipboard {

namespace {

using Clock = std::chrono::steady_clock;

struct Outcome {
    std::optional<std::string> text;
    std::string failure;
};

// Made when asked for: a read let go may still run while the program's statics go at exit.
std::string TooLong() { return "it holds more than " + std::to_string(TextRead::kMaxBytes) + " bytes"; }

// The owner's answer for the target: false when the owner let it go unanswered by the deadline.
bool Answer(xcb_connection_t* c, xcb_window_t window, xcb_atom_t target, Clock::time_point deadline,
            const std::atomic<bool>& stop, xcb_atom_t& property) {
    for (;;) {
        while (auto ev = detail::OwnReply(xcb_poll_for_event(c))) {
            if ((ev->response_type & 0x7F) != XCB_SELECTION_NOTIFY) continue;
            const auto* n = reinterpret_cast<xcb_selection_notify_event_t*>(ev.get());
            if (n->requestor != window || n->target != target) continue;  // a late answer to another question
            property = n->property;
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (xcb_connection_has_error(c) || stop || left <= 0) return false;
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&p, 1, int(std::min<long long>(left, 20)));
    }
}

Outcome ReadOverX(const std::string& display, bool selection, const std::atomic<bool>& stop) {
    const Clock::time_point deadline = Clock::now() + TextRead::kAnswerWithin;
    int screen = 0;
    xcb_connection_t* c = xcb_connect(display.empty() ? nullptr : display.c_str(), &screen);
    struct Disconnect {
        xcb_connection_t* c;
        ~Disconnect() { xcb_disconnect(c); }
    } disconnect{c};
    if (xcb_connection_has_error(c)) return {std::nullopt, "there is no connection to the display"};
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen && roots.rem > 1; ++i) xcb_screen_next(&roots);
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, roots.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t which = selection ? xcb_atom_t(XCB_ATOM_PRIMARY) : detail::XcbAtom(c, "CLIPBOARD");
    const xcb_atom_t property = detail::XcbAtom(c, "TW_PASTE");
    const xcb_atom_t incr = detail::XcbAtom(c, "INCR");
    if (detail::SelectionOwner(c, which) == XCB_NONE) return {};
    // UTF-8 first; an owner that has none may still have Latin-1 text.
    for (const auto& [name, latin1] : {std::pair{"UTF8_STRING", false}, std::pair{"STRING", true}}) {
        const xcb_atom_t target = detail::XcbAtom(c, name);
        xcb_convert_selection(c, window, which, target, property, XCB_CURRENT_TIME);
        xcb_flush(c);
        xcb_atom_t answered = XCB_NONE;
        if (!Answer(c, window, target, deadline, stop, answered))
            return {std::nullopt, "its owner did not answer within " +
                                      std::to_string(TextRead::kAnswerWithin.count() / 1000) + " s"};
        if (answered == XCB_NONE) continue;  // refused
        // Only as much as a field takes is asked for, and a larger text is not taken in parts.
        const auto reply = detail::OwnReply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, answered, XCB_GET_PROPERTY_TYPE_ANY, 0, (TextRead::kMaxBytes + 3) / 4),
            nullptr));
        if (!reply) return {std::nullopt, "its owner's answer could not be read"};
        const auto length = size_t(xcb_get_property_value_length(reply.get()));
        if (reply->type == incr || reply->bytes_after > 0 || length > TextRead::kMaxBytes) return {std::nullopt, TooLong()};
        std::string bytes(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
        // Latin-1, as the STRING target holds it, in UTF-8.
        if (latin1) bytes = QString::fromLatin1(bytes.data(), qsizetype(bytes.size())).toStdString();
        return {std::move(bytes), {}};
    }
    return {std::nullopt, "it holds no text"};
}

Outcome ReadInProcess(bool selection) {
    const QClipboard::Mode mode = selection ? QClipboard::Selection : QClipboard::Clipboard;
    std::string text = QGuiApplication::clipboard()->text(mode).toStdString();
    if (text.size() > TextRead::kMaxBytes) return {std::nullopt, TooLong()};
    return {std::move(text), {}};
}

}  // namespace

struct TextRead::State {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    Outcome outcome;  // the worker's, until done
};

TextRead::TextRead(bool selection, Done done) : state_(std::make_shared<State>()), poll_(std::make_unique<QTimer>()) {
    if (QGuiApplication::platformName() == "xcb") {
        const char* display = std::getenv("DISPLAY");
        // Let go (platform/core/Threads.h): a read that waits on its owner ends by itself
        // within its bounds.
        std::thread([state = state_, selection, display = std::string(display ? display : "")] {
            state->outcome = ReadOverX(display, selection, state->stop);
            state->done.store(true, std::memory_order_release);
        }).detach();
    } else {
        state_->outcome = ReadInProcess(selection);
        state_->done = true;
    }
    // Handed over from the event loop, as a read over X is: never inside the paste's own event.
    poll_->setInterval(10);
    QObject::connect(poll_.get(), &QTimer::timeout, [this, state = state_, done = std::move(done)] {
        if (!state->done.load(std::memory_order_acquire)) return;
        poll_->stop();
        done(state->outcome.text, state->outcome.failure);  // which may end this read: nothing after it
    });
    poll_->start();
}

TextRead::~TextRead() {
    state_->stop = true;
    poll_->stop();
    // Ended from its own `done`, the timer is still in its signal: it goes after it.
    poll_.release()->deleteLater();
}

}  // namespace platform::Clipboard
