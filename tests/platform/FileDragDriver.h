#pragma once
// Drags files onto a widget as a real drop would arrive: the drag goes to the deepest
// widget under the point that takes drops, or else to the nearest parent that does; the
// move and the drop then go to the widget that took it.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <vector>

namespace testing_support {

// Returns the widget that took the drop, or nullptr when none did.
inline QWidget* DropUrls(QWidget* top, QPoint at, const QList<QUrl>& urls,
                         Qt::DropAction action = Qt::CopyAction) {
    QMimeData mime;
    mime.setUrls(urls);
    QWidget* w = top->childAt(at);
    if (!w) w = top;
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->acceptDrops()) continue;
        const QPoint p = w->mapFrom(top, at);
        QDragEnterEvent enter(p, action, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &enter);
        if (!enter.isAccepted()) continue;
        QDragMoveEvent move(p, action, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
        if (!move.isAccepted()) return nullptr;
        QDropEvent drop(QPointF(p), action, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &drop);
        return drop.isAccepted() ? w : nullptr;
    }
    return nullptr;
}

inline QWidget* DropFiles(QWidget* top, QPoint at, const std::vector<std::filesystem::path>& files) {
    QList<QUrl> urls;
    for (const auto& f : files) urls << QUrl::fromLocalFile(QString::fromStdString(f.string()));
    return DropUrls(top, at, urls);
}

}  // namespace testing_support
