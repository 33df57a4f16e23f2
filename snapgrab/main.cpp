// Snapgrab: leaves a picture of the main screen on the clipboard and serves it until another
// program takes the clipboard over, or a minute has passed.
// Usage: Snapgrab [--token TOKEN]: the token is offered beside the picture, so that the program
// that started it knows the picture for its own (platform/CaptureMark.h).
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/CaptureMark.h"

namespace {

// A reader that has not come for the picture by then is not coming.
constexpr int kServeLimitMs = 60'000;

// A token is a few dozen letters and digits.
constexpr size_t kMaxToken = 128;

int Fail(const char* reason) {
    std::fprintf(stderr, "Snapgrab: %s\n", reason);
    return 1;
}

QtMessageHandler g_qtDefaultHandler = nullptr;

// Without a display Qt ends the program with a fatal message and an abort: fail plainly instead.
void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        g_qtDefaultHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "Snapgrab: no screen to capture: %s\n",
                 qPrintable(message.section(u'\n', 0, 0)));
    std::_Exit(1);
}

QImage GrabMainScreen(QScreen* screen) {
    QImage image = screen->grabWindow(0).toImage();
    if (image.isNull()) return image;
    // Readers sample at screen coordinates with no scale factor: one pixel per point.
    const QSize points = screen->geometry().size();
    if (image.size() != points)
        image = image.scaled(points, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    image.setDevicePixelRatio(1.0);
    return image;
}

bool IsToken(const char* text) {
    const size_t n = std::strlen(text);
    return n > 0 && n <= kMaxToken && std::strspn(text, "0123456789abcdefABCDEF") == n;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Started with Tintwell's standard error, which may be a pipe no one reads any more: a
    // message written there must not end the capture.
    std::signal(SIGPIPE, SIG_IGN);
    g_qtDefaultHandler = qInstallMessageHandler(HandleQtMessage);
    QApplication app(argc, argv);
    QByteArray token;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], platform::capture::kTokenOption) != 0) continue;
        if (i + 1 >= argc || !IsToken(argv[i + 1])) return Fail("the token is not a hexadecimal number");
        token = argv[++i];
    }

    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return Fail("no screen to capture");
    const QImage image = GrabMainScreen(screen);
    if (image.isNull()) return Fail("the screen capture came back empty");

    QClipboard* clipboard = QGuiApplication::clipboard();
    // Each picture type is written only when a reader asks for it.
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
