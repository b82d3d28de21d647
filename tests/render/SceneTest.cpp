// Scene geometry, the positions of the bobs and the pixels of the scene.
#include "render/Scene.h"
#include "tests/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace {

using rendertest::MainWindowGeometry;
using rendertest::PaintBox1;
using rendertest::Radians;

TEST(SceneGeometry, HalvesThePaintBoxAndKeepsSixtyPixelsAboveAStretchedPendulum) {
    struct Case {
        int Width, Height;
        int PivotX, PivotY;
        double PixelScale;
    };
    const Case cases[] = {
        {642, 693, 321, 346, 143.0},
        {641, 694, 320, 347, 143.5},
        {643, 695, 321, 347, 143.5},
    };
    for (const Case& c : cases) {
        render::SceneGeometry geometry = render::PivotFromPaintBox(c.Width, c.Height);
        render::SetPixelScale(geometry);
        EXPECT_EQ(geometry.PivotX, c.PivotX);
        EXPECT_EQ(geometry.PivotY, c.PivotY);
        EXPECT_EQ(geometry.PixelScale, c.PixelScale);
    }
}

struct BobCase {
    std::string Name;
    long double Theta1, Theta2;
    int Height; // of the drawing area, 642 wide
    render::BobPixels Expected;
};

TEST(ComputeBobPixels, PlacesBothBobsAsTheMainWindowShowsThem) {
    // Arm terms of 1.4 pixels: the lower bob is rounded from their unrounded
    // sum, 2.8, not from 1 + 1.4.
    const long double slight = std::asin(1.4L / 143.0L);
    const BobCase cases[] = {
        {"hanging down", 0.0L, 0.0L, 693, {321, 489, 321, 632}},
        {"start values 45 and 135 degrees", Radians(45), Radians(135), 693, {422, 447, 523, 346}},
        {"pointing straight up", M_PI, M_PI, 693, {321, 203, 321, 60}},
        {"lower bob from unrounded terms", slight, slight, 693, {322, 489, 324, 632}},
        // 347 + 143.5 = 490.5 goes down to the even row, 349 + 144.5 up to it.
        {"half a pixel to even, down", 0.0L, 0.0L, 694, {321, 490, 321, 634}},
        {"half a pixel to even, up", 0.0L, 0.0L, 698, {321, 494, 321, 638}},
        {"half a pixel sideways", M_PI / 2, -M_PI / 2, 694, {464, 347, 321, 347}},
    };
    for (const BobCase& c : cases) {
        SCOPED_TRACE(c.Name);
        render::SceneGeometry geometry = render::PivotFromPaintBox(642, c.Height);
        render::SetPixelScale(geometry);
        const render::BobPixels bobs = render::ComputeBobPixels(c.Theta1, c.Theta2, geometry);
        EXPECT_EQ(bobs.UpperX, c.Expected.UpperX);
        EXPECT_EQ(bobs.UpperY, c.Expected.UpperY);
        EXPECT_EQ(bobs.LowerX, c.Expected.LowerX);
        EXPECT_EQ(bobs.LowerY, c.Expected.LowerY);
    }
}

TEST(ComputeBobPixels, TakesAnExtendedAngleWhole) {
    // Near the angle where the upper bob lies exactly between columns 421 and
    // 422, an extended angle and the double it would round to fall on
    // different sides; the bob must follow the extended one.
    const render::SceneGeometry geometry = MainWindowGeometry();
    const long double boundary = std::asin(100.5L / 143.0L);
    const double stored = static_cast<double>(boundary);
    const long double step = 64 * (std::nextafter(boundary, 2.0L) - boundary);
    const bool storedAbove = stored > boundary;
    const long double whole = storedAbove ? boundary - step : boundary + step;
    ASSERT_EQ(static_cast<double>(whole), stored);
    EXPECT_EQ(render::ComputeBobPixels(whole, 0.0L, geometry).UpperX, storedAbove ? 421 : 422);
    EXPECT_EQ(render::ComputeBobPixels(stored, 0.0L, geometry).UpperX, storedAbove ? 422 : 421);
}

// The scene as the run creates it, with the sprites loaded.
class Scene : public testing::Test {
  protected:
    void SetUp() override {
        render::LoadBallSprites(bitmaps_);
        render::CreateOffscreenBitmaps(bitmaps_, PaintBox1, rendertest::PaintBox2,
                                       rendertest::PaintBox3);
    }
    tk::TBitmap& SceneBitmap() { return *bitmaps_.SceneBitmap; }
    tk::TColor At(int x, int y) { return SceneBitmap().Canvas().Pixel(x, y); }
    render::SceneGeometry geometry_ = MainWindowGeometry();
    render::RunBitmaps bitmaps_;
};

TEST_F(Scene, OffscreenBitmapsHaveTheirPaintBoxSizesAndCanvasStates) {
    const tk::TBitmap& scene = *bitmaps_.SceneBitmap;
    const tk::TBitmap& diagram1 = *bitmaps_.DiagramBitmap1;
    const tk::TBitmap& diagram2 = *bitmaps_.DiagramBitmap2;
    EXPECT_EQ(scene.Width(), 642);
    EXPECT_EQ(scene.Height(), 693);
    EXPECT_EQ(diagram1.Width(), 260);
    EXPECT_EQ(diagram1.Height(), 322);
    EXPECT_EQ(diagram2.Width(), 260);
    EXPECT_EQ(diagram2.Height(), 319);
    EXPECT_EQ(scene.Canvas().CopyMode, tk::TCopyMode::cmSrcAnd);
    EXPECT_EQ(scene.Canvas().PenColor, tk::clBlack);
    EXPECT_EQ(diagram1.Canvas().CopyMode, tk::TCopyMode::cmSrcCopy);
    EXPECT_EQ(diagram1.Canvas().PenColor, tk::clBlue);
    EXPECT_EQ(diagram2.Canvas().PenColor, tk::clRed);

    render::FreeRunBitmaps(bitmaps_);
    EXPECT_FALSE(bitmaps_.SceneBitmap || bitmaps_.DiagramBitmap1 || bitmaps_.DiagramBitmap2 ||
                 bitmaps_.BlueBall || bitmaps_.RedBall);
}

TEST_F(Scene, BackgroundIsWhiteWithTheCeilingAndItsHatching) {
    SceneBitmap().Canvas().BrushColor = tk::clNavy;
    SceneBitmap().Canvas().Rectangle(0, 0, 642, 693); // an old picture
    SceneBitmap().Canvas().BrushColor = tk::clWhite;
    render::DrawBackground(SceneBitmap(), geometry_, PaintBox1);

    std::set<std::pair<int, int>> black;
    for (int x = 293; x <= 348; ++x)
        black.insert({x, 346});
    for (const int start : {341, 333, 325, 317, 309, 301, 293})
        for (int k = 0; k < 10; ++k) // 45 degrees up and right, without the end pixel
            black.insert({start + k, 346 - k});
    for (int y = 0; y < 693; ++y)
        for (int x = 0; x < 642; ++x)
            ASSERT_EQ(At(x, y), black.count({x, y}) ? tk::clBlack : tk::clWhite)
                << "at (" << x << ", " << y << ")";
}

// The colour a sprite leaves on a white scene at (x, y), a rod pixel staying black.
tk::TColor Expected(const tk::TBitmap& sprite, int left, int top, int x, int y, bool rod) {
    return rod ? tk::clBlack : sprite.Canvas().Pixel(x - left, y - top);
}

TEST_F(Scene, RodsStayBlackAcrossTheBallsAndEndAtTheLowerBobsCentre) {
    render::DrawBackground(SceneBitmap(), geometry_, PaintBox1);
    const render::BobPixels bobs = render::ComputeBobPixels(0.0L, 0.0L, geometry_);
    const tk::TBitmap& blue = *bitmaps_.BlueBall;
    render::DrawDoublePendulum(SceneBitmap(), geometry_, bobs, blue);
    // Sprites with their top-left corners at (316, 484) and (316, 627); the
    // rods run down column 321 from the pivot to row 631.
    for (const int top : {484, 627})
        for (int y = top - 1; y <= top + 10; ++y)
            for (int x = 315; x <= 326; ++x) {
                const bool rod = x == 321 && y < 632;
                const bool onSprite = x >= 316 && x < 326 && y >= top && y < top + 10;
                const tk::TColor expected = onSprite ? Expected(blue, 316, top, x, y, rod)
                                            : rod    ? tk::clBlack
                                                     : tk::clWhite;
                ASSERT_EQ(At(x, y), expected) << "at (" << x << ", " << y << ")";
            }
    EXPECT_EQ(At(321, 560), tk::clBlack);
    EXPECT_NE(At(321, 632), tk::clBlack);
}

TEST_F(Scene, OverlappingBallsShowTheAndOfBothSprites) {
    render::DrawBackground(SceneBitmap(), geometry_, PaintBox1);
    const render::BobPixels bobs = render::ComputeBobPixels(0.0L, 0.0L, geometry_);
    // As in a pass: pendulum 2 first, then pendulum 1 on the same spot.
    render::DrawDoublePendulum(SceneBitmap(), geometry_, bobs, *bitmaps_.RedBall);
    render::DrawDoublePendulum(SceneBitmap(), geometry_, bobs, *bitmaps_.BlueBall);
    bool differsFromBlue = false;
    for (int y = 627; y < 637; ++y)
        for (int x = 316; x < 326; ++x) {
            const tk::TColor red = bitmaps_.RedBall->Canvas().Pixel(x - 316, y - 627);
            const tk::TColor blue = bitmaps_.BlueBall->Canvas().Pixel(x - 316, y - 627);
            const bool rod = x == 321 && y < 632;
            ASSERT_EQ(At(x, y), rod ? tk::clBlack : (red & blue))
                << "at (" << x << ", " << y << ")";
            differsFromBlue = differsFromBlue || (!rod && (red & blue) != blue);
        }
    EXPECT_TRUE(differsFromBlue);
}

TEST_F(Scene, BallsAtTheEdgesAreClippedWithoutWrappingAround) {
    // Pivot and both bobs on one pixel: the rods draw nothing, both sprites
    // land on the same spot partly outside the picture.
    struct Case {
        std::string Name;
        int X, Y;
    };
    const Case cases[] = {{"top left", 2, 3}, {"bottom right", 639, 690}, {"left", 0, 300}};
    const tk::TBitmap& red = *bitmaps_.RedBall;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        render::ClearBitmap(SceneBitmap(), 642, 693);
        const render::SceneGeometry geometry{c.X, c.Y, 143.0};
        render::DrawDoublePendulum(SceneBitmap(), geometry, {c.X, c.Y, c.X, c.Y}, red);
        for (int y = 0; y < 693; ++y)
            for (int x = 0; x < 642; ++x) {
                const int sx = x - (c.X - 5), sy = y - (c.Y - 5);
                const bool onSprite = sx >= 0 && sx < 10 && sy >= 0 && sy < 10;
                ASSERT_EQ(At(x, y), onSprite ? red.Canvas().Pixel(sx, sy) : tk::clWhite)
                    << "at (" << x << ", " << y << ")";
            }
    }
}

TEST_F(Scene, PresentingCopiesTheSceneOntoThePaintBoxAsItIs) {
    render::DrawBackground(SceneBitmap(), geometry_, PaintBox1);
    render::DrawDoublePendulum(SceneBitmap(), geometry_,
                               render::ComputeBobPixels(Radians(45), Radians(135), geometry_),
                               *bitmaps_.BlueBall);
    rendertest::PaintBoxStandIn paintBox(PaintBox1);
    int changes = 0;
    paintBox.Canvas.OnChange = [&] { ++changes; };
    render::PresentScene(SceneBitmap(), paintBox.Canvas);
    EXPECT_EQ(changes, 1);
    for (int y = 0; y < 693; ++y)
        ASSERT_TRUE(std::equal(SceneBitmap().ScanLine(y), SceneBitmap().ScanLine(y) + 642,
                               paintBox.Pixels.begin() + y * 642))
            << "row " << y;
}

} // namespace
