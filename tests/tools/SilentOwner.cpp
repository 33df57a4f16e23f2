// A clipboard owner that never answers, and a measure of how long a window stops answering.
// Usage: tw_silent_owner WINDOW SECONDS [--ping-only]
// For SECONDS it takes the CLIPBOARD selection every 50 ms and ignores every request for it
// (with --ping-only it leaves the clipboard alone), while it pings WINDOW (_NET_WM_PING)
// every 20 ms; then it prints "stall N", the longest time in milliseconds that a ping went
// unanswered, and "requests N", how many requests for the clipboard it was sent.
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/desktop/XcbAtom_p.h"

using Clock = std::chrono::steady_clock;

static long Ms(Clock::duration d) { return long(std::chrono::duration_cast<std::chrono::milliseconds>(d).count()); }

int main(int argc, char** argv) {
    const bool owns = argc == 3;
    if (!owns && !(argc == 4 && std::strcmp(argv[3], "--ping-only") == 0)) {
        std::fprintf(stderr, "usage: %s WINDOW SECONDS [--ping-only]\n", argv[0]);
        return 2;
    }
    const auto target = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const auto seconds = std::chrono::seconds(std::atoi(argv[2]));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t own = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, own, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // Answers to a ping go to the root window.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t clipboard = platform::detail::XcbAtom(c, "CLIPBOARD");
    const xcb_atom_t protocols = platform::detail::XcbAtom(c, "WM_PROTOCOLS");
    const xcb_atom_t ping = platform::detail::XcbAtom(c, "_NET_WM_PING");

    const Clock::time_point start = Clock::now();
    Clock::time_point nextTake = start, nextPing = start;
    std::map<uint32_t, Clock::time_point> waiting;  // pings sent, by their number
    uint32_t number = 0;
    long stall = 0;
    long requests = 0;
    while (Clock::now() - start < seconds) {
        const Clock::time_point now = Clock::now();
        if (owns && now >= nextTake) {
            xcb_set_selection_owner(c, own, clipboard, XCB_CURRENT_TIME);
            nextTake = now + std::chrono::milliseconds(50);
        }
        if (now >= nextPing) {
            xcb_client_message_event_t e{};
            e.response_type = XCB_CLIENT_MESSAGE;
            e.format = 32;
            e.window = target;
            e.type = protocols;
            e.data.data32[0] = ping;
            e.data.data32[1] = ++number;
            e.data.data32[2] = target;
            xcb_send_event(c, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
            waiting[number] = now;
            nextPing = now + std::chrono::milliseconds(20);
        }
        xcb_flush(c);
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&p, 1, 5);
        while (xcb_generic_event_t* ev = xcb_poll_for_event(c)) {
            // Selection requests are counted and left unanswered on purpose.
            if ((ev->response_type & 0x7F) == XCB_SELECTION_REQUEST) ++requests;
            if ((ev->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<xcb_client_message_event_t*>(ev);
                if (m->data.data32[0] == ping) {
                    const auto at = waiting.find(m->data.data32[1]);
                    if (at != waiting.end()) {
                        stall = std::max(stall, Ms(Clock::now() - at->second));
                        waiting.erase(waiting.begin(), std::next(at));
                    }
                }
            }
            std::free(ev);
        }
        if (xcb_connection_has_error(c)) break;
    }
    if (!waiting.empty()) stall = std::max(stall, Ms(Clock::now() - waiting.begin()->second));
    std::printf("stall %ld\nrequests %ld\n", stall, requests);
    xcb_disconnect(c);
    return 0;
}
