// A clipboard owner that is not the Snapgrab the eyedropper started: it offers a picture of
// one colour, with a Snapgrab token beside it when given one, until another program takes
// the clipboard or SECONDS have passed.
// Usage: tw_foreign_owner RRGGBB SECONDS [TOKEN]
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QImage>
#include <QMimeData>
#include <QTimer>

#include <cstdio>

#include "platform/desktop/CaptureMark.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s RRGGBB SECONDS [TOKEN]\n", argv[0]);
        return 2;
    }
    const QColor colour(QString("#") + argv[1]);
    const int seconds = std::atoi(argv[2]);
    const QByteArray token = argc == 4 ? QByteArray(argv[3]) : QByteArray();
    QApplication app(argc, argv);
    QImage picture(1280, 1024, QImage::Format_RGB32);
    picture.fill(colour);
    auto* offer = new QMimeData;
    offer->setImageData(picture);
    if (!token.isEmpty()) offer->setData(platform::capture::kTokenType, token);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(offer);
    if (!clipboard->ownsClipboard()) return 1;
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [&] {
        if (!clipboard->ownsClipboard()) app.quit();
    });
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
