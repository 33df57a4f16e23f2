#include <cstdio>
#include <cstdlib>
#include <exception>

#include "guidebrows/App.h"
#include "platform/application/Application.h"
#include "platform/core/Errors.h"
#include "platform/htmlview/HTMLView.h"
#include "platform/instance/InstanceService.h"

int main(int argc, char** argv) {
    platform::SetReportName("Guidebrows");
    // Pages are laid out first in a process of its own: the one for the start page starts now.
    platform::HTMLView::StartLayoutProcess();
    platform::Runtime runtime(argc, argv, {"Guidebrows", "guidebrows"}, platform::Runtime::Arguments::Documents);
    // A viewer that runs already shows this start's files and comes to the front.
    platform::InstanceService instance("Guidebrows");
    switch (instance.Begin(runtime.Documents())) {
    case platform::InstanceService::Start::HandedOver:
        return 0;
    case platform::InstanceService::Start::Failed:
        return 1;
    case platform::InstanceService::Start::First:
        break;
    }
    try {
        guidebrows::startup::Main();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Guidebrows could not start: %s\n", e.what());
        return 1;
    }
    const int code = runtime.Exec(guidebrows::startup::TheApp());
    // A page still being laid out cannot be stopped: the viewer ends without waiting for it,
    // and so without handing its clipboard to a clipboard manager. Pages being freed take a
    // moment, which the hand-over is worth.
    if (!platform::HTMLView::Settle()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
