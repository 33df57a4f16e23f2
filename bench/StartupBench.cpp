// Cold start to the first painted frame, each run in a fresh process: Tintwell's main
// window beside a bare Qt window of the same size. Under a real X server (DISPLAY set)
// this is what a user waits for; without one it runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/BenchSupport.h"
#include "platform/Application.h"
#include "shell/App.h"
#include "shell/MainWindow.h"

namespace {

int BareChild(int argc, char** argv) {
    QApplication app(argc, argv);
    bench_support::BareWindowFirstPaint();
    return 0;
}

int TintwellChild(int argc, char** argv) {
    platform::Runtime runtime(argc, argv);
    startup::Main();
    bench_support::WaitForPaint(MainWindow::Shared().Surface());
    return 0;
}

void RunChild(benchmark::State& state, int (*child)(int, char**)) {
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            int argc = 1;
            char name[] = "tw_bench_startup";
            char* argv[] = {name, nullptr};
            _exit(child(argc, argv));
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("child failed");
    }
}

void BM_BareQtWindowColdStart(benchmark::State& state) { RunChild(state, BareChild); }
void BM_TintwellColdStart(benchmark::State& state) { RunChild(state, TintwellChild); }

BENCHMARK(BM_BareQtWindowColdStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_TintwellColdStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Each child keeps its data apart from the user's.
    if (!std::getenv("TW_BENCH_KEEP_HOME")) setenv("XDG_DATA_HOME", "/tmp/tw-bench-data", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
