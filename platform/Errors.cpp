/*
 * Runs event handlers and turns what they throw into a line on standard error, so a failing
 * handler does not unwind into its caller.
 */
#include "platform/Errors.h"

#include <cstdio>
#include <exception>

namespace platform {

void Report(const std::string& message) { std::fprintf(stderr, "Tintwell: %s\n", message.c_str()); }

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
