// One fresh start of a program under the X server of $DISPLAY, timed from outside: from the
// fork to its first mapped top-level window, to the first drawing into that window, and to the
// last drawing into it within a hold that follows (a window that shows what it read later, as
// the help viewer its start page); then its peak resident memory, and the program is ended.
// Usage: tw_startup_probe [-t TIMEOUT_S] [-H HOLD_S] -- PROGRAM [ARGS...]
// Prints "MAP_MS PAINT_MS PEAK_RSS_KIB LAST_MS" on one line; exits 1 when the program never
// painted.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

long PeakRssKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

void End(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(100 * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int Usage() {
    std::fprintf(stderr, "usage: tw_startup_probe [-t TIMEOUT_S] [-H HOLD_S] -- PROGRAM [ARGS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    double timeout = 30, hold = 1;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc) return Usage();
        if (std::strcmp(argv[i], "-t") == 0) timeout = std::atof(argv[i + 1]);
        else if (std::strcmp(argv[i], "-H") == 0) hold = std::atof(argv[i + 1]);
        else return Usage();
    }
    if (i + 1 >= argc) return Usage();
    char** program = argv + i + 1;

    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    xcb_connection_t* x = connection.get();
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "tw_startup_probe: no X server at $DISPLAY\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "tw_startup_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    xcb_discard_reply(x, xcb_damage_query_version(x, 1, 1).sequence);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // The watch must be in place before the program can make its first window.
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(program[0], program);
        std::perror(program[0]);
        _exit(127);
    }
    if (pid < 0) return 2;

    // Each top-level window is watched for drawing from its creation on, so that no drawing
    // is missed between its map and the watch.
    std::map<xcb_window_t, xcb_damage_damage_t> watched;
    xcb_window_t shown = XCB_NONE;
    double mapMs = -1, paintMs = -1, lastMs = -1;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    // Until the first drawing, and then through the hold for the last.
    double until = timeout * 1000;
    while (MsSince(t0) < until) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "tw_startup_probe: %s ended %s\n", program[0],
                         paintMs < 0 ? "before it painted" : "while it was held");
            return 1;
        }
        poll(&fd, 1, 20);
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (c->parent == root && !c->override_redirect) {
                    const xcb_damage_damage_t d = xcb_generate_id(x);
                    xcb_damage_create(x, d, c->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    watched[c->window] = d;
                }
            } else if (type == XCB_MAP_NOTIFY) {
                auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (shown == XCB_NONE && m->event == root && !m->override_redirect) {
                    shown = m->window;
                    mapMs = MsSince(t0);
                }
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                // A watch reports once until it is emptied; emptied, it reports the next drawing.
                xcb_damage_subtract(x, d->damage, XCB_NONE, XCB_NONE);
                if (shown != XCB_NONE && d->drawable == shown) {
                    lastMs = MsSince(t0);
                    if (paintMs < 0) {
                        paintMs = lastMs;
                        until = paintMs + hold * 1000;
                    }
                }
            }
            free(e);
        }
        xcb_flush(x);
    }
    if (paintMs < 0) {
        std::fprintf(stderr, "tw_startup_probe: %s did not %s within %g s\n", program[0],
                     mapMs < 0 ? "map a window" : "paint its window", timeout);
        End(pid);
        return 1;
    }
    const long rss = PeakRssKib(pid);
    End(pid);
    std::printf("%.1f %.1f %ld %.1f\n", mapMs, paintMs, rss, lastMs);
    return 0;
}
