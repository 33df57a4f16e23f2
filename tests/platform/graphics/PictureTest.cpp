/*
 * Exercises pictures, the clipboard, colour texts and JSON objects through their public calls. A
 * picture records its drawing steps and carries them out when its pixels are first asked for, so
 * several tests compare that path with drawing at once, and the order of looking and drawing in
 * them matters. In the colours an alpha of 255 means clear and 0 opaque, which is why a plain
 * 0xRRGGBB value is opaque.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include "platform/desktop/System.h"
#include "platform/files/Json.h"
#include "platform/graphics/Picture.h"

using namespace platform;

TEST(PictureTest, DrawingKeepsItsStateAndPixelsReadBack) {
    Picture p(20, 10);
    EXPECT_EQ(p.Pixel(0, 0).Alpha(), 255) << "a new picture is clear";
    auto& g = p.GetGraphics();
    g.SetDrawingColor(Color(0x123456));
    g.FillRect(0, 0, 20, 10);
    EXPECT_EQ(p.Pixel(19, 9), Color(0x123456));
    EXPECT_EQ(g.DrawingColor(), Color(0x123456));
    g.SetPenWidth(5);
    // Asked for anew, the graphics still has the pen width set before: the state belongs to the
    // picture, not to one call of GetGraphics.
    EXPECT_EQ(p.GetGraphics().PenWidth(), 5);
    EXPECT_EQ(p.Pixel(-1, 0).Alpha(), 255) << "outside reads as clear";
    p.SetPixel(3, 3, Color(0xFF0000));
    EXPECT_EQ(p.Pixel(3, 3), Color(0xFF0000));
}

TEST(PictureTest, AMaskStaysThroughRedrawsBlackOpaqueWhiteClear) {
    Picture mask(4, 1, false);
    mask.SetPixel(0, 0, Color(0x000000));
    mask.SetPixel(1, 0, Color(0xFFFFFF));
    mask.SetPixel(2, 0, Color(0x808080));
    mask.SetPixel(3, 0, Color(0x000000));
    Picture p(4, 1);
    p.ApplyMask(mask);
    // ApplyMask ran once, before any drawing. The second colour shows that the mask still holds,
    // and the grey pixel must come out near 128 again; the tolerance of 2 leaves room for
    // rounding.
    for (Color c : {Color(0xFF0000), Color(0x00FF00)}) {
        p.GetGraphics().SetDrawingColor(c);
        p.GetGraphics().FillRect(0, 0, 4, 1);
        EXPECT_EQ(p.Pixel(0, 0), c);
        EXPECT_EQ(p.Pixel(1, 0).Alpha(), 255);
        EXPECT_NEAR(p.Pixel(2, 0).Alpha(), 128, 2);
        EXPECT_EQ(p.Pixel(3, 0), c);
    }
}

TEST(PictureTest, DrawPictureCopiesAnAreaOneToOne) {
    Picture src(10, 10);
    src.GetGraphics().SetDrawingColor(Color(0x0000FF));
    src.GetGraphics().FillRect(5, 5, 5, 5);
    Picture dst(4, 4);
    // The target area comes first, then the source area starting at (4, 4). So (0, 0) shows the
    // source's (4, 4), just outside the blue square, and (1, 1) shows (5, 5), its first pixel.
    dst.GetGraphics().DrawPicture(src, 0, 0, 4, 4, 4, 4, 4, 4);
    EXPECT_EQ(dst.Pixel(0, 0).Alpha(), 255);
    EXPECT_EQ(dst.Pixel(1, 1), Color(0x0000FF));
}

// A picture draws when first looked at; what it then shows must be what drawing at once
// gives, step for step, whatever the steps were.
TEST(PictureTest, DrawingLaterGivesThePixelsOfDrawingAtOnce) {
    Picture source(6, 6);
    source.GetGraphics().SetDrawingColor(Color(0x00AA00));
    source.GetGraphics().FillOval(0, 0, 6, 6);
    struct Case {
        const char* name;
        std::function<void(Graphics&)> draw;
    };
    const Case cases[] = {
        {"frame over a fill", [](Graphics& g) {
             g.SetDrawingColor(Color(0x336699));
             g.FillRect(2, 2, 30, 10);
             g.SetPenWidth(3);
             g.SetDrawingColor(Color(0xCCCCCC));
             g.DrawRect(0, 0, 40, 20);
         }},
        {"lines, an oval, a cleared hole", [](Graphics& g) {
             // The cleared square lies within the oval, so clearing has to take away what earlier
             // steps drew and cannot be skipped as a step without colour.
             g.SetPenWidth(5);
             g.SetDrawingColor(Color(0xFF0000));
             g.DrawLine(0, 19, 39, 0);
             g.SetDrawingColor(Color(0x0000FF));
             g.FillOval(10, 2, 15, 15);
             g.ClearRect(12, 5, 4, 4);
         }},
        {"text and a picture", [&source](Graphics& g) {
             g.SetTextFont("IPAPGothic", 12);
             g.DrawString("Ab★", 2, 15);
             g.DrawPicture(source, 30, 10);
             g.DrawPicture(source, 20, 0, 12, 12, 0, 0, 6, 6);
         }},
        {"a fill over everything forgets what was under it", [](Graphics& g) {
             // The fill covers the whole 40 by 20 picture with an opaque colour, so the line
             // before it may be dropped, but the small square after it may not.
             g.SetDrawingColor(Color(0x123456));
             g.DrawLine(0, 0, 39, 19);
             g.FillRect(0, 0, 40, 20);
             g.SetDrawingColor(Color(0xFEDCBA));
             g.FillRect(5, 5, 5, 5);
         }},
        {"more steps than are kept", [](Graphics& g) {
             for (int i = 0; i < 600; ++i) {
                 // The product wraps modulo 2^32 and the mask keeps its low 24 bits, so the
                 // colours are opaque. The factor is odd, so the 600 colours all differ and a lost
                 // or reordered step can show.
                 g.SetDrawingColor(Color(uint32_t(i * 2654435761u) & 0xFFFFFFu));
                 g.DrawLine(i % 40, 0, 39 - i % 40, 19);
             }
         }},
    };
    for (const Case& c : cases) {
        Picture now(40, 20), later(40, 20);
        now.Pixel(0, 0);  // looked at before drawing: every step draws at once
        c.draw(now.GetGraphics());
        c.draw(later.GetGraphics());
        // Image() is the first look at `later`, so its steps are carried out here, while those of
        // `now` were drawn as they came.
        EXPECT_TRUE(now.Image() == later.Image()) << c.name;
    }
    // Drawn into after it was taken, the source does not change what was taken.
    Picture later(40, 20);
    later.GetGraphics().DrawPicture(source, 0, 0);
    source.GetGraphics().SetDrawingColor(Color(0xFF00FF));
    source.GetGraphics().FillRect(0, 0, 6, 6);
    // This is the first look at `later`, after the source was filled with 0xFF00FF. The old green
    // shows that the recorded step holds the source's pixels as they were when it was drawn.
    EXPECT_EQ(later.Pixel(3, 3), Color(0x00AA00));
}

// The window paints a picture that only holds opaque rectangles straight from them.
TEST(PictureTest, RectanglesPaintedStraightMatchTheDrawnPicture) {
    Picture frame(50, 40);
    auto& g = frame.GetGraphics();
    g.SetDrawingColor(Color(0xCCCCCC));
    g.SetPenWidth(3);
    g.DrawRect(0, 0, 50, 40);
    g.SetDrawingColor(Color(0x204060));
    g.FillRect(10, 10, 5, 5);
    // Both start as one shared image; the first fill separates them. The grey differs from the two
    // colours drawn, so a spot painted where the frame is clear would show.
    QImage straight(50, 40, QImage::Format_ARGB32_Premultiplied), drawn = straight;
    straight.fill(QColor(0xE6, 0xE6, 0xE6));
    drawn.fill(QColor(0xE6, 0xE6, 0xE6));
    {
        QPainter p(&straight);
        // This has to come before frame.Image() below: asking for the image draws the picture,
        // after which PaintRects declines, as the last check expects.
        ASSERT_TRUE(frame.PaintRects(p, QPoint(0, 0), QRect(0, 0, 50, 40)));
    }
    {
        QPainter p(&drawn);
        p.drawImage(0, 0, frame.Image());
    }
    // The braces above end each painter first, so that the images are complete and `straight` is
    // free for another painter.
    EXPECT_TRUE(straight == drawn);
    QPainter p(&straight);
    EXPECT_FALSE(frame.PaintRects(p, QPoint(0, 0), QRect(0, 0, 50, 40))) << "once drawn, the image shows";
}

// A picture file is read when first shown; its size is known at once, and a file that is
// no picture gives none.
TEST(PictureTest, OpeningReadsTheSizeAndLaterThePixels) {
    const std::string dir = testing::TempDir();
    QImage img(7, 5, QImage::Format_ARGB32);
    img.fill(QColor(10, 20, 30));
    ASSERT_TRUE(img.save(QString::fromStdString(dir + "/pic.png")));
    {
        // The block closes the file, so its text is on disk before Open reads it.
        QFile f(QString::fromStdString(dir + "/notapicture"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just text\n");
    }
    auto pic = Picture::Open(dir + "/pic.png");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->Width(), 7);
    EXPECT_EQ(pic->Height(), 5);
    // 10, 20 and 30 in hex, read from the last pixel of the file.
    EXPECT_EQ(pic->Pixel(6, 4), Color(0x0A141E));
    EXPECT_EQ(Picture::Open(dir + "/notapicture"), nullptr);
    EXPECT_EQ(Picture::Open(dir + "/missing.png"), nullptr);

    // A mask read from a file applies when the picture is shown.
    QImage grey(7, 5, QImage::Format_RGB32);
    grey.fill(Qt::white);
    grey.setPixel(0, 0, qRgb(0, 0, 0));
    // The name has no extension to tell the format, so it is given here, and Open has to recognise
    // the file by its contents.
    ASSERT_TRUE(grey.save(QString::fromStdString(dir + "/Mask"), "PNG"));
    auto mask = Picture::Open(dir + "/Mask");
    ASSERT_NE(mask, nullptr);
    // White clears and black leaves opaque, so of the fill below just the pixel at (0, 0) remains
    // visible.
    Picture masked(7, 5);
    masked.ApplyMask(*mask);
    EXPECT_TRUE(masked.HasMask());
    masked.GetGraphics().SetDrawingColor(Color(0x112233));
    masked.GetGraphics().FillRect(0, 0, 7, 5);
    EXPECT_EQ(masked.Pixel(0, 0), Color(0x112233));
    EXPECT_EQ(masked.Pixel(1, 0).Alpha(), 255);
}

// The clipboard's picture is taken over in place where it can be: whatever its format,
// its pixels read back as they were.
TEST(ClipboardTest, APictureOfEachFormatReadsBackItsPixels) {
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32,
                                  QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888,
                                  QImage::Format_Indexed8}) {
        SCOPED_TRACE(format);
        // The odd pixel is the last of the second row, so a wrong row length shows: six RGB888
        // pixels take 18 bytes, but QImage pads the row to 20. The three channels differ in both
        // colours, which reveals swapped ones.
        QImage shot(6, 2, QImage::Format_ARGB32);
        shot.fill(QColor(0x12, 0x34, 0x56));
        shot.setPixelColor(5, 1, QColor(0xFE, 0x80, 0x01));
        // An indexed picture keeps the two colours exactly only with them as its table.
        const QList<QRgb> table{qRgb(0x12, 0x34, 0x56), qRgb(0xFE, 0x80, 0x01)};
        QGuiApplication::clipboard()->setImage(format == QImage::Format_Indexed8
                                                   ? shot.convertToFormat(format, table)
                                                   : shot.convertToFormat(format));
        const PicturePtr p = Clipboard::GetPicture();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Width(), 6);
        EXPECT_EQ(p->Pixel(0, 0), Color(0x123456));
        EXPECT_EQ(p->Pixel(5, 1), Color(0xFE8001));
    }
    Clipboard::SetText("");
    EXPECT_FALSE(Clipboard::GetPicture()) << "text is no picture";
}

// A screen capture from another program comes as PNG bytes only: they are read as PNG, and
// bytes that are no picture give none.
TEST(ClipboardTest, PngBytesAreReadAndBrokenOnesGiveNoPicture) {
    QImage shot(5, 3, QImage::Format_RGB32);
    shot.fill(QColor(0x0A, 0x0B, 0x0C));
    shot.setPixelColor(4, 2, QColor(0xFF, 0xEE, 0xDD));
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(shot.save(&out, "PNG"));
    // Forty bytes hold the PNG signature (8), the whole header chunk (25) and seven bytes of the
    // next. The size can still be read from them but no pixels, so a picture must not be given on
    // the strength of the header.
    const struct {
        const char* what;
        QByteArray bytes;
        bool picture;
    } cases[] = {{"a PNG", png, true}, {"the PNG cut short", png.left(40), false},
                 {"no PNG at all", QByteArray("not a picture"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The clipboard takes ownership in setMimeData, so the test does not delete it.
        auto* mime = new QMimeData;
        mime->setData("image/png", c.bytes);
        QGuiApplication::clipboard()->setMimeData(mime);
        const PicturePtr p = Clipboard::GetPicture();
        ASSERT_EQ(bool(p), c.picture);
        if (!p) continue;
        EXPECT_EQ(p->Width(), 5);
        EXPECT_EQ(p->Pixel(0, 0), Color(0x0A0B0C));
        EXPECT_EQ(p->Pixel(4, 2), Color(0xFFEEDD));
    }
    // Leaves text on the clipboard, so that no picture from here reaches a later test.
    Clipboard::SetText("");
}

TEST(ColorTextTest, WritesAndReadsTheSameColour) {
    // The last colour has a top byte other than zero, so the text has to carry the alpha as well.
    for (Color c : {Color(0), Color(0xFFFFFF), Color(0x05A0FF), Color(0x7F123456)}) {
        Color back;
        ASSERT_TRUE(ColorFromText(ColorToText(c), back));
        EXPECT_EQ(back, c);
    }
}

TEST(JsonTest, CompactObjectOfStringsAndItsErrors) {
    JSONObject o;
    o.SetString("MColor1", "&h00FFFFFF");
    o.SetString("MColor0", "x y");
    const std::string text = o.ToString();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(JSONObject::Parse(text).StringValue("MColor0"), "x y");
    EXPECT_THROW(JSONObject::Parse("{"), JSONException);
    // An array is valid JSON, but the outermost value has to be an object.
    EXPECT_THROW(JSONObject::Parse("[]"), JSONException);
    try {
        JSONObject::Parse("{}").StringValue("MColor3");
        // Reached when nothing was thrown. Without it a missing key that quietly gave some text
        // would pass.
        FAIL();
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Key: MColor3");
    }
    // A number is not turned into text: a member of another type is an error too.
    EXPECT_THROW(JSONObject::Parse("{\"a\":1}").StringValue("a"), JSONException);
}

TEST(JsonTest, MembersAreWrittenInTheOrderTheyWereAddedWithTheirTextsEscaped) {
    // Sorted keys would come out as MColor0, MColor1, MColor10, so the order added here tells
    // insertion order from sorting.
    JSONObject o;
    o.SetString("MColor1", "a");
    o.SetString("MColor10", "b");
    o.SetString("MColor0", "say \"hi\" \\ 色");
    o.SetString("MColor1", "c");  // keeps its place
    EXPECT_EQ(o.ToString(), R"({"MColor1":"c","MColor10":"b","MColor0":"say \"hi\" \\ 色"})");
    EXPECT_EQ(JSONObject::Parse(o.ToString()).StringValue("MColor0"), "say \"hi\" \\ 色");
    EXPECT_EQ(JSONObject().ToString(), "{}");
}
