// Start-up costs: building the whole main window, and reaching its first painted frame,
// beside a bare Qt window for comparison.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QThreadPool>

#include <cstdlib>

#include "bench/BenchSupport.h"
#include "app/App.h"
#include "app/MainWindow.h"

using shell::MainWindow;

namespace {

void BM_BareQtWindowFirstPaint(benchmark::State& state) {
    for (auto _ : state) bench_support::BareWindowFirstPaint();
}
BENCHMARK(BM_BareQtWindowFirstPaint)->Unit(benchmark::kMillisecond);

// Times the build alone: a window left by the previous iteration is deleted while the clock is
// paused.
void BM_MainWindowBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (MainWindow* old = MainWindow::Current()) delete old;
        state.ResumeTiming();
        shell::startup::Main();
    }
}
BENCHMARK(BM_MainWindowBuild)->Unit(benchmark::kMillisecond);

// The clock keeps running here, so from the second iteration on a time also covers deleting the
// window before it.
void BM_MainWindowFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        if (MainWindow* old = MainWindow::Current()) delete old;
        shell::startup::Main();
        bench_support::WaitForPaint(MainWindow::Shared().Surface());
    }
}
BENCHMARK(BM_MainWindowFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The lambda captures nothing, so it converts to the plain function pointer setUp. It runs
    // before the benchmarks, so the thread limit holds when the first window is built;
    // TW_ONE_THREAD counts with any value, even 0.
    return bench_support::RunWithRuntime(argc, argv, [] {
        if (std::getenv("TW_ONE_THREAD")) QThreadPool::globalInstance()->setMaxThreadCount(1);
    });
}
