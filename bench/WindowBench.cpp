// Start-up costs: building the whole main window, and reaching its first painted frame,
// beside a bare Qt window for comparison.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPainter>
#include <QThreadPool>

#include <cstdlib>

#include "platform/Application.h"
#include "shell/App.h"
#include "shell/MainWindow.h"

namespace {

// Runs events until the widget has painted once.
class PaintProbe : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

void WaitForPaint(QWidget* w) {
    PaintProbe probe;
    w->installEventFilter(&probe);
    while (!probe.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    w->removeEventFilter(&probe);
}

void BM_BareQtWindowFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow w;
        auto* central = new QWidget;
        central->setFixedSize(920, 870);
        w.setCentralWidget(central);
        w.show();
        WaitForPaint(central);
    }
}
BENCHMARK(BM_BareQtWindowFirstPaint)->Unit(benchmark::kMillisecond);

void BM_MainWindowBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (MainWindow* old = MainWindow::Current()) delete old;
        state.ResumeTiming();
        startup::Main();
    }
}
BENCHMARK(BM_MainWindowBuild)->Unit(benchmark::kMillisecond);

void BM_MainWindowFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        if (MainWindow* old = MainWindow::Current()) delete old;
        startup::Main();
        WaitForPaint(MainWindow::Shared().Surface());
    }
}
BENCHMARK(BM_MainWindowFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform::Runtime runtime(argc, argv);
    if (std::getenv("TW_ONE_THREAD")) QThreadPool::globalInstance()->setMaxThreadCount(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
