// What the viewer's test under X needs beyond xdotool:
//   tw_x_helper drag X Y FILE...  shows a small window at X, Y; a press on it drags the files
//                                 to wherever the pointer lets go; the helper ends 3 s later
//   tw_x_helper close WINDOW      asks a window to close, as a window manager's close button does
//   tw_x_helper clipboard-manager [FOLDER]
//                                 a clipboard manager: when a program that owns the clipboard
//                                 ends, it is asked to save it and fetches every target the
//                                 program offers; it prints each target with its size, and
//                                 keeps its bytes in FOLDER (text/html as text_html)
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <vector>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "platform/desktop/XcbAtom_p.h"

namespace {

int Close(xcb_window_t window) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 2;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = platform::detail::XcbAtom(c, "WM_PROTOCOLS");
    event.data.data32[0] = platform::detail::XcbAtom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Checked: the round trip makes sure the server has taken the request before we leave.
    auto* error = xcb_request_check(
        c, xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event)));
    const int rc = error ? 1 : 0;
    std::free(error);
    xcb_disconnect(c);
    return rc;
}

// The next event of a kind for the window, within the time; other events are dropped.
xcb_generic_event_t* WaitFor(xcb_connection_t* c, uint8_t type, std::chrono::milliseconds within) {
    const auto until = std::chrono::steady_clock::now() + within;
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == type) return e;
            std::free(e);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c)) return nullptr;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&fd, 1, int(left.count()));
    }
}

// The CLIPBOARD's value for a target, as this window's property; empty when none came.
std::vector<uint8_t> Fetch(xcb_connection_t* c, xcb_window_t window, xcb_atom_t target) {
    using namespace platform::detail;
    const xcb_atom_t property = XcbAtom(c, "TW_FETCHED");
    xcb_convert_selection(c, window, XcbAtom(c, "CLIPBOARD"), target, property, XCB_CURRENT_TIME);
    xcb_flush(c);
    std::vector<uint8_t> bytes;
    auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(WaitFor(c, XCB_SELECTION_NOTIFY, std::chrono::seconds(3)));
    if (!notify) return bytes;
    const bool given = notify->property != XCB_NONE;
    std::free(notify);
    if (!given) return bytes;
    auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24), nullptr);
    if (reply) {
        const auto* data = static_cast<const uint8_t*>(xcb_get_property_value(reply));
        bytes.assign(data, data + xcb_get_property_value_length(reply));
        std::free(reply);
    }
    return bytes;
}

std::string AtomName(xcb_connection_t* c, xcb_atom_t atom) {
    auto* reply = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr);
    if (!reply) return "?";
    std::string name(xcb_get_atom_name_name(reply), size_t(xcb_get_atom_name_name_length(reply)));
    std::free(reply);
    return name;
}

int ClipboardManager(const char* folder) {
    using namespace platform::detail;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 2;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    xcb_set_selection_owner(c, window, XcbAtom(c, "CLIPBOARD_MANAGER"), XCB_CURRENT_TIME);
    xcb_flush(c);
    std::printf("ready\n");
    std::fflush(stdout);
    const xcb_atom_t saveTargets = XcbAtom(c, "SAVE_TARGETS");
    const xcb_atom_t targets = XcbAtom(c, "TARGETS");
    for (;;) {
        auto* request = reinterpret_cast<xcb_selection_request_event_t*>(WaitFor(c, XCB_SELECTION_REQUEST, std::chrono::hours(1)));
        if (!request) return 1;
        if (request->target == saveTargets) {
            const std::vector<uint8_t> list = Fetch(c, window, targets);
            for (size_t i = 0; i + 4 <= list.size(); i += 4) {
                xcb_atom_t target;
                std::memcpy(&target, list.data() + i, 4);
                const std::string name = AtomName(c, target);
                if (name == "TARGETS" || name == "MULTIPLE" || name == "TIMESTAMP" || name == "SAVE_TARGETS") continue;
                const std::vector<uint8_t> bytes = Fetch(c, window, target);
                if (folder) {
                    std::string file = name;  // text/html is kept as text_html
                    for (char& ch : file) ch = ch == '/' ? '_' : ch;
                    std::ofstream(std::string(folder) + "/" + file, std::ios::binary)
                        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
                }
                std::printf("%s %zu\n", name.c_str(), bytes.size());
                std::fflush(stdout);
            }
        }
        xcb_selection_notify_event_t done{};
        done.response_type = XCB_SELECTION_NOTIFY;
        done.requestor = request->requestor;
        done.selection = request->selection;
        done.target = request->target;
        done.property = request->target == saveTargets ? request->property : XCB_NONE;
        done.time = request->time;
        xcb_send_event(c, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&done));
        xcb_flush(c);
        std::free(request);
        std::printf("saved\n");
        std::fflush(stdout);
    }
}

class DragSource : public QWidget {
public:
    explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls)) {
        setWindowTitle("tw-drag-source");
        setStyleSheet("background: #3060c0");
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setUrls(urls_);
        drag->setMimeData(mime);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        std::printf("%s\n", done == Qt::IgnoreAction ? "refused" : "dropped");
        std::fflush(stdout);
        // The target fetches the files from the source after the drop: stay to serve them.
        QTimer::singleShot(3000, [done] { QApplication::exit(done == Qt::IgnoreAction ? 1 : 0); });
    }

private:
    QList<QUrl> urls_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "close") return Close(xcb_window_t(std::strtoul(argv[2], nullptr, 0)));
    if ((argc == 2 || argc == 3) && std::string(argv[1]) == "clipboard-manager")
        return ClipboardManager(argc == 3 ? argv[2] : nullptr);
    if (argc < 5 || std::string(argv[1]) != "drag") {
        std::fprintf(stderr, "usage: %s drag X Y FILE... | close WINDOW | clipboard-manager [FOLDER]\n", argv[0]);
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QList<QUrl> urls;
    for (int i = 4; i < argc; ++i) urls << QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i]));
    DragSource source(urls);
    source.setGeometry(std::atoi(argv[2]), std::atoi(argv[3]), 80, 80);
    source.show();
    return app.exec();
}
