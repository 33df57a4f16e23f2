// A thread chosen paints, converts and scales in place, and gets the pixels a split job gets.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include "platform/graphics/PaintThreads.h"

namespace {

// Each step is one Qt splits across its thread pool when asked from outside the pool: a fill
// of many rows, a format conversion and a smooth scaling of a large image.
QImage Draw() {
    QImage image(64, 900, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 64, 900);
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    g.setColorAt(1, QColor(0xf5, 0xf5, 0xdc));
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 40, 40, 120));
    p.drawEllipse(QRectF(3.5, 10.25, 57, 870));
    p.end();
    const QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return converted.scaled(50, 700, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

TEST(PaintThreadsTest, TheGuiThreadDrawsInPlaceWhatASplitJobDraws) {
    ASSERT_EQ(QThread::currentThread(), qApp->thread());
    QThreadPool* pool = QThreadPool::globalInstance();
    EXPECT_FALSE(pool->contains(QThread::currentThread()));
    platform::PaintInPlaceOnThisThread();
    struct Undo {
        ~Undo() { platform::PaintInPlaceOnThisThread(false); }
    } undo;
    EXPECT_TRUE(pool->contains(QThread::currentThread()));
    bool elsewhere = true;
    std::thread([&] { elsewhere = pool->contains(QThread::currentThread()); }).join();
    EXPECT_FALSE(elsewhere);

    // The pool's only thread is kept busy: a piece handed to it could only run once that thread
    // gave up waiting, so drawing returns first only when nothing was handed over.
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore drawn;
    std::atomic<bool> gaveUp{false};
    pool->start([&] { gaveUp = !drawn.tryAcquire(1, 10000); });
    const QImage inPlace = Draw();
    drawn.release();
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
    EXPECT_FALSE(gaveUp) << "the GUI thread handed its drawing to the pool";

    QImage split;
    std::thread([&] { split = Draw(); }).join();  // outside the pool, Qt splits it
    EXPECT_EQ(inPlace, split);

    platform::PaintInPlaceOnThisThread(false);
    EXPECT_FALSE(pool->contains(QThread::currentThread()));
}
