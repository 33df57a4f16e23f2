// Snapgrab: takes a picture of the screen, hands it to the program that started it, and
// leaves it on the clipboard for other programs until another program takes the clipboard
// over, or a minute has passed.
// Usage: Snapgrab [--token TOKEN] [--handover-fd N] (platform/desktop/CaptureMark.h): the token is
// offered beside the picture on the clipboard; the picture itself goes over descriptor N.
#include <sys/prctl.h>
#include <sys/socket.h>
#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/desktop/CaptureMark.h"
#include "snapgrab/Grab.h"

namespace {

using platform::capture::Handover;

// A reader that has not come for the picture by then is not coming.
constexpr int kServeLimitMs = 60'000;

// A token is a few dozen letters and digits.
constexpr size_t kMaxToken = 128;

int Fail(const std::string& reason) {
    std::fprintf(stderr, "Snapgrab: %s\n", reason.c_str());
    return 1;
}

QtMessageHandler g_qtDefaultHandler = nullptr;

// Without a display Qt ends the program with a fatal message and an abort: fail plainly instead.
void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        g_qtDefaultHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "Snapgrab: no clipboard to serve: %s\n", qPrintable(message.section(u'\n', 0, 0)));
    std::_Exit(1);
}

bool IsToken(const char* text) {
    const size_t n = std::strlen(text);
    return n > 0 && n <= kMaxToken && std::strspn(text, "0123456789abcdefABCDEF") == n;
}

// The descriptor's number as the option gives it, or -1.
int DescriptorNumber(const char* text) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    return *text && *end == '\0' && n >= 0 && n < 1024 ? int(n) : -1;
}

// The one message of the hand-over, with the file beside it.
bool HandOver(int socket, const snapgrab::Capture& capture) {
    Handover h;
    h.width = capture.width;
    h.height = capture.height;
    h.stride = capture.stride;
    iovec part{&h, sizeof h};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* files = CMSG_FIRSTHDR(&message);
    files->cmsg_level = SOL_SOCKET;
    files->cmsg_type = SCM_RIGHTS;
    files->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(files), &capture.memfd, sizeof(int));
    return ::sendmsg(socket, &message, MSG_NOSIGNAL) == ssize_t(sizeof h);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Started with Tintwell's standard error, which may be a pipe no one reads any more: a
    // message written there must not end the capture.
    std::signal(SIGPIPE, SIG_IGN);
    QByteArray token;
    int handover = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], platform::capture::kTokenOption) == 0) {
            if (i + 1 >= argc || !IsToken(argv[i + 1])) return Fail("the token is not a hexadecimal number");
            token = argv[++i];
        } else if (std::strcmp(argv[i], platform::capture::kHandoverOption) == 0) {
            if (i + 1 >= argc || (handover = DescriptorNumber(argv[i + 1])) < 0)
                return Fail("the hand-over descriptor is not a number");
            ++i;
        }
    }
    if (handover >= 0) {
        // Ours is the starter's capture: it does not outlive the starter.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        pollfd p{handover, POLLOUT, 0};
        if (::poll(&p, 1, 0) < 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
            return Fail("the program that started it is no longer there");
    }

    // Before the toolkit starts, which takes long on a busy machine.
    std::string why;
    const auto capture = snapgrab::GrabScreen(why);
    if (!capture) return Fail(why);
    if (handover >= 0) {
        if (!HandOver(handover, *capture))
            std::fprintf(stderr, "Snapgrab: the capture could not be handed over: %s\n", std::strerror(errno));
        ::close(handover);
    }

    g_qtDefaultHandler = qInstallMessageHandler(HandleQtMessage);
    QApplication app(argc, argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Each picture type is written from the file only when a reader asks for it.
    const QImage image(capture->pixels, int(capture->width), int(capture->height), qsizetype(capture->stride),
                       QImage::Format_RGB32);
    auto* offer = new QMimeData;
    offer->setImageData(image);
    if (!token.isEmpty()) offer->setData(platform::capture::kTokenType, token);
    clipboard->setMimeData(offer, QClipboard::Clipboard);
    if (!clipboard->ownsClipboard()) return Fail("could not take the clipboard");

    // The X clipboard lives only as long as its owner serves it: stay until another takes it.
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [&] {
        if (!clipboard->ownsClipboard()) app.quit();
    });
    QTimer::singleShot(kServeLimitMs, &app, &QCoreApplication::quit);
    return app.exec();
}
