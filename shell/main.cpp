#include <cstdio>
#include <exception>

#include "platform/Application.h"
#include "platform/InstanceService.h"
#include "shell/App.h"

int main(int argc, char** argv) {
    platform::Runtime runtime(argc, argv);
    // One copy per user and display: two would each save their own twenty colours over the
    // other's. A later start brings the running window to the front and ends.
    platform::InstanceService instance("Tintwell-" + platform::DisplayKey());
    auto start = instance.Begin({});
    // A copy that was quitting lets the connection go unanswered once its colours are saved.
    if (start == platform::InstanceService::Start::Failed) start = instance.Begin({});
    switch (start) {
    case platform::InstanceService::Start::HandedOver:
        return 0;
    case platform::InstanceService::Start::Failed:
        return 1;
    case platform::InstanceService::Start::First:
        break;
    }
    try {
        shell::startup::Main();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Tintwell could not start: %s\n", e.what());
        return 1;
    }
    return runtime.Exec(shell::startup::TheApp());
}
