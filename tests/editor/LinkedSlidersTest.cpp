/*
 * Drives the twelve sliders of the RGB, CMY, HSV and Lab models and checks that they stay linked.
 * A press, wheel turn or key makes a slider's model the source, kept in SLChenged; a change in the
 * source model makes selectColor, moves the other three models and redraws the picture with its
 * star. A slider that moves outside the source model refreshes its own fields and goes no further,
 * which is what ends the chain. A colour pushed from outside enters through the RGB sliders.
 */
#include <QApplication>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <functional>

#include "tests/editor/EditorPageTest.h"

using editor::ColorModel;
using editor::Triple;
using platform::Color;

namespace {

using LinkedSliders = editor_test::EditorPageTest;

// Three different channels, so a swapped or skipped channel changes the result.
constexpr Color kStart = Color::RGB(10, 20, 30);

// One user edit: the member counts 0 to 2 within the model's triple, so Lab member 2 is L.
struct Edit {
    const char* what;
    ColorModel model;
    int member;
    int value;
};

// The colour the source model's sliders make.
Color ColourOf(ColorModel m, const Triple& v) {
    switch (m) {
        case ColorModel::RGB: return editor::ColorFromChannels(v.a, v.b, v.c);
        case ColorModel::CMY: return editor::CMYToRGB(v.a, v.b, v.c);
        case ColorModel::HSV: return editor::HSVToRGB(v.a, v.b, v.c);
        case ColorModel::Lab: return editor::LabToRGB(v.a, v.b, v.c);
    }
    return {};
}

// For HSV the star is placed from the channels of the colour made, for the other models from the
// slider values themselves. The two can differ when the sliders hold values that no colour
// reaches.
editor::Point StarPosition(ColorModel m, const Triple& source, Color made) {
    if (m == ColorModel::HSV) return editor::MarkerPosition(m, made.Red(), made.Green(), made.Blue());
    return editor::MarkerPosition(m, source);
}

TEST_F(LinkedSliders, TheSourceModelMakesTheColourAndMovesTheOtherThree) {
    const Edit edits[] = {
        {"green up", ColorModel::RGB, 1, 200},
        {"cyan to 0", ColorModel::CMY, 0, 0},
        {"value to full", ColorModel::HSV, 2, 255},
        {"hue round", ColorModel::HSV, 0, 40},
        {"L up", ColorModel::Lab, 2, 200},
        {"a down", ColorModel::Lab, 0, -60},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        // A new window for each case keeps the source and slider values of the case before from
        // leaking in. The tab has to be set again because it belongs to the window.
        testing_support::FreshWindow();
        w().TP.SetValue(4);
        Push(kStart);
        Drag(e.model, e.member, e.value);

        EXPECT_EQ(w().SLChenged, int64_t(e.model));
        // Read back from the sliders and not built from the edit, since the other two members
        // still hold what kStart gave them.
        Triple source = Values(e.model);
        EXPECT_EQ(source[e.member], e.value) << "the source keeps what the user set";
        const Color made = ColourOf(e.model, source);
        EXPECT_EQ(w().selectColor, made);
        // The expected values come from the finished colour, not from the source sliders. The
        // array is indexed by the model's number, so its order must stay RGB 0, CMY 1, HSV 2, Lab
        // 3.
        const editor::EditorValues all = editor::EditorValuesOf(made);
        const Triple expected[] = {all.RGBS, all.CMYS, all.HSVS, all.LABS};
        for (ColorModel m : {ColorModel::RGB, ColorModel::CMY, ColorModel::HSV, ColorModel::Lab})
            if (m != e.model) EXPECT_EQ(Values(m), expected[int(m)]) << "model " << int(m);
        ExpectFieldsShowSliders();
        EXPECT_EQ(w().RGBRA(1).FillColor(), made) << "the picture's redraw fills the apply swatch";
        EXPECT_EQ(w().BackPict->Pixel(250, 150), made) << "the picture is filled with the colour";
        ExpectStarAt(StarPosition(e.model, source, made));
    }
}

// The source sliders are not recomputed from the colour they make. The three drags end in white,
// whose own a and b would be 0, yet the sliders stay at 128, 128 and 255. The fields show one less
// at these ends: 127, 127 and 254.
TEST_F(LinkedSliders, LabSlidersKeepValuesNoColourReaches) {
    Push(kStart);
    Drag(ColorModel::Lab, 0, 128);
    Drag(ColorModel::Lab, 1, 128);
    Drag(ColorModel::Lab, 2, 255);
    EXPECT_EQ(Values(ColorModel::Lab), (Triple{128, 128, 255}));
    EXPECT_EQ(Values(ColorModel::RGB), (Triple{255, 255, 255})) << "sums 511, 255, 255 held to a byte";
    EXPECT_EQ(w().selectColor, Color(0xFFFFFF));
    EXPECT_EQ(w().LABEF(0).Text(), "127");
    EXPECT_EQ(w().LABEF(1).Text(), "127");
    EXPECT_EQ(w().LABEF(2).Text(), "254");
    EXPECT_EQ(w().HSVEF(2).Text(), "100%");
}

TEST_F(LinkedSliders, TheChainEndsOneLevelDown) {
    Push(kStart);
    // Count every run of the other models' handlers during one step of a red drag.
    int runs = 0;
    for (ColorModel m : {ColorModel::CMY, ColorModel::HSV, ColorModel::Lab})
        for (int i = 0; i < 3; ++i) {
            platform::Slider& s = Sliders(m)(i);
            // The handler is copied into the wrapper before the wrapper replaces it, so the real
            // work still runs after the count. Capturing the slider's handler by reference would
            // make the wrapper call itself.
            s.ValueChanged = [&, inner = s.ValueChanged] {
                ++runs;
                EXPECT_EQ(w().SLChenged, 0) << "the source does not change while the chain runs";
                inner();
            };
        }
    // Red goes from 10 to 200 while green and blue stay, so cyan falls from 245 to 55 and the
    // other two CMY sliders have nothing to do. If the moved sliders acted as sources in turn, the
    // count would rise above one run each.
    Drag(ColorModel::RGB, 0, 200);
    // Cyan, hue, saturation, value, a and b move, once each; magenta, yellow and L stay.
    EXPECT_EQ(runs, 6);
}

TEST_F(LinkedSliders, APressNamesTheSourceEvenWithoutAMove) {
    Push(kStart);
    const Color before = w().selectColor;
    const Triple rgb = Values(ColorModel::RGB);
    platform::Slider& magenta = w().CMYS(1);
    // Calling the handler directly gives a press without any movement. It returns false and alters
    // only the source number, so the colour and the RGB sliders must be as before.
    EXPECT_FALSE(magenta.MouseDown(3, 3)) << "the slider goes on to track the press";
    EXPECT_EQ(w().SLChenged, 1);
    EXPECT_EQ(w().selectColor, before);
    EXPECT_EQ(Values(ColorModel::RGB), rgb);

    // Magenta drops from 235 to 0, which lifts green from 20 to 255. Red and blue keep 10 and 30,
    // because cyan and yellow did not move.
    magenta.SetValue(0);
    EXPECT_EQ(w().selectColor, Color::RGB(10, 255, 30)) << "the next change moves the other models";
    EXPECT_EQ(Values(ColorModel::RGB), (Triple{10, 255, 30}));
}

TEST_F(LinkedSliders, SlidersSetByCodeOutsideTheSourceModelOnlyRefreshTheirFields) {
    Push(kStart);
    Drag(ColorModel::CMY, 0, 100);
    const Color colour = w().selectColor;
    const Triple cmy = Values(ColorModel::CMY), hsv = Values(ColorModel::HSV), lab = Values(ColorModel::Lab);

    // CMY is still the source here, so this change stops at the two fields of the slider itself:
    // 250 in decimal and FA in hex. The colour and the other models keep the values saved above.
    w().RGBS(2).SetValue(250);
    EXPECT_EQ(w().RGBEF(2).Text(), "250");
    EXPECT_EQ(w().RGBEF(5).Text(), "FA");
    EXPECT_EQ(w().selectColor, colour);
    EXPECT_EQ(w().RGBRA(1).FillColor(), colour) << "no redraw";
    EXPECT_EQ(Values(ColorModel::CMY), cmy);
    EXPECT_EQ(Values(ColorModel::HSV), hsv);
    EXPECT_EQ(Values(ColorModel::Lab), lab);

    // After an RGB drag the same setting changes everything.
    Drag(ColorModel::RGB, 0, 40);
    // RGB is now the source, so the same kind of call passes through: blue 90 replaces the 250
    // left from before and yellow becomes 255 - 90 = 165.
    w().RGBS(2).SetValue(90);
    EXPECT_EQ(w().selectColor, Color::RGB(40, Values(ColorModel::RGB).b, 90));
    EXPECT_EQ(Values(ColorModel::CMY).c, 255 - 90);
}

TEST_F(LinkedSliders, HueWithoutSaturationLeavesTheGreyAndTheStar) {
    Push(Color::RGB(128, 128, 128));
    Drag(ColorModel::HSV, 0, 0);  // names HSV the source
    // Saturation is 0 for a grey, so turning the hue makes the same colour again. The star stays
    // too, because for HSV it is placed from the colour's channels and not from the hue slider.
    for (int hue : {30, 100, 254}) {
        Drag(ColorModel::HSV, 0, hue);
        EXPECT_EQ(w().selectColor, Color::RGB(128, 128, 128)) << hue;
        EXPECT_EQ(Values(ColorModel::RGB), (Triple{128, 128, 128}));
        EXPECT_EQ(Values(ColorModel::Lab), (Triple{0, 0, 128}));
    }
    ExpectStarAt(editor::MarkerPosition(ColorModel::HSV, 128, 128, 128));
}

TEST_F(LinkedSliders, ValueDragWithFullSaturationWalksTheStarAlongTheRedEdge) {
    Push(Color::RGB(255, 0, 0));
    // Black by itself holds no hue or saturation. The later steps return to pure red because the
    // source sliders keep theirs while value passes through 0.
    Drag(ColorModel::HSV, 2, 0);
    EXPECT_EQ(w().selectColor, Color(0x000000));
    for (int v : {60, 128, 200}) {
        Drag(ColorModel::HSV, 2, v);
        EXPECT_EQ(w().selectColor, Color::RGB(v, 0, 0));
        // The product is cut to a whole number: 60 gives 96 + 48 = 144, 128 gives 96 + 102 = 198
        // from 102.4, and 200 gives 96 + 160 = 256.
        ExpectStarAt({96 + int64_t(0.8 * v), 205});
    }
}

TEST_F(LinkedSliders, APushEntersThroughRGBPassingMixedColours) {
    Drag(ColorModel::CMY, 1, 100);  // another model was the source
    std::vector<Color> seen;
    for (int i = 0; i < 3; ++i) {
        platform::Slider& s = w().RGBS(i);
        // Recording after the inner handler catches the colour as that one slider left it.
        s.ValueChanged = [&, inner = s.ValueChanged] {
            inner();
            seen.push_back(w().selectColor);
        };
    }
    const Triple old = Values(ColorModel::RGB);
    // The channels are set one after another, red first, so two mixed colours appear on the way.
    // Starting from black, the magenta drag left 0, 155, 0; the push then passes 17, 155, 0 and
    // 17, 34, 0 before it ends at 17, 34, 51. All three channels must differ from the old ones, or
    // fewer than three changes would be seen.
    Push(Color(0x7F112233));
    EXPECT_EQ(w().SLChenged, 0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], Color::RGB(0x11, int(old.b), int(old.c)));
    EXPECT_EQ(seen[1], Color::RGB(0x11, 0x22, int(old.c)));
    EXPECT_EQ(seen[2], Color::RGB(0x11, 0x22, 0x33)) << "ends opaque";
    EXPECT_EQ(w().RGBRA(0).FillColor(), Color::RGB(0x11, 0x22, 0x33));
    ExpectFieldsShowSliders();
}

TEST_F(LinkedSliders, PushingWhatTheSlidersShowChangesNothing) {
    // Right after start the sliders show black: the page keeps its design texts.
    Push(Color(0x000000));
    // The L slider stands at 0, so a refresh would have replaced the design's 50. Finding it still
    // there shows that no handler ran.
    EXPECT_EQ(w().LABEF(2).Text(), "50");
    EXPECT_EQ(w().CMYEF(3).Text(), "100％");
    EXPECT_EQ(w().HSVEF(0).Text(), "0°");

    Push(kStart);
    const std::vector<Color> before = {w().BackPict->Pixel(250, 150), w().BackPict->Pixel(91, 54)};
    int changes = 0;
    for (ColorModel m : {ColorModel::RGB, ColorModel::CMY, ColorModel::HSV, ColorModel::Lab})
        for (int i = 0; i < 3; ++i) {
            platform::Slider& s = Sliders(m)(i);
            // Replaces the handler instead of wrapping it, as a single call is already a failure.
            s.ValueChanged = [&changes] { ++changes; };
        }
    // Only the alpha byte differs from what the sliders show, so none of them moves. With no
    // handler to make the colour anew from the channels, selectColor keeps the pushed alpha,
    // unlike in a push that moves sliders.
    Push(Color(0x40000000 | kStart.value));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(w().selectColor, Color(0x40000000 | kStart.value)) << "keeps its alpha";
    EXPECT_EQ(w().SLChenged, 0);
    EXPECT_EQ(w().BackPict->Pixel(250, 150), before[0]);
    EXPECT_EQ(w().BackPict->Pixel(91, 54), before[1]);
}

TEST_F(LinkedSliders, ALabPressSaysItsAxisWhenSpeechIsOn) {
    w().LABS(2).MouseDown(1, 1);
    EXPECT_EQ(w().SLChenged, 3) << "the source changes with speech off too";
    EXPECT_FALSE(Logged("speech:"));

    w().speaking = true;
    const char* names[] = {"GreenRed", "BlueYellow", "Luminance"};
    for (int i = 0; i < 3; ++i) {
        // Cleared before each press so that the 3 found afterwards comes from this press and not
        // from the one before.
        w().SLChenged = 0;
        EXPECT_FALSE(w().LABS(i).MouseDown(1, 1));
        EXPECT_EQ(w().SLChenged, 3);
        const std::string said = std::string("speech:en-us:") + names[i] + ":";
        // The log entry may arrive later, so events are pumped between looks, for at most 10000 /
        // 50 = 200 rounds. An error entry ends the wait early and skips the rest.
        for (int waited = 0; waited < 10000 && !Logged(said) && !Logged("error:speech"); waited += 50)
            testing_support::Pump(50);
        if (Logged("error:speech")) GTEST_SKIP() << "no speech synthesiser here";
        EXPECT_TRUE(Logged(said)) << names[i];
    }
}

// A real press on the slider's widget: the press names the source before the value it
// brings arrives.
TEST_F(LinkedSliders, APressOnTheWidgetNamesItsModelBeforeTheValueMoves) {
    Push(kStart);
    testing_support::Pump();
    platform::Slider& cyan = w().CMYS(0);
    QWidget* widget = cyan.Widget();
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible());
    // -1 stands for a handler that did not run; no model has that number.
    int64_t sourceAtChange = -1;
    cyan.ValueChanged = [&, inner = cyan.ValueChanged] {
        sourceAtChange = w().SLChenged;
        inner();
    };
    // Cyan stands at 255 - 10 = 245, near the right end, so a press 4 pixels from the left edge is
    // sure to ask for a lower value.
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
    ASSERT_LT(cyan.Value(), 245) << "the press moved the slider";
    EXPECT_EQ(sourceAtChange, 1);
    EXPECT_EQ(w().selectColor, Color::RGB(255 - cyan.Value(), 20, 30));
}

// A wheel turn or a key over a slider changes it without a press: that too makes its model
// the source, so the editor shows one colour in all four models.
TEST_F(LinkedSliders, AWheelOrKeyChangeMakesItsModelTheSourceAsAPressDoes) {
    // Sends one upward wheel notch, 120 in Qt's angle units, to the middle of the widget.
    // sendEvent delivers it before returning, so the slider can be read straight afterwards.
    const auto Wheel = [](QWidget* widget) {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QWheelEvent e(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &e);
    };
    // Builds a function for a given key. The key is captured by value because the inner function
    // is called after the outer one has returned.
    const auto Key = [](Qt::Key key) { return [key](QWidget* widget) { QTest::keyClick(widget, key); }; };
    const struct {
        const char* what;
        ColorModel model, sourceBefore;
        int member;
        std::function<void(QWidget*)> change;
    } cases[] = {
        {"wheel over cyan", ColorModel::CMY, ColorModel::RGB, 0, Wheel},
        {"wheel over hue", ColorModel::HSV, ColorModel::RGB, 0, Wheel},
        {"Right over L", ColorModel::Lab, ColorModel::RGB, 2, Key(Qt::Key_Right)},
        {"Page Up over value", ColorModel::HSV, ColorModel::CMY, 2, Key(Qt::Key_PageUp)},
        {"End over red", ColorModel::RGB, ColorModel::Lab, 0, Key(Qt::Key_End)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::FreshWindow();
        w().TP.SetValue(4);
        Push(kStart);
        // Push leaves RGB as the source, which would let the red case pass without a switch. The
        // table therefore names a source that differs from the model being changed.
        w().SLChenged = int64_t(c.sourceBefore);  // as a press on another model left it
        testing_support::Pump();
        platform::Slider& s = Sliders(c.model)(c.member);
        const int64_t before = s.Value();
        c.change(s.Widget());
        // Without movement no handler would run and the checks below would say nothing, so the
        // case stops here.
        ASSERT_NE(s.Value(), before) << "the change moved the slider";
        EXPECT_EQ(w().SLChenged, int64_t(c.model));
        const Color made = ColourOf(c.model, Values(c.model));
        EXPECT_EQ(w().selectColor, made);
        const editor::EditorValues all = editor::EditorValuesOf(made);
        EXPECT_EQ(Values(ColorModel::RGB), all.RGBS) << "one colour in every model";
        if (c.model != ColorModel::CMY) EXPECT_EQ(Values(ColorModel::CMY), all.CMYS);
        ExpectFieldsShowSliders();
    }
}

}  // namespace
