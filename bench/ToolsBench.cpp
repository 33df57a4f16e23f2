// One eyedropper tick in the offscreen window: the sample under the pointer, the new
// 60 by 60 close-up with its mark, the read-outs and the swatch; with and without the
// Alt catch that also writes the clipboard; with the repaint of what it changed; and over an
// 8K capture as Snapgrab hands it over.
// A tick comes every 30 ms and must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <QtTest/QTest>

#include <vector>

#include "bench/BenchSupport.h"
#include "app/App.h"
#include "app/MainWindow.h"

using shell::MainWindow;

namespace {

class PaintCount : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

MainWindow& SamplingWindow() {
    if (!MainWindow::Current()) {
        shell::startup::Main();
        MainWindow& w = MainWindow::Shared();
        auto& g = w.screenPicture->GetGraphics();
        for (int y = 0; y < w.screenPicture->Height(); y += 10)
            for (int x = 0; x < w.screenPicture->Width(); x += 10) {
                g.SetDrawingColor(platform::Color::RGB(x, y, x ^ y));
                g.FillRect(x, y, 10, 10);
            }
        // The window as it is once the reveal has run, four seconds after start.
        w.DelayTimer.SetRunMode(platform::Timer::Off);
        w.DelayTimer_Action();
    }
    return MainWindow::Shared();
}

// A screen picture as a capture comes from Snapgrab: 8K of RGB32, read-only, shared as it is.
platform::PicturePtr HandedOverCapture() {
    constexpr int kWidth = 7680, kHeight = 4320;
    static std::vector<uint32_t> pixels = [] {
        std::vector<uint32_t> p(size_t(kWidth) * kHeight);
        for (size_t i = 0; i < p.size(); ++i) p[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
        return p;
    }();
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), kWidth, kHeight, kWidth * 4,
                       QImage::Format_RGB32);
    return platform::Picture::FromImage(image);
}

void Tick(benchmark::State& state, bool alt, bool shown = false, platform::PicturePtr screen = nullptr) {
    MainWindow& w = SamplingWindow();
    const platform::PicturePtr kept = w.screenPicture;
    if (screen) w.screenPicture = screen;
    if (alt)
        QTest::keyPress(w.Surface(), Qt::Key_Alt, Qt::AltModifier);
    if (shown) {
        // What earlier benchmarks left queued (a clipboard write per catch) is not a tick's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    PaintCount count;
    w.Surface()->installEventFilter(&count);
    int x = 200;
    for (auto _ : state) {
        QCursor::setPos(x, 300);
        w.ColorTimer_Action(w.ColorTimer);
        // The pointer moved, so the close-up and read-outs changed: paint them now.
        if (shown) QCoreApplication::processEvents();
        x = x >= 600 ? 200 : x + 1;
    }
    w.Surface()->removeEventFilter(&count);
    if (shown && count.paints < state.iterations() / 2) state.SkipWithError("the ticks were not painted");
    if (alt) QTest::keyRelease(w.Surface(), Qt::Key_Alt, Qt::NoModifier);
    benchmark::DoNotOptimize(w.SystemColor);
    w.screenPicture = kept;
}

void BM_EyedropperTick(benchmark::State& state) { Tick(state, false); }
BENCHMARK(BM_EyedropperTick)->Unit(benchmark::kMicrosecond);

void BM_EyedropperTickWithCatch(benchmark::State& state) { Tick(state, true); }
BENCHMARK(BM_EyedropperTickWithCatch)->Unit(benchmark::kMicrosecond);

void BM_EyedropperTickPainted(benchmark::State& state) { Tick(state, false, true); }
BENCHMARK(BM_EyedropperTickPainted)->Unit(benchmark::kMicrosecond);

void BM_EyedropperTickOnAHandedOverCapture(benchmark::State& state) { Tick(state, false, false, HandedOverCapture()); }
BENCHMARK(BM_EyedropperTickOnAHandedOverCapture)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunWithRuntime(argc, argv); }
