// Where a label's lines stand: at their pitch or at given tops, each at its own width or
// condensed to a fit.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/graphics/Fonts_p.h"
#include "platform/window/Label.h"

using namespace platform;

namespace {

void MakeColumn(Label& l, const char* text) {
    l.SetBounds({10, 20, 130, 200});
    l.SetFont({"Osaka−等幅", 10});
    l.SetMultiline(true);
    l.SetLinePitch(14);
    l.SetText(text);
}

TEST(LabelLinesTest, LinesFollowTheirTopsAndThenThePitch) {
    Label l;
    MakeColumn(l, "A\rB\rC\rD");
    const int first = l.LineBox(0).top;
    EXPECT_EQ(l.LineBox(1).top - first, 14);
    // Three tops for four lines, counted from the first line's place: the fourth goes on from the
    // last top by the pitch, 27 + 14 = 42.
    l.SetLineTops({0, 12, 27});
    EXPECT_EQ(l.LineBox(0).top, first);
    EXPECT_EQ(l.LineBox(1).top - first, 12);
    EXPECT_EQ(l.LineBox(2).top - first, 27);
    EXPECT_EQ(l.LineBox(3).top - first, 42) << "past the tops: the pitch";
    EXPECT_EQ(l.LineCount(), 4);
}

TEST(LabelLinesTest, OnlyALineWiderThanTheFitIsCondensed) {
    Label l;
    MakeColumn(l, "ベルヴォワールのベージュ\r蜂蜜");
    // Measured with the label's own font, so the widths can be compared exactly; the assert below
    // makes sure the first line really exceeds the fit.
    const QFontMetrics fm(ToQFont(l.Font()));
    const int wide = fm.horizontalAdvance(QStringLiteral("ベルヴォワールのベージュ"));
    const int narrow = fm.horizontalAdvance(QStringLiteral("蜂蜜"));
    ASSERT_GT(wide, 100);
    EXPECT_EQ(l.LineBox(0).width, wide) << "no fit: as wide as it is";
    l.SetLineFit(100);
    EXPECT_LE(l.LineBox(0).width, 100);
    // The lower bound keeps the condensing close to the fit, so that a line squeezed far below 100
    // fails too.
    EXPECT_GE(l.LineBox(0).width, 95);
    EXPECT_EQ(l.LineBox(0).left, 10);
    EXPECT_EQ(l.LineBox(1).width, narrow);
    EXPECT_EQ(l.LineCount(), 2) << "condensed, not wrapped";
}

}  // namespace
