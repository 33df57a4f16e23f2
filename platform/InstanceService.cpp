/*
 * Lets one running copy of a program take over the documents of later starts, through a local
 * socket in the user's runtime folder. Begin tries to connect: if a copy answers there, Hand sends
 * it the file names and waits for one byte back; otherwise Listen makes this process the one that
 * later starts find. On the listening side, Answer collects a message through Qt's event loop,
 * Documents decodes it, and Arrive raises the windows and opens the files. A lock file held from
 * the connection attempt until Listen is done keeps two simultaneous starts from both becoming the
 * first.
 */
#include "platform/InstanceService.h"

#include <QApplication>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include "platform/Application.h"
#include "platform/BringToFront.h"
#include "platform/Errors.h"
#include "platform/FileDrop.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr quint32 kTag = 0x47427731;  // what a start sends: tag, then the file names
constexpr quint32 kMaxMessage = 1 << 20;
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 10000;
// A start sends its message at once: a connection that has not within this time is let go,
// and only so many are served at once, each holding at most one message.
constexpr int kIdleMs = 2000;
constexpr int kMaxConnections = 8;
// Raised in Answer and lowered when a served socket is destroyed, not when it disconnects.
int g_connections = 0;

// Frames the body with its length as four big-endian bytes. For the single name "/a" the body is
// tag 4, list count 4, name length 4 and 2 bytes of name, so the length says 14 and 18 bytes are
// sent.
QByteArray Message(const std::vector<fs::path>& documents) {
    QByteArrayList names;
    for (const auto& d : documents) names << QByteArray(d.c_str());
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out << kTag << names;
    QByteArray framed(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), framed.data());
    return framed + body;
}

std::optional<std::vector<fs::path>> Documents(const QByteArray& body) {
    QDataStream in(body);
    quint32 tag = 0;
    QByteArrayList names;
    in >> tag >> names;
    if (in.status() != QDataStream::Ok || tag != kTag) return std::nullopt;
    std::vector<fs::path> documents;
    for (const QByteArray& n : names) documents.emplace_back(n.toStdString());
    return documents;
}

void BringWindowsToFront() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::Window && w->isVisible()) detail::BringToFront(w);
}

// The windows come forward even when the list is empty, as for a start without documents.
void Arrive(const std::vector<fs::path>& documents) {
    BringWindowsToFront();
    Application* app = Application::Instance();
    if (!app) return;
    for (const auto& file : documents) Dispatch("App.Event_OpenDocument", [&] { app->Event_OpenDocument(file); });
}

// Reads one start's message, bounded, without waiting for it: the window goes on meanwhile.
void Answer(QLocalSocket* socket) {
    if (g_connections >= kMaxConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++g_connections;
    // Connected right after the count goes up, so every later way of losing the socket gives its
    // place back; the refused sockets above were never counted.
    QObject::connect(socket, &QObject::destroyed, [] { --g_connections; });
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // The time runs from acceptance and is not renewed by arriving bytes. With the socket as
    // context, the timer is dropped if the socket goes first.
    QTimer::singleShot(kIdleMs, socket, [socket] { socket->abort(); });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
        // Reads at most one byte more than the largest frame, enough for the check below to notice
        // a message that is too long without storing the rest.
        buffer->append(socket->read(qint64(kMaxMessage) + 4 - buffer->size() + 1));
        const quint32 length = buffer->size() >= 4 ? qFromBigEndian<quint32>(buffer->constData()) : 0;
        if (length > kMaxMessage || buffer->size() > qsizetype(kMaxMessage) + 4) {
            socket->abort();
            return;
        }
        // A message may come in pieces: with a length of 14, nothing happens until 18 bytes are in
        // the buffer.
        if (buffer->size() < 4 || buffer->size() < qsizetype(length) + 4) return;
        const auto documents = Documents(buffer->mid(4, length));
        if (!documents) {
            socket->abort();
            return;
        }
        // The answer leaves before the documents are opened, so a slow opening does not keep the
        // other start waiting.
        socket->write("\x01", 1);
        socket->flush();
        socket->disconnectFromServer();
        Arrive(*documents);
    });
}

}  // namespace

struct InstanceService::Impl {
    std::string program;
    fs::path folder;
    fs::path socketPath;
    std::unique_ptr<QLocalServer> server;

    // Any byte that comes back counts as the answer. If the other side drops the connection or
    // stays silent, the result is Failed, and no window of our own is promised.
    Start Hand(QLocalSocket& socket, const std::vector<fs::path>& documents) {
        socket.write(Message(documents));
        socket.flush();
        while (socket.bytesToWrite() > 0)
            if (!socket.waitForBytesWritten(kAnswerMs)) break;
        // Looks before waiting, since the answer may already have come in while the message was
        // being written.
        while (socket.bytesAvailable() < 1)
            if (!socket.waitForReadyRead(kAnswerMs)) {
                Report("the running " + program + " did not answer: " + socket.errorString().toStdString());
                return Start::Failed;
            }
        return Start::HandedOver;
    }

    void Listen() {
        const QString name = detail::FileNameOf(socketPath);
        // Right only after Begin failed to connect: it would take the socket name away from a copy
        // that is listening.
        QLocalServer::removeServer(name);  // left behind by a copy that ended without cleaning up
        server = std::make_unique<QLocalServer>();
        server->setSocketOptions(QLocalServer::UserAccessOption);
        // Not fatal: this copy still runs as the first, but without a server.
        if (!server->listen(name)) {
            Report("later starts cannot find this one: " + server->errorString().toStdString());
            server.reset();
            return;
        }
        QLocalServer* s = server.get();
        QObject::connect(s, &QLocalServer::newConnection, s, [s] {
            while (QLocalSocket* socket = s->nextPendingConnection()) Answer(socket);
        });
    }
};

InstanceService::InstanceService(const std::string& programName) : impl_(std::make_unique<Impl>()) {
    impl_->program = programName;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        impl_->folder = detail::PathOf(runtime);
        impl_->socketPath = impl_->folder / (programName + ".socket");
    }
}

InstanceService::~InstanceService() = default;

const fs::path& InstanceService::SocketPath() const { return impl_->socketPath; }

// Returns First also when there is no runtime folder or no lock, so trouble here does not stop the
// program from starting.
InstanceService::Start InstanceService::Begin(const std::vector<fs::path>& documents) {
    if (impl_->socketPath.empty()) {
        Report("no runtime folder: every start of " + impl_->program + " opens a window of its own");
        return Start::First;
    }
    // Two starts at once: one decides while the other waits, then finds it.
    QLockFile lock(detail::FileNameOf(impl_->folder / (impl_->program + ".lock")));
    if (!lock.tryLock(kAnswerMs)) Report("cannot lock " + impl_->program + ".lock; going on without it");
    QLocalSocket socket;
    socket.connectToServer(detail::FileNameOf(impl_->socketPath));
    if (socket.waitForConnected(kConnectMs)) {
        // Released before the handover, which can take seconds, so that further starts can connect
        // meanwhile. On the other path the lock lasts until the return, after Listen.
        lock.unlock();
        return impl_->Hand(socket, documents);
    }
    impl_->Listen();
    return Start::First;
}

}  // namespace platform
