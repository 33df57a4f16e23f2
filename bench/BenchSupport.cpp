/*
 * Gives the window benchmarks a GUI runtime to run under and a way to tell when a widget has first
 * painted. RunWithRuntime prepares the environment, starts the runtime and runs the benchmarks
 * inside its lifetime.
 */
#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/application/Application.h"
#include "platform/files/Files.h"

namespace bench_support {

namespace {

class PaintProbe : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        // False lets the event go on to the widget, so the probe sees the paint without stopping
        // it.
        return false;
    }
};

}  // namespace

// The loop has no time limit, so the widget must be one that will get a paint event.
void WaitForPaint(QWidget* w) {
    PaintProbe probe;
    w->installEventFilter(&probe);
    while (!probe.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    w->removeEventFilter(&probe);
}

void BareWindowFirstPaint() {
    QMainWindow w;
    auto* central = new QWidget;
    central->setFixedSize(920, 870);
    w.setCentralWidget(central);
    w.show();
    WaitForPaint(central);
}

int RunWithRuntime(int argc, char** argv, void (*setUp)()) {
    // Qt picks its platform plugin when the application object is made, so this must come before
    // the Runtime.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The window reads memory colours at start; keep the user's own file out of it.
    const auto home = std::filesystem::temp_directory_path() / ("tintwell-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(home / "runtime");
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    platform::Files::SetProgramFile(TW_PROGRAM_FILE);
    {
        // The inner block ends the runtime before its temporary home is removed.
        platform::Runtime runtime(argc, argv);
        if (setUp) setUp();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    // With an error code passed in, a failed removal does not throw.
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return 0;
}

}  // namespace bench_support
