/*
 * Wraps Qt's clipboard, keyboard, screen, palette and file services in plain functions that take
 * and return the program's own or standard types. The desktop calls go through the application
 * object, which has to exist first. The file functions tell failure by their return value, with
 * the reason in an optional string or a report. The one state kept here is the id of the last
 * process that Launch started.
 */
#include "platform/System.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPalette>
#include <QProcess>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>

#include "platform/Errors.h"
#include "platform/Private.h"
#include "platform/QtColor.h"

namespace fs = std::filesystem;

namespace platform {

namespace Clipboard {

void SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

std::string Text() { return QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString(); }

PicturePtr GetPicture() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // An offered picture may still fail to decode; FromImage turns that null image into nullptr
    // too.
    if (!mime || !mime->hasImage()) return nullptr;
    return Picture::FromImage(qvariant_cast<QImage>(mime->imageData()));
}

}  // namespace Clipboard

namespace Keyboard {

static Qt::KeyboardModifiers Now() {
    if (auto& m = detail::PressModifiers()) return *m;
    // Asks the window system for the keys held now; keyboardModifiers() would give the state as of
    // the last event received.
    return QGuiApplication::queryKeyboardModifiers();
}

bool ShiftKey() { return Now() & Qt::ShiftModifier; }
bool CommandKey() { return Now() & Qt::ControlModifier; }
bool OptionKey() { return Now() & Qt::AltModifier; }

}  // namespace Keyboard

namespace System {

int MouseX() { return QCursor::pos().x(); }
int MouseY() { return QCursor::pos().y(); }

// An index out of range means the primary screen: with two screens, -1 and 2 both do. Without any
// screen the result is null, which the callers turn into a size of 0.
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

// Qt stacks override cursors: each call adds one, which stays until restoreOverrideCursor removes
// it.
void SetPointingHandCursor() { QGuiApplication::setOverrideCursor(Qt::PointingHandCursor); }

Color LightBevelColor() { return FromQColor(QApplication::palette().color(QPalette::Light)); }
Color DarkBevelColor() { return FromQColor(QApplication::palette().color(QPalette::Dark)); }

}  // namespace System

namespace Files {

fs::path ExecutableFile() { return fs::path(QCoreApplication::applicationFilePath().toStdString()); }

// The folder shared by all programs, with no program name appended; an empty path when Qt knows
// none.
fs::path ApplicationDataFolder() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dir.isEmpty()) return {};
    return fs::path(dir.toStdString());
}

fs::path FolderForEmptyPath() {
    // bin -> Contents -> X.app -> the folder that holds it
    fs::path p = ExecutableFile().parent_path();
    // From /opt/X.app/Contents/bin the three steps lead to Contents, X.app and then /opt.
    for (int i = 0; i < 3 && p.has_parent_path(); ++i) p = p.parent_path();
    return p;
}

// Stays 0 until a launch succeeds; a failed one leaves the earlier id in place. The process may
// have ended since.
static long long g_lastLaunched = 0;

long long LastLaunchedProcess() { return g_lastLaunched; }

bool Launch(const fs::path& item, bool) {
    fs::path program = item;
    if (item.extension() == ".app") program = item / "Contents" / "bin" / item.stem();
    std::error_code ec;
    // With the error code given, a path that cannot be examined counts as not found instead of
    // throwing.
    if (!fs::exists(program, ec)) {
        Report("cannot start " + item.string() + ": not found");
        return false;
    }
    qint64 pid = 0;
    if (!QProcess::startDetached(QString::fromStdString(program.string()), {}, QString(), &pid)) {
        Report("cannot start " + program.string());
        return false;
    }
    g_lastLaunched = pid;
    return true;
}

bool WriteAtomically(const fs::path& file, const std::string& content, std::string* error) {
    // The content goes to a temporary file that takes the target's place only in commit, so a
    // failure before that leaves the old file as it was.
    QSaveFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly)) {
        if (error) *error = out.errorString().toStdString();
        return false;
    }
    if (out.write(content.data(), qint64(content.size())) != qint64(content.size())) {
        // Read before cancelWriting, so that the message is the one of the failed write.
        if (error) *error = out.errorString().toStdString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        if (error) *error = out.errorString().toStdString();
        return false;
    }
    return true;
}

std::optional<std::string> ReadText(const fs::path& file, std::string* error) {
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = in.errorString().toStdString();
        return std::nullopt;
    }
    // The bytes are passed on without any decoding. An empty file gives an empty string, not
    // nullopt.
    return in.readAll().toStdString();
}

}  // namespace Files

}  // namespace platform
