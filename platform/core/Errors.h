#pragma once
// Errors raised by the layer, and the boundary that keeps one failing handler from
// taking the program down with it.
#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

// A lookup that found nothing: a missing control, folder or picture.
class NilObjectException : public std::runtime_error {
public:
    explicit NilObjectException(const std::string& what) : std::runtime_error(what) {}
};

// Runs an event handler; an exception that leaves it is written to stderr and the
// program goes on with the next event.
void Dispatch(const char* where, const std::function<void()>& handler);

// Writes one line to stderr, prefixed with the program's name ("Tintwell" unless set).
void Report(const std::string& message);
void SetReportName(const std::string& programName);

}  // namespace platform
