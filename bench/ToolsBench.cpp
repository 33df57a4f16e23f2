// One eyedropper tick in the offscreen window: the sample under the pointer, the new
// 60 by 60 close-up with its mark, the read-outs and the swatch; with and without the
// Alt catch that also writes the clipboard. A tick comes every 30 ms and must stay
// well under a millisecond.
#include <benchmark/benchmark.h>

#include <QCursor>
#include <QtTest/QTest>

#include "bench/BenchSupport.h"
#include "shell/App.h"
#include "shell/MainWindow.h"

namespace {

MainWindow& SamplingWindow() {
    if (!MainWindow::Current()) {
        startup::Main();
        MainWindow& w = MainWindow::Shared();
        auto& g = w.screenPicture->GetGraphics();
        for (int y = 0; y < w.screenPicture->Height(); y += 10)
            for (int x = 0; x < w.screenPicture->Width(); x += 10) {
                g.SetDrawingColor(platform::Color::RGB(x, y, x ^ y));
                g.FillRect(x, y, 10, 10);
            }
    }
    return MainWindow::Shared();
}

void Tick(benchmark::State& state, bool alt) {
    MainWindow& w = SamplingWindow();
    if (alt)
        QTest::keyPress(w.Surface(), Qt::Key_Alt, Qt::AltModifier);
    int x = 200;
    for (auto _ : state) {
        QCursor::setPos(x, 300);
        w.ColorTimer_Action(w.ColorTimer);
        x = x >= 600 ? 200 : x + 1;
    }
    if (alt) QTest::keyRelease(w.Surface(), Qt::Key_Alt, Qt::NoModifier);
    benchmark::DoNotOptimize(w.SystemColor);
}

void BM_EyedropperTick(benchmark::State& state) { Tick(state, false); }
BENCHMARK(BM_EyedropperTick)->Unit(benchmark::kMicrosecond);

void BM_EyedropperTickWithCatch(benchmark::State& state) { Tick(state, true); }
BENCHMARK(BM_EyedropperTickWithCatch)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunWithRuntime(argc, argv); }
