/*
 * Draws into pictures and reads single pixels back, passes images through the clipboard, and sends
 * colours and JSON objects through their text forms and back. Pixels are compared as Color values
 * whose alpha counts transparency: 0 is opaque and 255 is clear, so a plain 0x123456 is an opaque
 * colour. The clipboard is the one thing here that outlives a test.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/Json.h"
#include "platform/Picture.h"
#include "platform/System.h"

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
    // The graphics are fetched anew on purpose: the pen width set through the earlier reference
    // must still be there, so callers may call GetGraphics for each step without losing their
    // settings.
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
    // The mask is applied before anything is drawn, so it has to act on later drawing and not just
    // on the pixels present now.
    p.ApplyMask(mask);
    // The second colour shows that the mask neither wears off nor adds up. Without it the grey
    // pixel would turn opaque on a refill; if each fill were merely blended at half strength, its
    // alpha would drop from 128 to about 64.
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
    // The target area starts at (0, 0) and the source area at (4, 4), so target (0, 0) takes
    // source (4, 4), just outside the blue square, and target (1, 1) takes source (5, 5), its
    // first pixel. An offset wrong by one fails one of the two checks.
    dst.GetGraphics().DrawPicture(src, 0, 0, 4, 4, 4, 4, 4, 4);
    EXPECT_EQ(dst.Pixel(0, 0).Alpha(), 255);
    EXPECT_EQ(dst.Pixel(1, 1), Color(0x0000FF));
}

// The clipboard's picture is taken over in place where it can be: whatever its format,
// its pixels read back as they were.
TEST(ClipboardTest, APictureOfEachFormatReadsBackItsPixels) {
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32,
                                  QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888,
                                  QImage::Format_Indexed8}) {
        SCOPED_TRACE(format);
        QImage shot(6, 2, QImage::Format_ARGB32);
        shot.fill(QColor(0x12, 0x34, 0x56));
        // The odd pixel is the last of the second row, so a wrong row length shows. In RGB888 six
        // pixels take 18 bytes, but QImage pads each row to a multiple of four, so the second row
        // starts at byte 20.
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
    // Setting text replaces the image, which also leaves no picture on the clipboard for a later
    // test.
    Clipboard::SetText("");
    EXPECT_FALSE(Clipboard::GetPicture()) << "text is no picture";
}

TEST(ColorTextTest, WritesAndReadsTheSameColour) {
    // The values cover zero, leading zeros that must not be lost, and an alpha that is not 0.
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
    EXPECT_THROW(JSONObject::Parse("[]"), JSONException);
    // The exception is caught by hand because its text is checked as well; FAIL catches the case
    // where nothing is thrown.
    try {
        JSONObject::Parse("{}").StringValue("MColor3");
        FAIL();
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Key: MColor3");
    }
    // A number is not turned into a string; asking for it as one is an error.
    EXPECT_THROW(JSONObject::Parse("{\"a\":1}").StringValue("a"), JSONException);
}

TEST(JsonTest, MembersAreWrittenInTheOrderTheyWereAddedWithTheirTextsEscaped) {
    JSONObject o;
    o.SetString("MColor1", "a");
    o.SetString("MColor10", "b");
    o.SetString("MColor0", "say \"hi\" \\ 色");
    // The order wanted is neither alphabetical nor that of the last change, so a sorted map or a
    // remove and add would both fail.
    o.SetString("MColor1", "c");  // keeps its place
    EXPECT_EQ(o.ToString(), R"({"MColor1":"c","MColor10":"b","MColor0":"say \"hi\" \\ 色"})");
    EXPECT_EQ(JSONObject::Parse(o.ToString()).StringValue("MColor0"), "say \"hi\" \\ 色");
    EXPECT_EQ(JSONObject().ToString(), "{}");
}
