#pragma once
// The modifier keys of the press being dispatched, which Keyboard (System.h) answers with in
// that press's own handler code. The window holds a PressScope while it runs a press's handlers.
#include <optional>

#include <Qt>

namespace platform::detail {

// Only for the press's own handler code: nothing inside an event loop that the handler runs
// (a modal dialog, a drag) sees them.
std::optional<Qt::KeyboardModifiers> PressModifiers();

struct PressState {
    Qt::KeyboardModifiers modifiers;
    int loopLevel;  // of the event loop that delivered the press
};

// Holds the modifiers of a press for its handlers while they run.
class PressScope {
public:
    explicit PressScope(Qt::KeyboardModifiers modifiers);
    ~PressScope();
    PressScope(const PressScope&) = delete;
    PressScope& operator=(const PressScope&) = delete;

private:
    std::optional<PressState> outer_;
};

}  // namespace platform::detail
