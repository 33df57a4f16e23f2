/*
 * Sends error lines to stderr under one shared program name; Dispatch turns whatever a handler
 * throws into such a line.
 */
#include "platform/core/Errors.h"

#include <cstdio>
#include <exception>

namespace platform {

namespace {
// Built on first use, so a Report during static initialisation already finds a name.
std::string& ProgramName() {
    static std::string name = "Tintwell";
    return name;
}
}  // namespace

void SetReportName(const std::string& programName) { ProgramName() = programName; }

void Report(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), message.c_str());
}

void Dispatch(const char* where, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        Report(std::string(where) + ": " + e.what());
    } catch (...) {
        Report(std::string(where) + ": unknown error");
    }
}

}  // namespace platform
