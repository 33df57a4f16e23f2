// A helper's capture on the clipboard, read without holding up the event loop: under X on a
// thread of its own, over a connection of its own, each answer of the owner awaited a bounded
// time, and only from the owner that shows the token the helper was given.
#include <poll.h>
#include <xcb/xcb.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/CaptureMark.h"
#include "platform/Errors.h"
#include "platform/Private.h"
#include "platform/System.h"
#include "platform/XcbAtom.h"

namespace platform::Clipboard {

namespace {

using Clock = std::chrono::steady_clock;

// An owner that is not known to be our helper answers within this, or is taken as one that
// never does.
constexpr auto kAnswerWithin = std::chrono::milliseconds(1000);
// The helper has taken the clipboard and handed its picture over within this, or is not
// waited for any longer.
constexpr auto kHelperWithin = std::chrono::seconds(10);
// How often the clipboard's owner is looked at while the helper has not taken it yet.
constexpr auto kOwnerLook = std::chrono::milliseconds(20);
// A capture of an 8K screen as BMP (99.5 MB) stays under this.
constexpr uint32_t kMaxBytes = 128u << 20;
// A token is a few dozen characters.
constexpr uint32_t kMaxTokenBytes = 256;

// The owner window that last let a request go unanswered: it is not asked again.
std::atomic<uint32_t> g_silentOwner{XCB_NONE};

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

struct Connection {
    explicit Connection(const std::string& display) : c(xcb_connect(display.empty() ? nullptr : display.c_str(), &screen)) {}
    ~Connection() { xcb_disconnect(c); }
    xcb_connection_t* c;
    int screen = 0;
};

// The next event that `wanted` accepts, or nothing by the deadline or once `giveUp` says so.
template <class Wanted, class GiveUp>
Owned<xcb_generic_event_t> WaitFor(xcb_connection_t* c, Wanted wanted, Clock::time_point deadline, GiveUp giveUp) {
    for (;;) {
        // Decided before the events are taken, so that none sent before the decision is missed.
        const bool last = giveUp() || Clock::now() >= deadline;
        while (Owned<xcb_generic_event_t> ev{xcb_poll_for_event(c)})
            if (wanted(ev.get())) return ev;
        if (xcb_connection_has_error(c) || last) return nullptr;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Short slices, so that a stop is seen soon.
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&p, 1, int(std::clamp<long long>(left, 0, 20)));
    }
}

enum class Answer { Data, Refused, Silent };

struct Reader {
    xcb_connection_t* c;
    xcb_window_t window;
    xcb_atom_t clipboard, property, incr;

    xcb_window_t Owner() {
        Owned<xcb_get_selection_owner_reply_t> owner{
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr)};
        return owner ? owner->owner : XCB_NONE;
    }

    Owned<xcb_get_property_reply_t> TakeProperty(uint32_t maxBytes) {
        return Owned<xcb_get_property_reply_t>{xcb_get_property_reply(
            c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, maxBytes / 4), nullptr)};
    }

    // The owner's data for the target, every answer awaited until the deadline at most.
    template <class GiveUp>
    Answer Convert(xcb_atom_t target, std::string& data, uint32_t maxBytes, Clock::time_point deadline,
                   GiveUp giveUp) {
        xcb_delete_property(c, window, property);
        xcb_convert_selection(c, window, clipboard, target, property, XCB_CURRENT_TIME);
        xcb_flush(c);
        const auto notified = WaitFor(
            c,
            [this, target](xcb_generic_event_t* ev) {
                if ((ev->response_type & 0x7F) != XCB_SELECTION_NOTIFY) return false;
                // A late answer to an earlier question is not this one's.
                const auto* n = reinterpret_cast<xcb_selection_notify_event_t*>(ev);
                return n->requestor == window && n->target == target;
            },
            deadline, giveUp);
        if (!notified) return Answer::Silent;
        if (reinterpret_cast<xcb_selection_notify_event_t*>(notified.get())->property == XCB_NONE)
            return Answer::Refused;
        auto reply = TakeProperty(maxBytes);
        if (!reply || reply->bytes_after > 0) return Answer::Refused;  // none, or too large
        if (reply->type != incr) {
            data.assign(static_cast<const char*>(xcb_get_property_value(reply.get())),
                        size_t(xcb_get_property_value_length(reply.get())));
            return Answer::Data;
        }
        // In parts: each new value of the property is the next part, an empty one the end.
        data.clear();
        for (;;) {
            const auto part = WaitFor(
                c,
                [this](xcb_generic_event_t* ev) {
                    if ((ev->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
                    const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(ev);
                    return p->atom == property && p->state == XCB_PROPERTY_NEW_VALUE;
                },
                deadline, giveUp);
            if (!part) return Answer::Silent;
            reply = TakeProperty(maxBytes);
            if (!reply) return Answer::Refused;
            const auto n = size_t(xcb_get_property_value_length(reply.get()));
            if (n == 0) return Answer::Data;
            if (data.size() + n > maxBytes) return Answer::Refused;
            data.append(static_cast<const char*>(xcb_get_property_value(reply.get())), n);
        }
    }
};

struct Outcome {
    QImage image;
    std::string failure;
};

Outcome Fail(std::string why) { return {QImage(), std::move(why)}; }

Outcome ReadOverX(const std::string& display, const Process& helper, const std::string& token,
                  const std::atomic<bool>& stop) {
    const Clock::time_point deadline = Clock::now() + kHelperWithin;
    Connection x(display);
    xcb_connection_t* c = x.c;
    if (xcb_connection_has_error(c)) return Fail("there is no connection to the display");
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < x.screen && roots.rem > 1; ++i) xcb_screen_next(&roots);
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, roots.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    Reader reader{c, window, detail::XcbAtom(c, "CLIPBOARD"), detail::XcbAtom(c, "TW_CLIPBOARD_READ"),
                  detail::XcbAtom(c, "INCR")};
    const xcb_atom_t tokenType = detail::XcbAtom(c, capture::kTokenType);
    const auto stopped = [&stop] { return bool(stop); };

    // Until the helper's window owns the clipboard, every new owner is asked once for the token.
    std::vector<xcb_window_t> asked;
    xcb_window_t helpers = XCB_NONE;
    while (helpers == XCB_NONE) {
        if (stop) return Fail("the read was let go");
        // Asked first: a helper that ended after taking the clipboard has given it up.
        const bool ended = !helper.Running();
        const xcb_window_t owner = reader.Owner();
        if (owner != XCB_NONE && owner != g_silentOwner && std::find(asked.begin(), asked.end(), owner) == asked.end()) {
            asked.push_back(owner);
            std::string mark;
            const Answer answer =
                reader.Convert(tokenType, mark, kMaxTokenBytes, std::min(deadline, Clock::now() + kAnswerWithin), stopped);
            if (answer == Answer::Silent && !stop) {
                g_silentOwner = owner;
                Report("the clipboard's owner does not answer: it is not asked again");
            }
            // The answer is the token only if the owner asked still holds the clipboard.
            if (answer == Answer::Data && mark == token && reader.Owner() == owner) helpers = owner;
            continue;
        }
        if (ended) return Fail("it ended without leaving one");
        if (Clock::now() >= deadline) return Fail("none came within 10 s");
        std::this_thread::sleep_for(kOwnerLook);
    }

    // Our own helper is no silent owner: it is waited for while it runs, up to the deadline.
    std::string data;
    const Answer answer = reader.Convert(detail::XcbAtom(c, capture::kPictureType), data, kMaxBytes, deadline, [&] {
        return stop || (!helper.Running() && reader.Owner() != helpers);
    });
    if (answer != Answer::Data) return Fail("it did not hand its picture over whole");
    // Had another taken the clipboard in between, the picture could be that one's.
    if (reader.Owner() != helpers) return Fail("another program took the clipboard during the read");
    QImage image = detail::DecodeClipboardPicture(QByteArrayView(data.data(), qsizetype(data.size())),
                                                  capture::kPictureFormat);
    if (image.isNull()) return Fail("its picture could not be decoded");
    return {std::move(image), {}};
}

// The clipboard of the process itself: offscreen, no helper can put anything there.
Outcome ReadInProcess(const std::string& token) {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mime || token.empty() || mime->data(capture::kTokenType).toStdString() != token)
        return Fail("the clipboard holds none marked as its own");
    return {};
}

}  // namespace

struct CaptureRead::State {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    Outcome outcome;  // the worker's, until done
};

CaptureRead::CaptureRead(std::shared_ptr<const Process> helper, std::string token)
    : state_(std::make_shared<State>()) {
    const bool overX = QGuiApplication::platformName() == "xcb";
    if (overX && helper) {
        const char* display = std::getenv("DISPLAY");
        // Not joined: a read that waits on its owner ends by itself within its bounds.
        std::thread([state = state_, helper = std::move(helper), token = std::move(token),
                     display = std::string(display ? display : "")] {
            state->outcome = ReadOverX(display, *helper, token, state->stop);
            state->done.store(true, std::memory_order_release);
        }).detach();
        return;
    }
    Outcome& outcome = state_->outcome;
    if (overX)
        outcome = Fail("it could not be started");
    else if ((outcome = ReadInProcess(token)).failure.empty() && !(picture_ = GetPicture()))
        outcome = Fail("the clipboard holds no picture");
    state_->done = true;
}

CaptureRead::~CaptureRead() { state_->stop = true; }

bool CaptureRead::Done() const { return state_->done.load(std::memory_order_acquire); }

PicturePtr CaptureRead::Take() {
    if (!Done()) return nullptr;
    if (!picture_ && !state_->outcome.image.isNull()) {
        picture_ = Picture::FromImage(state_->outcome.image);
        state_->outcome.image = QImage();
    }
    return picture_;
}

std::string CaptureRead::Failure() const { return Done() ? state_->outcome.failure : std::string(); }

}  // namespace platform::Clipboard
