// The page's texts as the real font lays them out: every code and name level with its
// swatch, none over a swatch or another text, none wrapped or cut.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/Fonts_p.h"
#include "tests/catalogues/french/FrenchDriver.h"

using french_testing::PageLabels;
using french_testing::RevealedWindow;
using platform::Rect;
using shell::MainWindow;
namespace fr = french;

namespace {

// One drawn line of text of the page.
struct TextLine {
    // Used in failure messages only, for instance "JST(10)".
    std::string label;
    // Counted from 0; Describe adds 1 for the reader.
    int line;
    Rect box;
};

std::string Describe(const TextLine& t) {
    return t.label + " line " + std::to_string(t.line + 1) + " at " + std::to_string(t.box.left) + "," +
           std::to_string(t.box.top) + " " + std::to_string(t.box.width) + "x" + std::to_string(t.box.height);
}

// Edges that merely touch do not count. A box from 0 with width 10 and a box at left 10 are apart,
// because 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Takes the lines as drawn, so a text that wraps gives more entries here than it has carriage
// returns to explain.
std::vector<TextLine> TextLines(MainWindow& w) {
    std::vector<TextLine> lines;
    for (const auto& [label, name] : PageLabels(w))
        for (int i = 0; i < label->LineCount(); ++i) lines.push_back({name, i, label->LineBox(i)});
    return lines;
}

QStringList LinesOf(const platform::Label& l) { return QString::fromStdString(l.Text()).split('\r'); }

class FrenchLabelLayout : public ::testing::Test {
protected:
    void SetUp() override {
        // QFontInfo tells which font Qt really uses, which may be a substitute for the one asked
        // for. Widths from a substitute would make the checks meaningless, and a fatal failure in
        // SetUp keeps the test body from running.
        const QFontInfo used(platform::ToQFont(catalogues::kColumnFont));
        ASSERT_EQ(used.family().toStdString(), "IPAGothic") << "the layout is measured in the real font";
    }
};

TEST_F(FrenchLabelLayout, NoTextLiesOverASwatchOrAnotherText) {
    MainWindow& w = RevealedWindow();
    const std::vector<TextLine> lines = TextLines(w);
    // One code line and one name line per entry, one line per heading and one for the title. A
    // wrapped or missing line changes the sum.
    ASSERT_EQ(lines.size(), size_t(2 * fr::kEntryCount + fr::kHeadingCount + 1));
    for (const TextLine& t : lines) {
        for (int i = 0; i < fr::kEntryCount; ++i)
            EXPECT_FALSE(Overlap(t.box, w.FRA(i).Bounds())) << Describe(t) << " over FRA(" << i << ")";
    }
    // Starting b after a compares each pair once and never a line with itself.
    for (size_t a = 0; a < lines.size(); ++a)
        for (size_t b = a + 1; b < lines.size(); ++b)
            EXPECT_FALSE(Overlap(lines[a].box, lines[b].box)) << Describe(lines[a]) << " meets " << Describe(lines[b]);
}

// "ベルヴォワールのベージュ" is wider than the gap before EST(13): that one line is drawn
// condensed to the gap, every other line at its own width, on one line each.
TEST_F(FrenchLabelLayout, OnlyTheOneLongNameIsCondensedAndNothingWraps) {
    MainWindow& w = RevealedWindow();
    int condensed = 0;
    for (const auto& [label, name] : PageLabels(w)) {
        const QStringList texts = LinesOf(*label);
        // Once both counts agree, line i of the text is also line i of the drawing, which the loop
        // below relies on.
        ASSERT_EQ(label->LineCount(), int(texts.size())) << name << " wraps";
        const QFontMetrics fm(platform::ToQFont(label->Font()));
        for (int i = 0; i < int(texts.size()); ++i) {
            // The width the text would take in the label's font if nothing squeezed it.
            const int natural = fm.horizontalAdvance(texts[i]);
            const Rect box = label->LineBox(i);
            if (box.width >= natural) continue;
            ++condensed;
            EXPECT_EQ(name, "JST(10)");
            EXPECT_EQ(texts[i].toStdString(), "ベルヴォワールのベージュ");
            // At least 85 percent of the natural width: a line of 120 pixels may shrink to 102.
            EXPECT_GE(box.width, natural * 85 / 100) << "squeezed a little, still readable";
            EXPECT_LE(box.left + box.width + 2, w.EST(13).Left()) << "clear of the codes beside it";
        }
    }
    // Also fails at 0, when the loop has skipped every line and its checks on the long name have
    // not run.
    EXPECT_EQ(condensed, 1);
}

// The dark pixels of a text line within its box: their top and bottom rows and rightmost column.
struct Ink {
    // -1 means that no dark pixel was found.
    int top = -1, bottom = -1, right = -1;
};

// Searches slightly beyond the box, so strokes that stick out are counted, and clamps to the image
// so that no pixel outside it is read. Rows are visited from the top down: the first dark one
// fixes top, and the last one seen stays in bottom.
Ink InkIn(const QImage& image, const Rect& box) {
    Ink ink;
    for (int y = std::max(box.top - 2, 0); y < std::min(box.top + box.height + 2, image.height()); ++y)
        for (int x = std::max(box.left - 2, 0); x < std::min(box.left + box.width + 3, image.width()); ++x) {
            if (qGray(image.pixel(x, y)) >= 140) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            ink.right = std::max(ink.right, x);
        }
    return ink;
}

TEST_F(FrenchLabelLayout, EveryCodeAndNameStandsLevelWithItsSwatchAndDrawsWhole) {
    MainWindow& w = RevealedWindow();
    // Grabbed once and shared by all entries; the boxes from LineBox are used directly as pixel
    // positions in it.
    const QImage image = w.Surface()->grab().toImage();
    for (const fr::Run& r : fr::kRuns) {
        const platform::Label* columns[] = {&w.EST(r.code.index), &w.JST(r.name.index)};
        for (int n = 0; n < r.count; ++n) {
            const Rect& swatch = w.FRA(r.first + n).Bounds();
            // The centre between the first and last pixel row. A swatch 12 high at top 100 covers
            // rows 100 to 111, so its middle is 105.5.
            const double middle = swatch.top + (swatch.height - 1) / 2.0;
            for (const platform::Label* column : columns) {
                const Rect box = column->LineBox(n);
                const Ink ink = InkIn(image, box);
                SCOPED_TRACE(std::string(column == columns[0] ? "code" : "name") + " of entry " +
                             std::to_string(r.first + n));
                // Fatal, because the values of -1 would make the two checks below meaningless.
                ASSERT_GE(ink.top, 0) << "nothing drawn";
                // Compares the centre of the ink, not of the box, and allows 4 pixels since
                // letters differ in height. Ink from row 101 to 109 is centred on 105, half a
                // pixel off a middle of 105.5.
                EXPECT_LE(std::abs((ink.top + ink.bottom) / 2.0 - middle), 4.0);
                // A text cut short would end well before its box. With left 50 and width 40 the
                // ink has to reach column 86.
                EXPECT_GE(ink.right, box.left + box.width - 4) << "drawn to its end";
            }
        }
    }
}

}  // namespace
