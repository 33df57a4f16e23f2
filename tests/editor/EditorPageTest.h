#pragma once
// What the editor page tests share: a fresh window showing page 5, presses on a slider as
// the platform delivers them, the sliders read as model values, and checks that every
// read-out shows its slider.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/ColorModels.h"
#include "platform/audio/AudioLog.h"
#include "platform/desktop/System.h"
#include "tests/support/TestWindow.h"

namespace editor_test {

using editor::ColorModel;
using editor::Triple;
using platform::Color;

class EditorPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::FreshWindow();
        w().TP.SetValue(4);
        platform::AudioLog::Enable(true);
    }
    void TearDown() override { platform::AudioLog::Enable(false); }
    // The open window: a test may build a fresh one (a restart) part-way through.
    shell::MainWindow& w() { return shell::MainWindow::Shared(); }

    shell::MainWindow::Set<platform::Slider>& Sliders(ColorModel m) {
        switch (m) {
            case ColorModel::RGB: return w().RGBS;
            case ColorModel::CMY: return w().CMYS;
            case ColorModel::HSV: return w().HSVS;
            case ColorModel::Lab: return w().LABS;
        }
        return w().RGBS;
    }
    shell::MainWindow::Set<platform::TextField>& Fields(ColorModel m) {
        switch (m) {
            case ColorModel::RGB: return w().RGBEF;
            case ColorModel::CMY: return w().CMYEF;
            case ColorModel::HSV: return w().HSVEF;
            case ColorModel::Lab: return w().LABEF;
        }
        return w().RGBEF;
    }
    Triple Values(ColorModel m) {
        auto& s = Sliders(m);
        return {s(0).Value(), s(1).Value(), s(2).Value()};
    }

    // A user's press on a slider: its MouseDown comes first, then the value the press
    // gives it.
    void Drag(ColorModel m, int member, int value) {
        platform::Slider& s = Sliders(m)(member);
        s.MouseDown(s.Width() / 2, s.Height() / 2);
        s.SetValue(value);
    }

    // A colour pushed in as a pick does; from the start's black every slider moves, so
    // that every read-out has been written once.
    void Push(Color c) {
        w().selectColor = c;
        w().SetColorCV();
    }

    void ExpectFieldsShowSliders() {
        for (ColorModel m : {ColorModel::RGB, ColorModel::CMY, ColorModel::HSV, ColorModel::Lab})
            for (int f = 0; f < editor::ReadOutCount(m); ++f) {
                const int64_t v = Sliders(m)(editor::ReadOutSlider(m, f)).Value();
                EXPECT_EQ(Fields(m)(f).Text(), editor::ReadOutText(m, f, v))
                    << "model " << int(m) << " field " << f;
            }
    }

    // The star is what differs from the same picture redrawn with the star far away.
    struct StarArea {
        int count = 0;
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    };
    StarArea StarOf() {
        const platform::Picture& pic = *w().BackPict;
        std::vector<Color> before;
        before.reserve(size_t(pic.Width() * pic.Height()));
        for (int y = 0; y < pic.Height(); ++y)
            for (int x = 0; x < pic.Width(); ++x) before.push_back(pic.Pixel(x, y));
        w().MakePicture(-100000, -100000);
        StarArea a;
        size_t i = 0;
        for (int y = 0; y < pic.Height(); ++y)
            for (int x = 0; x < pic.Width(); ++x, ++i) {
                if (pic.Pixel(x, y) == before[i]) continue;
                ++a.count;
                a.left = std::min(a.left, x);
                a.top = std::min(a.top, y);
                a.right = std::max(a.right, x);
                a.bottom = std::max(a.bottom, y);
            }
        return a;
    }
    // The star's text starts at x and stands on the baseline y.
    void ExpectStarAt(editor::Point p) {
        const StarArea a = StarOf();
        ASSERT_GT(a.count, 10) << "no star near " << p.x << ", " << p.y;
        EXPECT_GE(a.left, p.x - 1);
        EXPECT_LE(a.right, p.x + 16);
        EXPECT_GE(a.top, p.y - 16);
        EXPECT_LE(a.bottom, p.y + 3);
    }

    static bool Logged(const std::string& prefix) {
        for (const std::string& e : platform::AudioLog::Events())
            if (e.rfind(prefix, 0) == 0) return true;
        return false;
    }

};

}  // namespace editor_test
