#pragma once
// What the tool strip tests share: a fresh window, presses at a control's centre, the
// Alt key held as the keyboard would, the global pointer, and the sounds played.
#include <gtest/gtest.h>

#include <QCursor>
#include <QtTest/QTest>

#include <string>
#include <vector>

#include "platform/audio/AudioLog.h"
#include "platform/desktop/System.h"
#include "tests/support/TestWindow.h"

namespace tools_test {

class ToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::FreshWindow();
        platform::AudioLog::Enable(true);
    }
    void TearDown() override {
        HoldOption(false);
        platform::AudioLog::Enable(false);
    }
    // The open window: a test may build a fresh one (a restart) part-way through.
    shell::MainWindow& w() { return shell::MainWindow::Shared(); }

    // A press at the control's centre; Release ends it there.
    void Press(const platform::Control& c, platform::Modifiers held = {}) {
        testing_support::Press(w(), c, held);
    }
    void Release(const platform::Control& c) { testing_support::Release(w(), c); }
    void Click(const platform::Control& c, platform::Modifiers held = {}) {
        testing_support::Click(w(), c, held);
    }
    void Drop(const platform::Control& c, platform::PicturePtr picture) {
        testing_support::Drop(w(), c, std::move(picture));
    }

    void HoldOption(bool down) {
        if (down)
            QTest::keyPress(w().Surface(), Qt::Key_Alt, Qt::AltModifier);
        else
            QTest::keyRelease(w().Surface(), Qt::Key_Alt, Qt::NoModifier);
    }
    static void PointerAt(int x, int y) { QCursor::setPos(x, y); }

    // The sound files played since the last call, in order.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (const std::string& e : platform::AudioLog::Events())
            if (e.rfind("sound:", 0) == 0) out.push_back(e.substr(6, e.find(':', 6) - 6));
        platform::AudioLog::Clear();
        return out;
    }

    // A picture of any content, standing for one dragged in from another program.
    static platform::PicturePtr ForeignPicture(platform::Color c) {
        auto p = std::make_shared<platform::Picture>(8, 8, true);
        p->GetGraphics().SetDrawingColor(c);
        p->GetGraphics().FillRect(0, 0, 8, 8);
        return p;
    }

};

// The colour the mixer's picture carries: what a drag from the well takes along.
inline platform::Color Carrier(shell::MainWindow& m) {
    return m.MixPicture->GetGraphics().DrawingColor();
}

}  // namespace tools_test
