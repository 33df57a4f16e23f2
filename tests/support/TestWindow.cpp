#include "tests/support/TestWindow.h"

#include <QApplication>
#include <QThread>

namespace testing_support {

MainWindow& FreshWindow() {
    if (MainWindow* old = MainWindow::Current()) delete old;
    startup::Main();
    Pump();
    return MainWindow::Shared();
}

void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (ms > 0) QThread::msleep(1);
    } while (t.elapsed() < ms);
}

}  // namespace testing_support
