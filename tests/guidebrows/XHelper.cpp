// What the viewer's test under X needs beyond xdotool:
//   tw_x_helper drag X Y FILE...  shows a small window at X, Y; a press on it drags the files
//                                 to wherever the pointer lets go; the helper ends 3 s later
//   tw_x_helper close WINDOW      asks a window to close, as a window manager's close button does
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "platform/XcbAtom.h"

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
    if (argc < 5 || std::string(argv[1]) != "drag") {
        std::fprintf(stderr, "usage: %s drag X Y FILE... | close WINDOW\n", argv[0]);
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
