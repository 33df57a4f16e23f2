// A clipboard manager, as desktops run one: it owns CLIPBOARD_MANAGER, and when a program that
// quits asks it to SAVE_TARGETS it takes the clipboard's text and serves it from then on.
// Usage: tw_clipboard_manager prompt|stuck SECONDS
// "stuck" asks the clipboard's owner for its targets and then never answers the program, as a
// manager that never finishes. "prompt" prints "saved TEXT" once it holds the text.
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/desktop/XcbAtom_p.h"

using Clock = std::chrono::steady_clock;

// Serves X events in one loop until SECONDS have passed or the connection fails. A save spans two
// events: the SAVE_TARGETS request is kept in `saving` while the clipboard's owner is asked to
// convert its text, and the notification that answers this fetches the text, takes the clipboard
// over and replies to the waiting program. From then on requests for the clipboard are answered
// from `text`.
int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "prompt") != 0 && std::strcmp(argv[1], "stuck") != 0)) {
        std::fprintf(stderr, "usage: %s prompt|stuck SECONDS\n", argv[0]);
        return 2;
    }
    const bool prompt = std::strcmp(argv[1], "prompt") == 0;
    // Text that is not a number gives 0, and the loop then ends before its first turn.
    const auto seconds = std::chrono::seconds(std::atoi(argv[2]));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    using platform::detail::XcbAtom;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t own = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Never shown: the window is there to own the selections and to receive the converted text as
    // a property.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, own, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t manager = XcbAtom(c, "CLIPBOARD_MANAGER"), clipboard = XcbAtom(c, "CLIPBOARD");
    const xcb_atom_t targets = XcbAtom(c, "TARGETS"), utf8 = XcbAtom(c, "UTF8_STRING");
    const xcb_atom_t saveTargets = XcbAtom(c, "SAVE_TARGETS"), kept = XcbAtom(c, "TW_KEPT");
    xcb_set_selection_owner(c, own, manager, XCB_CURRENT_TIME);
    xcb_flush(c);
    std::printf("ready\n");
    // Into a pipe stdout is buffered, so without this a program waiting for "ready" would not see
    // it in time.
    std::fflush(stdout);

    xcb_selection_request_event_t saving{};  // the quitting program's request, while it is served
    std::string text;
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < seconds && !xcb_connection_has_error(c)) {
        // The wait is kept to 20 ms so that the time limit is noticed soon after it passes. The
        // result is not looked at, because xcb may already hold events in its own queue that the
        // descriptor no longer shows.
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&p, 1, 20);
        while (xcb_generic_event_t* ev = xcb_poll_for_event(c)) {
            // The top bit marks an event sent by another client, as selection notifications are;
            // without the mask they would match no type.
            const int type = ev->response_type & 0x7F;
            if (type == XCB_SELECTION_REQUEST) {
                const auto* r = reinterpret_cast<xcb_selection_request_event_t*>(ev);
                // The property starts as XCB_NONE, which tells the requestor no. The branches that
                // deliver something set it.
                xcb_selection_notify_event_t n{};
                n.response_type = XCB_SELECTION_NOTIFY;
                n.requestor = r->requestor;
                n.selection = r->selection;
                n.target = r->target;
                n.time = r->time;
                if (r->selection == manager && r->target == saveTargets) {
                    // A copy, because the event is freed at the end of this turn and the answer
                    // goes out in a later one.
                    saving = *r;
                    // Asked for what it holds; a stuck manager never gets further than this.
                    xcb_convert_selection(c, own, clipboard, prompt ? utf8 : targets, kept, XCB_CURRENT_TIME);
                } else if (r->selection == clipboard && r->target == utf8 && !text.empty()) {
                    // The data is stored before the notification is sent, as the requestor reads
                    // the property when that arrives.
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, r->property, utf8, 8,
                                        uint32_t(text.size()), text.data());
                    n.property = r->property;
                    xcb_send_event(c, 0, r->requestor, 0, reinterpret_cast<const char*>(&n));
                } else if (r->selection == clipboard && r->target == targets && !text.empty()) {
                    const xcb_atom_t offered[] = {targets, utf8};
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, r->property, XCB_ATOM_ATOM, 32, 2,
                                        offered);
                    n.property = r->property;
                    xcb_send_event(c, 0, r->requestor, 0, reinterpret_cast<const char*>(&n));
                } else {
                    // The refusal: another target or selection, or no text held yet.
                    xcb_send_event(c, 0, r->requestor, 0, reinterpret_cast<const char*>(&n));
                }
            } else if (type == XCB_SELECTION_NOTIFY && prompt && saving.requestor != XCB_NONE) {
                const auto* n = reinterpret_cast<xcb_selection_notify_event_t*>(ev);
                // XCB_NONE means the owner could not give the text. The waiting program is
                // answered below all the same, so it is not held up.
                if (n->property != XCB_NONE) {
                    // The 1 deletes the property once it has been read to its end. The length
                    // counts units of four bytes, so up to 256 KB are read.
                    auto* reply = xcb_get_property_reply(
                        c, xcb_get_property(c, 1, own, kept, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16), nullptr);
                    if (reply)
                        text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                                    size_t(xcb_get_property_value_length(reply)));
                    std::free(reply);
                }
                // Claimed before the answer goes out, so the clipboard has its new owner by the
                // time the program learns that it may quit.
                xcb_set_selection_owner(c, own, clipboard, XCB_CURRENT_TIME);
                xcb_selection_notify_event_t done{};
                done.response_type = XCB_SELECTION_NOTIFY;
                done.requestor = saving.requestor;
                done.selection = manager;
                done.target = saveTargets;
                done.property = saving.property;
                done.time = saving.time;
                xcb_send_event(c, 0, saving.requestor, 0, reinterpret_cast<const char*>(&done));
                // Clears the requestor, so a further notification is ignored until the next save
                // request.
                saving = {};
                std::printf("saved %s\n", text.c_str());
                std::fflush(stdout);
            }
            std::free(ev);
        }
        // The answers above are only buffered; they have to leave before the loop waits again.
        xcb_flush(c);
    }
    xcb_disconnect(c);
    return 0;
}
