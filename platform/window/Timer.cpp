/*
 * Runs a control's Action from a QTimer, which is made the first time a mode other than Off is
 * set; a change of period or mode starts the count again.
 */
#include "platform/window/Timer.h"

#include <algorithm>

#include <QTimer>

#include "platform/core/Errors.h"

namespace platform {

struct TimerImpl {
    QTimer timer;
};

Timer::Timer() = default;
Timer::Timer(int index) : Control(index) {}
Timer::~Timer() = default;

void Timer::SetPeriod(int ms) {
    period_ = std::max(ms, 0);
    Restart();
}

void Timer::SetRunMode(int mode) {
    mode_ = mode;
    Restart();
}

void Timer::Attach(Window& window, const std::string& name, QWidget* surface) {
    Control::Attach(window, name, surface);
    SetVisible(false);
}

void Timer::Restart() {
    if (!impl_) {
        if (mode_ == Off) return;
        impl_ = std::make_unique<TimerImpl>();
        QObject::connect(&impl_->timer, &QTimer::timeout, [this] { Fire(); });
    }
    impl_->timer.stop();
    if (mode_ == Off) return;
    impl_->timer.setSingleShot(mode_ == Single);
    impl_->timer.start(period_);
}

void Timer::Fire() {
    if (mode_ == Single) {
        // Off before the action runs, so an action that sets the mode again starts a new count and
        // nothing here undoes it.
        mode_ = Off;
        if (impl_) impl_->timer.stop();
    }
    if (Action) Dispatch(Name().empty() ? "Timer" : Name().c_str(), Action);
}

}  // namespace platform
