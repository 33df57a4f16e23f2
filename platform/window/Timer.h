#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/window/Control.h"

class QWidget;

namespace platform {

// A timer; RunMode 0 off, 1 fires once, 2 fires repeatedly. It counts from the moment
// its mode or period is set.
class Timer : public Control {
public:
    enum Mode { Off = 0, Single = 1, Multiple = 2 };
    Timer();
    explicit Timer(int index);
    ~Timer() override;

    int Period() const { return period_; }
    void SetPeriod(int ms);
    int RunMode() const { return mode_; }
    void SetRunMode(int mode);
    std::function<void()> Action;

    void Attach(Window& window, const std::string& name, QWidget* surface) override;
    // Layer and test use: run the action now as the event loop would.
    void Fire();

private:
    void Restart();
    int period_ = 1000;
    int mode_ = Off;
    std::unique_ptr<struct TimerImpl> impl_;
};

}  // namespace platform
