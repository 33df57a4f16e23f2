#include "platform/desktop/System.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPalette>
#include <QScreen>
#include <QThread>

#include "platform/desktop/Keyboard_p.h"
#include "platform/graphics/QtColor_p.h"

namespace platform {

namespace Clipboard {

namespace {
// Picture bytes of the clipboard in a named format (as a screen capture comes, PNG), decoded
// into the pixels a Picture keeps. Read by name: left to guess, the reader would load every
// image plugin to ask each whether it knows the data.
QImage DecodeClipboardPicture(QByteArrayView bytes, const char* format) {
    QImage image = QImage::fromData(bytes, format);
    // A screen capture decodes to 4 bytes a pixel: converted in place, the picture takes
    // those pixels without a second full-size copy.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}
}  // namespace

void SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

std::string Text() { return QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString(); }

PicturePtr GetPicture() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mime) return nullptr;
    QImage image;
    if (mime->hasFormat("image/png")) {
        image = DecodeClipboardPicture(mime->data("image/png"), "PNG");
    } else if (mime->hasImage()) {
        image = qvariant_cast<QImage>(mime->imageData());
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    } else {
        return nullptr;
    }
    return Picture::FromImage(image);
}

}  // namespace Clipboard

namespace {
std::optional<detail::PressState> g_press;

int LoopLevel() { return QThread::currentThread()->loopLevel(); }
}  // namespace

std::optional<Qt::KeyboardModifiers> detail::PressModifiers() {
    if (g_press && g_press->loopLevel == LoopLevel()) return g_press->modifiers;
    return std::nullopt;
}

detail::PressScope::PressScope(Qt::KeyboardModifiers modifiers) : outer_(g_press) {
    g_press = PressState{modifiers, LoopLevel()};
}

detail::PressScope::~PressScope() { g_press = outer_; }

namespace Keyboard {

static Qt::KeyboardModifiers Now() {
    if (const auto m = detail::PressModifiers()) return *m;
    return QGuiApplication::queryKeyboardModifiers();
}

bool ShiftKey() { return Now() & Qt::ShiftModifier; }
bool CommandKey() { return Now() & Qt::ControlModifier; }
bool OptionKey() { return Now() & Qt::AltModifier; }

}  // namespace Keyboard

namespace System {

int MouseX() { return QCursor::pos().x(); }
int MouseY() { return QCursor::pos().y(); }
ScreenPoint MousePosition() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

static QScreen* ScreenAt(int screen) {
    const auto screens = QGuiApplication::screens();
    if (screen < 0 || screen >= screens.size()) return QGuiApplication::primaryScreen();
    return screens[screen];
}

int ScreenWidth(int screen) {
    QScreen* s = ScreenAt(screen);
    return s ? s->geometry().width() : 0;
}
int ScreenHeight(int screen) {
    QScreen* s = ScreenAt(screen);
    return s ? s->geometry().height() : 0;
}

void SetPointingHandCursor() { QGuiApplication::setOverrideCursor(Qt::PointingHandCursor); }

Color LightBevelColor() { return FromQColor(QApplication::palette().color(QPalette::Light)); }
Color DarkBevelColor() { return FromQColor(QApplication::palette().color(QPalette::Dark)); }

Color DarkGrayColor() { return Color(0x555555); }

}  // namespace System

}  // namespace platform
