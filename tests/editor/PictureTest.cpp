/*
 * Checks the picture of the colour cube pixel by pixel: its fill, edges, corner dots, star and
 * mask. MakePicture draws selectColor as the fill and a black star at the given point, always into
 * the one picture held by BackPict, and gives the apply swatch the same colour. Some tests reach
 * it through a push, which also moves the sliders; others set selectColor and call it directly to
 * choose the star's place freely. Comparing whole snapshots shows what the star covers and whether
 * a redraw leaves traces.
 */
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "shell/Resources.h"
#include "tests/editor/EditorPageTest.h"

using editor::ColorModel;
using platform::Color;

namespace {

using ColorSpacePicture = editor_test::EditorPageTest;

// The top byte of a colour counts transparency, not opacity: FF there means fully transparent,
// while Color(0x000000) is opaque black. Alpha() turns this round and gives 255 for opaque.
constexpr Color kTransparent(0xFF000000u);

// Pixels are stored row by row, so index i belongs to x = i % width and y = i / width.
std::vector<Color> Snapshot(const platform::Picture& p) {
    std::vector<Color> out;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) out.push_back(p.Pixel(x, y));
    return out;
}

TEST_F(ColorSpacePicture, OpensAsAMaskedPictureOfTheStartsBlack) {
    ASSERT_TRUE(w().BackPict);
    const platform::Picture& pic = *w().BackPict;
    EXPECT_EQ(pic.Width(), 350);
    EXPECT_EQ(pic.Height(), 300);
    EXPECT_EQ(w().BackPict->GetGraphics().PenWidth(), 5);
    ASSERT_NE(resources::Mask(), nullptr);
    EXPECT_TRUE(pic.HasMask());
    EXPECT_EQ(w().ColorCV.Backdrop(), w().BackPict);
    EXPECT_EQ(pic.Pixel(250, 150), Color(0x000000)) << "drawn while selectColor was black";
    EXPECT_EQ(w().RGBRA(1).FillColor(), Color(0x000000));
    EXPECT_EQ(w().RGBRA(0).FillColor(), Color(0xFFFFFF));
}

TEST_F(ColorSpacePicture, EdgesDotsAndFillStandWhereTheCubeIs) {
    // The fill differs from the colours of all the edges and dots below, so a spot that missed its
    // line would show the fill and fail.
    Push(Color::RGB(90, 120, 150));
    struct Spot {
        const char* what;
        int x, y;
        Color colour;
    };
    const Spot spots[] = {
        {"fill", 250, 150, Color::RGB(90, 120, 150)},
        {"black corner's dot", 102, 201, Color(0x000000)},
        {"black to red", 150, 200, Color(0xFF0000)},
        {"near the red corner", 296, 200, Color(0xFF0000)},
        {"black to green", 100, 100, Color(0x00FF00)},
        {"near the green corner", 100, 6, Color(0x00FF00)},
        {"black to blue", 50, 225, Color(0x000096)},
        {"near the blue corner", 8, 246, Color(0x000096)},
        {"grey diagonal", 150, 125, Color(0xC8C8C8)},
        {"white corner's dot", 202, 50, Color(0xF0F0F0)},
        {"white to yellow", 250, 25, Color(0xFFFF00)},
        {"near the yellow corner", 292, 4, Color(0xFFFF00)},
        {"white to magenta", 200, 150, Color(0xFF00FF)},
        {"near the magenta corner", 200, 244, Color(0xFF00FF)},
        {"cyan to white", 100, 50, Color(0x00FFFF)},
        {"near the cyan corner", 8, 50, Color(0x00FFFF)},
        {"outside the mask, top left", 0, 0, kTransparent},
        {"outside the mask, top right", 349, 0, kTransparent},
        {"outside the mask, bottom right", 349, 299, kTransparent},
        {"outside the mask, bottom left", 0, 299, kTransparent},
        {"outside the mask, right of the cube", 320, 100, kTransparent},
    };
    for (const Spot& s : spots)
        EXPECT_EQ(w().BackPict->Pixel(s.x, s.y).value, s.colour.value) << s.what;
}

TEST_F(ColorSpacePicture, TheStarLiesAboveTheBlackCornersEdgesAndBelowTheWhiteCorners) {
    // The grey fill matches none of the colours listed in the cases, so a pixel's colour tells
    // which part of the cube it belongs to.
    w().selectColor = Color(0x808080);
    struct Case {
        int x, y;               // the star
        std::vector<Color> over;  // what the star paints over
        std::vector<Color> under; // what paints over the star
    };
    const Case cases[] = {
        {190, 206, {Color(0xFF0000)}, {}},
        {94, 120, {Color(0x00FF00)}, {}},
        {196, 56, {}, {Color(0x00FFFF), Color(0xF0F0F0), Color(0xFF00FF)}},
        {246, 32, {}, {Color(0xFFFF00)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // A star this far out leaves no mark, which gives the same picture without a star to
        // compare with.
        w().MakePicture(-100000, -100000);
        const auto without = Snapshot(*w().BackPict);
        w().MakePicture(c.x, c.y);
        const auto with = Snapshot(*w().BackPict);
        int covered = 0, changed = 0;
        for (size_t i = 0; i < with.size(); ++i) {
            if (with[i] == without[i]) continue;
            ++changed;
            // Counts pixels where the star replaced an edge that lies below it. For what lies
            // above, the check is reversed: red and blue together may shift by at most 48, which
            // lets rims blend but catches a star drawn on top.
            for (Color o : c.over) covered += without[i] == o;
            // Only the anti-aliased rims of what lies above let a little of the star through.
            for (Color u : c.under)
                if (without[i] == u)
                    EXPECT_LE(std::abs(with[i].Red() - u.Red()) + std::abs(with[i].Blue() - u.Blue()), 48)
                        << "painted over at " << i % 350 << "," << i / 350;
        }
        // Guards against a star that was not drawn at all, which would satisfy the checks on what
        // lies above it.
        EXPECT_GT(changed, 10);
        if (!c.over.empty()) EXPECT_GT(covered, 0);
    }
}

TEST_F(ColorSpacePicture, TheStarIsBlackWhateverTheFill) {
    for (Color fill : {Color(0xFFFFFF), Color(0x20C040)}) {
        w().selectColor = fill;
        w().MakePicture(250, 150);
        bool black = false;
        // Looks through 12 by 13 pixels to the upper right of the star's point for one that is
        // fully black, as its edges may be blended with the fill.
        for (int y = 138; y <= 150; ++y)
            for (int x = 250; x < 262; ++x) black = black || w().BackPict->Pixel(x, y) == Color(0x000000);
        EXPECT_TRUE(black) << fill.value;
        ExpectStarAt({250, 150});
    }
}

TEST_F(ColorSpacePicture, RedrawsInPlaceAndTheSameCallGivesTheSamePicture) {
    const platform::Picture* first = w().BackPict.get();
    w().selectColor = Color(0x336699);
    w().MakePicture(120, 140);
    const auto before = Snapshot(*w().BackPict);
    // A push in between fills the picture with another colour and moves the star. Anything left
    // over from it would make the second snapshot differ from the first.
    Push(Color(0xFFEE00));
    w().selectColor = Color(0x336699);
    w().MakePicture(120, 140);
    EXPECT_EQ(w().BackPict.get(), first) << "one picture for the whole run";
    EXPECT_TRUE(Snapshot(*w().BackPict) == before);
    EXPECT_EQ(w().RGBRA(1).FillColor(), Color(0x336699));
}

TEST_F(ColorSpacePicture, AStarOutsideThePictureIsCutOff) {
    w().selectColor = Color(0x0000FF);
    w().MakePicture(-6, 258);  // where pure blue puts it
    // The extreme values make sure that adding the star's own offsets to such a point does no
    // harm; the fill must still be right afterwards.
    for (int64_t far : {int64_t(100000), std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()})
        w().MakePicture(far, far);
    EXPECT_EQ(w().BackPict->Pixel(250, 150), Color(0x0000FF));
}

TEST_F(ColorSpacePicture, OnlyTheMasksOpenAreaShowsTheFill) {
    Push(Color(0xFF8000));
    const platform::Picture& mask = *resources::Mask();
    int open = 0, shut = 0;
    // Steps of 7 sample 43 rows of 50 points, enough to meet both areas without reading the whole
    // picture.
    for (int y = 0; y < 300; y += 7)
        for (int x = 0; x < 350; x += 7) {
            // The red level of the mask gives the opacity: 255 shows the picture and 0 hides it.
            // Levels between them lie on the blended rim and are left out. By the code, open
            // counts the hidden points and shut the visible ones.
            const int level = mask.Pixel(x, y).Red();
            const Color c = w().BackPict->Pixel(x, y);
            if (level == 255) {
                ++shut;
                EXPECT_EQ(c.Alpha(), 255) << x << "," << y;
            } else if (level == 0) {
                ++open;
                EXPECT_EQ(c.Alpha(), 0) << x << "," << y;
            }
        }
    // Both areas must have been sampled, or the loop could pass without checking one of them.
    EXPECT_GT(open, 100);
    EXPECT_GT(shut, 100);
}

}  // namespace
