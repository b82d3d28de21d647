// The two diagrams drawn from the trail history and shown on their paint boxes.
#include "render/Trails.h"
#include "tests/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

using rendertest::MainWindowGeometry;
using rendertest::PaintBox2;
using rendertest::PaintBox3;
using rendertest::PaintBoxStandIn;
using rendertest::Radians;
using Point = std::pair<int, int>;

constexpr std::uint32_t Opaque = 0xFF000000u;

class Diagrams : public testing::Test {
  protected:
    void SetUp() override {
        render::CreateOffscreenBitmaps(bitmaps_, rendertest::PaintBox1, PaintBox2, PaintBox3);
        origin_ = render::DiagramOriginOf(*bitmaps_.DiagramBitmap1);
    }
    render::DiagramTargets Targets(render::Size clearing = PaintBox2) {
        return {*bitmaps_.DiagramBitmap1, *bitmaps_.DiagramBitmap2, box2_.Canvas, box3_.Canvas,
                clearing};
    }
    static void Paint(tk::TBitmap& bitmap, tk::TColor colour) {
        bitmap.Canvas().BrushColor = colour;
        bitmap.Canvas().Rectangle(-1, -1, bitmap.Width() + 1, bitmap.Height() + 1);
        bitmap.Canvas().BrushColor = tk::clWhite;
    }
    // Every pixel of a paint box: the listed ones in their colour, the rest white.
    static void ExpectShows(const PaintBoxStandIn& box, render::Size size,
                            const std::map<Point, tk::TColor>& coloured) {
        for (int y = 0; y < size.Height; ++y)
            for (int x = 0; x < size.Width; ++x) {
                const auto found = coloured.find({x, y});
                const tk::TColor expected = found != coloured.end() ? found->second : tk::clWhite;
                ASSERT_EQ(box.Pixels[static_cast<std::size_t>(y) * size.Width + x],
                          Opaque | expected)
                    << "at (" << x << ", " << y << ")";
            }
    }

    render::RunBitmaps bitmaps_;
    render::DiagramOrigin origin_;
    render::TrailHistory trails_;
    PaintBoxStandIn box2_{PaintBox2};
    PaintBoxStandIn box3_{PaintBox3};
};

TEST_F(Diagrams, BothUseTheCentreOfDiagramOne) {
    EXPECT_EQ(origin_.X, 130);
    EXPECT_EQ(origin_.Y, 161);
}

TEST_F(Diagrams, ASingleFramePassLeavesEachDiagramWhiteWithAtMostOnePixel) {
    struct Case {
        std::string Name;
        double Theta1, Theta2;
        std::optional<Point> Pixel;
    };
    // Arm terms of 1.4 pixels across: the filling rounds the upper arm first
    // and lands 2 pixels right of the pivot (0 in the trail), the bob itself
    // lands 3 right (1 in the trail).
    const double slight = static_cast<double>(std::asin(1.4L / 143.0L));
    const Case cases[] = {
        {"start values", Radians(45), Radians(135), std::nullopt},
        {"the two roundings differ", slight, slight, Point{130, 161 + 95}},
    };
    const render::SceneGeometry geometry = MainWindowGeometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        render::FillTrails(trails_, 250, c.Theta1, c.Theta2, geometry);
        const render::BobPixels bobs = render::ComputeBobPixels(c.Theta1, c.Theta2, geometry);
        render::SampleTrails(trails_, 250, bobs, bobs, geometry);
        render::DrawDiagrams(trails_, 250, origin_, Targets(), true);
        std::map<Point, tk::TColor> blue, red;
        if (c.Pixel) {
            blue[*c.Pixel] = tk::clBlue;
            red[*c.Pixel] = tk::clRed;
        }
        ExpectShows(box2_, PaintBox2, blue);
        ExpectShows(box3_, PaintBox3, red);
    }
}

TEST_F(Diagrams, PlotEachPathFromOldestToNewestWithoutTheNewestPixel) {
    const int n = 4;
    const Point path1[n] = {{0, 0}, {3, 0}, {3, -2}, {-3, -2}};
    const Point path2[n] = {{-1, 0}, {-1, 3}, {-1, 3}, {1, 3}};
    for (int k = 0; k < n; ++k) {
        trails_.TrailX1[k] = static_cast<std::int16_t>(path1[k].first);
        trails_.TrailY1[k] = static_cast<std::int16_t>(path1[k].second);
        trails_.TrailX2[k] = static_cast<std::int16_t>(path2[k].first);
        trails_.TrailY2[k] = static_cast<std::int16_t>(path2[k].second);
    }
    render::DrawDiagrams(trails_, n, origin_, Targets(), true);
    std::map<Point, tk::TColor> blue, red;
    for (const Point& p : {Point{0, 0},
                           {1, 0},
                           {2, 0},
                           {3, 0},
                           {3, -1},
                           {3, -2},
                           {2, -2},
                           {1, -2},
                           {0, -2},
                           {-1, -2},
                           {-2, -2}})
        blue[{130 + p.first, 161 + p.second}] = tk::clBlue;
    // Diagram 2 is 3 pixels shorter, yet plotted about the same origin.
    for (const Point& p : {Point{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}, {0, 3}})
        red[{130 + p.first, 161 + p.second}] = tk::clRed;
    ExpectShows(box2_, PaintBox2, blue);
    ExpectShows(box3_, PaintBox3, red);
}

TEST_F(Diagrams, DiagramTwoIsClearedWithTheRectangleOfPaintBoxTwo) {
    // A paint box 2 smaller than both bitmaps makes the clearing rectangle
    // visible: its outline in each pen, the old picture beyond it.
    Paint(*bitmaps_.DiagramBitmap1, tk::clNavy);
    Paint(*bitmaps_.DiagramBitmap2, tk::clNavy);
    render::FillTrails(trails_, 25, 0.0, 0.0, MainWindowGeometry());
    const render::Size clearing{250, 300};
    render::DrawDiagrams(trails_, 25, origin_, Targets(clearing), true);
    for (const auto& [bitmap, pen] : {std::pair{bitmaps_.DiagramBitmap1.get(), tk::clBlue},
                                      std::pair{bitmaps_.DiagramBitmap2.get(), tk::clRed}})
        for (int y = 0; y < bitmap->Height(); ++y)
            for (int x = 0; x < bitmap->Width(); ++x) {
                const bool inside = x < clearing.Width && y < clearing.Height;
                const bool outline = (x == clearing.Width && y <= clearing.Height) ||
                                     (y == clearing.Height && x <= clearing.Width);
                const tk::TColor expected = inside ? tk::clWhite : outline ? pen : tk::clNavy;
                ASSERT_EQ(bitmap->Canvas().Pixel(x, y), expected)
                    << "at (" << x << ", " << y << ")";
            }
}

TEST_F(Diagrams, WithoutTheSecondPendulumDiagramTwoIsLeftAlone) {
    Paint(*bitmaps_.DiagramBitmap2, tk::clNavy);
    render::FillTrails(trails_, 25, Radians(45), Radians(135), MainWindowGeometry());
    trails_.TrailX1[24] = 0; // one segment, from (67, 0) back to the origin
    int box3Changes = 0;
    box3_.Canvas.OnChange = [&] { ++box3Changes; };
    render::DrawDiagrams(trails_, 25, origin_, Targets(), false);
    EXPECT_EQ(box3Changes, 0);
    EXPECT_EQ(box3_.Pixels.front(), Opaque);
    EXPECT_EQ(bitmaps_.DiagramBitmap2->Canvas().Pixel(130, 161), tk::clNavy);
    EXPECT_EQ(box2_.Pixels[161 * 260 + 197], Opaque | tk::clBlue);
    EXPECT_EQ(box2_.Pixels[161 * 260 + 130], Opaque | tk::clWhite);
}

} // namespace
