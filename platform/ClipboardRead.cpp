// The clipboard's picture, read without holding up the event loop: under X on a thread of
// its own, over a connection of its own, each answer of the owner awaited a bounded time.
#include <poll.h>
#include <xcb/xcb.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/Errors.h"
#include "platform/Private.h"
#include "platform/System.h"
#include "platform/XcbAtom.h"

namespace platform::Clipboard {

namespace {

using Clock = std::chrono::steady_clock;

// An owner answers a request within this, or is taken as one that never does.
constexpr auto kAnswerWithin = std::chrono::milliseconds(1000);
// A picture in parts (INCR) arrives within this in all.
constexpr auto kWholeWithin = std::chrono::seconds(10);
// A screen capture of an 8K screen as PNG stays well under this.
constexpr uint32_t kMaxBytes = 128u << 20;

// The owner window that last let a request go unanswered: its offers are not asked again.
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

// The next event that `wanted` accepts, or nothing by the deadline (or once stopped).
template <class Wanted>
Owned<xcb_generic_event_t> WaitFor(xcb_connection_t* c, Wanted wanted, Clock::time_point deadline,
                                   const std::atomic<bool>& stop) {
    for (;;) {
        while (Owned<xcb_generic_event_t> ev{xcb_poll_for_event(c)})
            if (wanted(ev.get())) return ev;
        if (xcb_connection_has_error(c) || stop) return nullptr;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return nullptr;
        // Short slices, so that a stop is seen soon.
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&p, 1, int(std::min<long long>(left, 20)));
    }
}

enum class Answer { Data, Refused, Silent };

struct Reader {
    xcb_connection_t* c;
    xcb_window_t window;
    xcb_atom_t clipboard, property, incr;
    const std::atomic<bool>& stop;

    Owned<xcb_get_property_reply_t> TakeProperty() {
        return Owned<xcb_get_property_reply_t>{xcb_get_property_reply(
            c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxBytes / 4), nullptr)};
    }

    Answer Convert(xcb_atom_t target, std::string& data) {
        xcb_delete_property(c, window, property);
        xcb_convert_selection(c, window, clipboard, target, property, XCB_CURRENT_TIME);
        xcb_flush(c);
        const auto notified = WaitFor(
            c,
            [this](xcb_generic_event_t* ev) {
                return (ev->response_type & 0x7F) == XCB_SELECTION_NOTIFY &&
                       reinterpret_cast<xcb_selection_notify_event_t*>(ev)->requestor == window;
            },
            Clock::now() + kAnswerWithin, stop);
        if (!notified) return Answer::Silent;
        if (reinterpret_cast<xcb_selection_notify_event_t*>(notified.get())->property == XCB_NONE)
            return Answer::Refused;
        auto reply = TakeProperty();
        if (!reply || reply->bytes_after > 0) return Answer::Refused;  // none, or too large
        if (reply->type != incr) {
            data.assign(static_cast<const char*>(xcb_get_property_value(reply.get())),
                        size_t(xcb_get_property_value_length(reply.get())));
            return Answer::Data;
        }
        // In parts: each new value of the property is the next part, an empty one the end.
        const Clock::time_point whole = Clock::now() + kWholeWithin;
        data.clear();
        for (;;) {
            const auto part = WaitFor(
                c,
                [this](xcb_generic_event_t* ev) {
                    if ((ev->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
                    const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(ev);
                    return p->atom == property && p->state == XCB_PROPERTY_NEW_VALUE;
                },
                std::min(whole, Clock::now() + kAnswerWithin), stop);
            if (!part) return Answer::Silent;
            reply = TakeProperty();
            if (!reply) return Answer::Refused;
            const auto n = size_t(xcb_get_property_value_length(reply.get()));
            if (n == 0) return Answer::Data;
            if (data.size() + n > kMaxBytes) return Answer::Refused;
            data.append(static_cast<const char*>(xcb_get_property_value(reply.get())), n);
        }
    }

    // The first picture type the owner offers besides PNG, or none.
    std::string OtherPictureType() {
        std::string targets;
        if (Convert(detail::XcbAtom(c, "TARGETS"), targets) != Answer::Data) return {};
        const auto* atoms = reinterpret_cast<const xcb_atom_t*>(targets.data());
        for (size_t i = 0; i < targets.size() / sizeof(xcb_atom_t); ++i) {
            Owned<xcb_get_atom_name_reply_t> name{xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr)};
            if (!name) continue;
            const std::string text(xcb_get_atom_name_name(name.get()), size_t(xcb_get_atom_name_name_length(name.get())));
            if (text.rfind("image/", 0) == 0) return text;
        }
        return {};
    }
};

QImage ReadOverX(const std::string& display, const std::atomic<bool>& stop) {
    Connection x(display);
    xcb_connection_t* c = x.c;
    if (xcb_connection_has_error(c)) return {};
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < x.screen && roots.rem > 1; ++i) xcb_screen_next(&roots);
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, roots.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    Reader reader{c, window, detail::XcbAtom(c, "CLIPBOARD"), detail::XcbAtom(c, "TW_CLIPBOARD_READ"),
                  detail::XcbAtom(c, "INCR"), stop};
    Owned<xcb_get_selection_owner_reply_t> owner{
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, reader.clipboard), nullptr)};
    if (!owner || owner->owner == XCB_NONE) return {};
    if (owner->owner == g_silentOwner) return {};

    std::string data;
    std::string type = "image/png";
    Answer answer = reader.Convert(detail::XcbAtom(c, type.c_str()), data);
    if (answer == Answer::Refused) {
        type = reader.OtherPictureType();
        answer = type.empty() ? Answer::Refused : reader.Convert(detail::XcbAtom(c, type.c_str()), data);
    }
    if (answer == Answer::Silent && !stop) {
        g_silentOwner = owner->owner;
        Report("the clipboard's owner does not answer: its picture is not read");
    }
    if (answer != Answer::Data) return {};
    const std::string format = type.substr(6);
    return detail::DecodeClipboardPicture(QByteArrayView(data.data(), qsizetype(data.size())), format.c_str());
}

}  // namespace

struct PictureRead::State {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    QImage image;  // the worker's, until done
};

PictureRead::PictureRead() : state_(std::make_shared<State>()) {
    // Our own clipboard, and the offscreen one, are read in the process without waiting.
    if (QGuiApplication::platformName() != "xcb" || QGuiApplication::clipboard()->ownsClipboard()) {
        picture_ = GetPicture();
        state_->done = true;
        return;
    }
    const char* display = std::getenv("DISPLAY");
    // Not joined: a read that waits on its owner ends by itself within its bounds.
    std::thread([state = state_, display = std::string(display ? display : "")] {
        QImage image = ReadOverX(display, state->stop);
        state->image = std::move(image);
        state->done.store(true, std::memory_order_release);
    }).detach();
}

PictureRead::~PictureRead() { state_->stop = true; }

bool PictureRead::Done() const { return state_->done.load(std::memory_order_acquire); }

PicturePtr PictureRead::Take() {
    if (!Done()) return nullptr;
    if (!picture_ && !state_->image.isNull()) {
        picture_ = Picture::FromImage(state_->image);
        state_->image = QImage();
    }
    return picture_;
}

}  // namespace platform::Clipboard
