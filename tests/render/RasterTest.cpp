// Lines, rectangles and bitmap copies on a canvas, pixel by pixel.
#include "graphics/Graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using tk::TBitmap;
using tk::TColor;
using Point = std::pair<int, int>;

// Every pixel of the bitmap: the listed ones in colour, all others white.
void ExpectOnly(const TBitmap& bitmap, const std::set<Point>& coloured, TColor colour) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor expected = coloured.count({x, y}) ? colour : tk::clWhite;
            ASSERT_EQ(bitmap.Canvas().Pixel(x, y), expected) << "at (" << x << ", " << y << ")";
        }
}

struct LineCase {
    std::string Name;
    Point From;
    Point To;
    std::set<Point> Pixels;
};

// A run of 5 along the major axis and 2 across never passes exactly between
// two pixels, so any correct rasteriser gives these pixels: offsets across of
// 0, 0.4, 0.8, 1.2, 1.6 round to 0, 0, 1, 1, 2; the end pixel is left out.
std::vector<LineCase> OctantCases() {
    const std::vector<Point> steep = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
    std::vector<LineCase> cases;
    for (const bool alongX : {true, false})
        for (const int sx : {1, -1})
            for (const int sy : {1, -1}) {
                LineCase c;
                c.Name = std::string(alongX ? "flat" : "steep") + (sx > 0 ? " right" : " left") +
                         (sy > 0 ? " down" : " up");
                c.From = {8, 8};
                const Point end = alongX ? Point{5, 2} : Point{2, 5};
                c.To = {8 + sx * end.first, 8 + sy * end.second};
                for (auto [major, minor] : steep) {
                    const Point offset = alongX ? Point{major, minor} : Point{minor, major};
                    c.Pixels.insert({8 + sx * offset.first, 8 + sy * offset.second});
                }
                cases.push_back(c);
            }
    cases.push_back({"horizontal right", {3, 4}, {7, 4}, {{3, 4}, {4, 4}, {5, 4}, {6, 4}}});
    cases.push_back({"horizontal left", {7, 4}, {3, 4}, {{7, 4}, {6, 4}, {5, 4}, {4, 4}}});
    cases.push_back({"vertical down", {4, 3}, {4, 6}, {{4, 3}, {4, 4}, {4, 5}}});
    cases.push_back({"vertical up", {4, 6}, {4, 3}, {{4, 6}, {4, 5}, {4, 4}}});
    cases.push_back({"diagonal up right", {2, 9}, {6, 5}, {{2, 9}, {3, 8}, {4, 7}, {5, 6}}});
    cases.push_back({"one pixel long", {5, 5}, {6, 5}, {{5, 5}}});
    cases.push_back({"to the current position", {5, 5}, {5, 5}, {}});
    // Clipped pixel by pixel: only the part inside the 16 x 16 bitmap shows.
    cases.push_back({"entering from the left", {-3, 2}, {2, 2}, {{0, 2}, {1, 2}}});
    cases.push_back({"leaving at the bottom", {1, 14}, {1, 19}, {{1, 14}, {1, 15}}});
    cases.push_back({"across a corner", {-2, 18}, {3, 13}, {{1, 15}, {2, 14}}});
    cases.push_back({"past the top right", {10, -1}, {20, -1}, {}});
    cases.push_back({"far outside", {-100000, 50000}, {100000, 60000}, {}});
    return cases;
}

TEST(CanvasLineTo, SetsTheStartPixelButNotTheEndPixel) {
    for (const LineCase& c : OctantCases()) {
        SCOPED_TRACE(c.Name);
        TBitmap bitmap;
        bitmap.SetSize(16, 16);
        bitmap.Canvas().MoveTo(c.From.first, c.From.second);
        bitmap.Canvas().LineTo(c.To.first, c.To.second);
        ExpectOnly(bitmap, c.Pixels, tk::clBlack);
    }
}

TEST(CanvasLineTo, ContinuesFromItsEndSoJointsAreSetOnce) {
    TBitmap bitmap;
    bitmap.SetSize(8, 8);
    tk::TCanvas& canvas = bitmap.Canvas();
    canvas.PenColor = tk::clRed;
    canvas.MoveTo(1, 1);
    canvas.LineTo(4, 1);
    canvas.LineTo(4, 4);
    canvas.LineTo(4, 4);
    ExpectOnly(bitmap, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}, tk::clRed);
}

TEST(CanvasRectangle, OutlinesWithThePenAndFillsWithTheBrushClipped) {
    struct Case {
        std::string Name;
        int X1, Y1, X2, Y2;
    };
    const Case cases[] = {
        {"inside", 1, 1, 5, 4},
        {"one pixel", 3, 2, 4, 3},
        {"two by two, no inside", 2, 2, 4, 4},
        {"over the top left", -2, -3, 3, 2},
        {"over the bottom right", 5, 3, 12, 9},
        {"one larger on every side", -1, -1, 9, 7},
        {"far larger", -50, -50, 50, 50},
        {"corners given the other way round", 5, 4, 1, 1},
        {"empty", 3, 3, 3, 5},
        {"wholly outside", 9, 0, 12, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap bitmap;
        bitmap.SetSize(8, 6);
        bitmap.Canvas().PenColor = tk::clBlue;
        bitmap.Canvas().BrushColor = tk::clRed;
        bitmap.Canvas().Rectangle(c.X1, c.Y1, c.X2, c.Y2);
        const int left = std::min(c.X1, c.X2), right = std::max(c.X1, c.X2) - 1;
        const int top = std::min(c.Y1, c.Y2), bottom = std::max(c.Y1, c.Y2) - 1;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool within = x >= left && x <= right && y >= top && y <= bottom;
                const bool edge = x == left || x == right || y == top || y == bottom;
                const TColor expected = !within ? tk::clWhite : edge ? tk::clBlue : tk::clRed;
                ASSERT_EQ(bitmap.Canvas().Pixel(x, y), expected) << "at (" << x << ", " << y << ")";
            }
    }
}

TEST(CanvasDraw, CopiesOrAndsTheSourceClippedAtEveryEdge) {
    // Source pixels are all distinct, the target holds a pattern of its own, so
    // a misplaced, mirrored or wrapped pixel shows.
    TBitmap source;
    source.SetSize(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            source.ScanLine(y)[x] =
                0xFF000000u | (0x30u << (8 * x)) | (0x0Fu << (4 * y)) | 0x404040u;
    struct Case {
        std::string Name;
        int X, Y;
    };
    const Case cases[] = {
        {"inside", 1, 1},         {"over the left edge", -1, 2}, {"over the top edge", 2, -1},
        {"over the right", 4, 0}, {"over the bottom", 0, 3},     {"top left corner", -2, -1},
        {"wholly left", -3, 1},   {"wholly below", 1, 4},        {"wholly right", 5, 0},
    };
    for (const tk::TCopyMode mode : {tk::TCopyMode::cmSrcCopy, tk::TCopyMode::cmSrcAnd})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name + (mode == tk::TCopyMode::cmSrcAnd ? ", AND" : ", copy"));
            TBitmap target;
            target.SetSize(5, 4);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 5; ++x)
                    target.ScanLine(y)[x] = 0xFFF0F0F0u - static_cast<unsigned>(x * 0x10 + y);
            TBitmap before;
            before.SetSize(5, 4);
            before.Canvas().Draw(0, 0, target);
            target.Canvas().CopyMode = mode;
            target.Canvas().Draw(c.X, c.Y, source);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 5; ++x) {
                    const TColor old = before.Canvas().Pixel(x, y);
                    const int sx = x - c.X, sy = y - c.Y;
                    TColor expected = old;
                    if (sx >= 0 && sx < 3 && sy >= 0 && sy < 2) {
                        const TColor pixel = source.Canvas().Pixel(sx, sy);
                        expected = mode == tk::TCopyMode::cmSrcAnd ? (old & pixel) : pixel;
                    }
                    ASSERT_EQ(target.Canvas().Pixel(x, y), expected)
                        << "at (" << x << ", " << y << ")";
                }
        }
}

TEST(CanvasDraw, AndLeavesBlackBlackAndLetsWhiteThrough) {
    TBitmap sprite;
    sprite.SetSize(2, 1);
    sprite.ScanLine(0)[0] = 0xFFFFFFFFu;
    sprite.ScanLine(0)[1] = 0xFF3366CCu;
    TBitmap scene;
    scene.SetSize(2, 2);
    scene.Canvas().MoveTo(0, 1);
    scene.Canvas().LineTo(2, 1);
    scene.Canvas().CopyMode = tk::TCopyMode::cmSrcAnd;
    scene.Canvas().Draw(0, 0, sprite);
    scene.Canvas().Draw(0, 1, sprite);
    EXPECT_EQ(scene.Canvas().Pixel(0, 0), tk::clWhite);
    EXPECT_EQ(scene.Canvas().Pixel(1, 0), 0x3366CCu);
    EXPECT_EQ(scene.Canvas().Pixel(0, 1), tk::clBlack);
    EXPECT_EQ(scene.Canvas().Pixel(1, 1), tk::clBlack);
}

TEST(CanvasOnChange, IsRaisedAfterEachDrawingOperationButNotAfterMoveTo) {
    TBitmap sprite;
    sprite.SetSize(2, 2);
    TBitmap bitmap;
    bitmap.SetSize(4, 4);
    std::vector<TColor> seen;
    tk::TCanvas& canvas = bitmap.Canvas();
    // The handler sees the pixels already drawn.
    canvas.OnChange = [&] { seen.push_back(canvas.Pixel(1, 1)); };
    canvas.MoveTo(1, 1);
    EXPECT_TRUE(seen.empty());
    canvas.LineTo(3, 1);
    canvas.BrushColor = tk::clRed;
    canvas.Rectangle(0, 0, 4, 4);
    canvas.Draw(1, 1, sprite);
    EXPECT_EQ(seen, (std::vector<TColor>{tk::clBlack, tk::clRed, tk::clWhite}));
}

TEST(CanvasPixel, RefusesPixelsOutsideTheCanvas) {
    TBitmap bitmap;
    bitmap.SetSize(3, 2);
    EXPECT_THROW(bitmap.Canvas().Pixel(3, 0), std::out_of_range);
    EXPECT_THROW(bitmap.Canvas().Pixel(0, -1), std::out_of_range);
}

TEST(CanvasAttach, DrawsOnPixelsOwnedElsewhere) {
    // How a paint box lends its retained image to a canvas.
    std::vector<std::uint32_t> pixels(4 * 3, 0xFF000000u);
    tk::TCanvas canvas;
    canvas.Attach({pixels.data(), 4, 3});
    canvas.PenColor = tk::clRed;
    canvas.MoveTo(-1, 1);
    canvas.LineTo(9, 1);
    EXPECT_EQ(pixels,
              (std::vector<std::uint32_t>{0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u,
                                          0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u,
                                          0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u}));
}

} // namespace
