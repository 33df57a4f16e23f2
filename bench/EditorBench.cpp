// The colour-model page in the offscreen window, page 5 shown: a full push of a colour
// (SetColorCV with every nested slider handler, field rewrite and the picture's redraw),
// one step of a slider drag with each model as the source, and the redraw alone. A drag
// reports every step, so a step must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/BenchSupport.h"
#include "app/App.h"
#include "app/MainWindow.h"

using shell::MainWindow;

namespace {

using platform::Color;

MainWindow& EditorWindow() {
    if (!MainWindow::Current()) {
        shell::startup::Main();
        MainWindow::Shared().TP.SetValue(4);
        QCoreApplication::processEvents();
    }
    return MainWindow::Shared();
}

// Two colours that differ in every channel of every model.
constexpr Color kColours[2] = {Color::RGB(200, 40, 90), Color::RGB(30, 180, 240)};

void BM_SetColorCV(benchmark::State& state) {
    MainWindow& w = EditorWindow();
    const platform::Picture* picture = w.BackPict.get();
    int i = 0;
    for (auto _ : state) {
        w.selectColor = kColours[i ^= 1];
        w.SetColorCV();
    }
    if (w.BackPict.get() != picture) state.SkipWithError("a new picture was made");
    benchmark::DoNotOptimize(w.selectColor);
}
BENCHMARK(BM_SetColorCV)->Unit(benchmark::kMicrosecond);

// One drag step of member 1 of the model's set, back and forth by one position.
void SliderStep(benchmark::State& state, editor::EditorPage::Set<platform::Slider> editor::EditorPage::*set,
                bool paint) {
    MainWindow& w = EditorWindow();
    w.selectColor = kColours[0];
    w.SetColorCV();
    platform::Slider& s = (w.editorPage.*set)(1);
    s.MouseDown(1, 1);
    const int base = s.Value() > s.Minimum() + 10 ? s.Value() - 1 : s.Value() + 1;
    const platform::Picture* picture = w.BackPict.get();
    int i = 0;
    for (auto _ : state) {
        s.SetValue(base + (i ^= 1));
        if (paint) QCoreApplication::processEvents();
    }
    if (w.BackPict.get() != picture) state.SkipWithError("a new picture was made");
    benchmark::DoNotOptimize(w.selectColor);
}

void BM_SliderStepRGB(benchmark::State& state) { SliderStep(state, &editor::EditorPage::RGBS, false); }
void BM_SliderStepCMY(benchmark::State& state) { SliderStep(state, &editor::EditorPage::CMYS, false); }
void BM_SliderStepHSV(benchmark::State& state) { SliderStep(state, &editor::EditorPage::HSVS, false); }
void BM_SliderStepLab(benchmark::State& state) { SliderStep(state, &editor::EditorPage::LABS, false); }
BENCHMARK(BM_SliderStepRGB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SliderStepCMY)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SliderStepHSV)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SliderStepLab)->Unit(benchmark::kMicrosecond);

// The same step with the repaint it causes: the sliders, fields and the masked picture.
void BM_SliderStepHSVPainted(benchmark::State& state) { SliderStep(state, &editor::EditorPage::HSVS, true); }
BENCHMARK(BM_SliderStepHSVPainted)->Unit(benchmark::kMicrosecond);

void BM_MakePicture(benchmark::State& state) {
    MainWindow& w = EditorWindow();
    int x = 100;
    for (auto _ : state) {
        w.MakePicture(x, 150);
        x = x >= 250 ? 100 : x + 1;
    }
}
BENCHMARK(BM_MakePicture)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunWithRuntime(argc, argv); }
