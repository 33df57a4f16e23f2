#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "platform/html/PictureBudget.h"

using platform::html::PictureBudget;

namespace {

// A black PNG of the size, in one bit a pixel: millions of pixels in a few kilobytes.
QByteArray Png(int width, int height) {
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The same with its end cut off: its header says its size, and its decode fails at the end,
// once all it holds has been decoded.
QByteArray BrokenPng(int width, int height) {
    const QByteArray png = Png(width, height);
    return png.left(png.size() - 12);
}

}  // namespace

// A decode takes what the picture's header says it holds before it knows whether it succeeds:
// a picture whose data fails at its end is charged all the same, and one that decodes to
// more than is left is charged what is left, so that no page decodes the same pixels over
// and over.
TEST(PictureBudgetTest, ADecodeIsChargedWhetherOrNotItSucceeds) {
    const struct {
        const char* what;
        QByteArray first;
        bool shown;  // the first is kept
    } cases[] = {
        {"a picture whose data fails at its end", BrokenPng(4000, 4000), false},
        {"a picture that decodes", Png(4000, 4000), true},
    };
    for (const auto& c : cases) {
        PictureBudget budget;
        const PictureBudget::Decoded first = budget.Decode(c.first);
        EXPECT_EQ(!first.image.isNull(), c.shown) << c.what;
        EXPECT_FALSE(first.over) << c.what;
        // 16 million pixels of the 16.8 million are spent: the next is refused before its decode.
        const PictureBudget::Decoded next = budget.Decode(Png(1000, 1000));
        EXPECT_TRUE(next.image.isNull()) << c.what;
        EXPECT_TRUE(next.over) << c.what;
    }
}

TEST(PictureBudgetTest, PicturesWithinTheBudgetAllShowAndANewPageStartsAfresh) {
    PictureBudget budget;
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(budget.Decode(Png(1000, 1000)).image.isNull()) << i;
    EXPECT_TRUE(budget.Decode(Png(1000, 1000)).over);
    budget.Clear();
    EXPECT_FALSE(budget.Decode(BrokenPng(4000, 4000)).over);
    EXPECT_FALSE(budget.Decode(Png(500, 500)).image.isNull()) << "what is left after a failed decode";
}
