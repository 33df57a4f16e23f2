#include <cstdio>
#include <exception>

#include "app/App.h"
#include "platform/application/Application.h"
#include "platform/desktop/DisplayKey.h"
#include "platform/graphics/FontMatchCache.h"
#include "platform/instance/InstanceService.h"

int main(int argc, char** argv) {
    platform::DisplayKeyAhead display;
    // fontconfig's answers for the window's faces kept, and worked out while the program starts.
    platform::KeepFontMatches();
    platform::Runtime runtime(argc, argv, {"Tintwell", "tintwell"});
    // One copy per user and display: a later start brings the running window to the front and
    // ends.
    platform::InstanceService instance("Tintwell-" + display.Get());
    using Start = platform::InstanceService::Start;
    // A copy that is quitting lets the connection go unanswered; Begin then tries again and,
    // once that copy has gone, this start is the first.
    const Start start = instance.Begin({});
    if (start != Start::First) return start == Start::HandedOver ? 0 : 1;
    try {
        shell::startup::Main();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Tintwell could not start: %s\n", e.what());
        return 1;
    }
    return runtime.Exec(shell::startup::TheApp());
}
