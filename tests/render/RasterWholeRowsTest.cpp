// The canvas fills and copies rows that span the whole picture as one block;
// these cases pin that the block gives the pixels the row-by-row rules give:
// shifted and clipped at the top and bottom, and over a target of its own.
#include "graphics/Graphics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tk::TBitmap;
using tk::TColor;

constexpr int Width = 5;
constexpr int Height = 4;

// A target whose every pixel differs from every other and from white and black.
void FillPattern(TBitmap& bitmap, std::uint32_t base) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            bitmap.ScanLine(y)[x] = base + static_cast<std::uint32_t>(y * 0x100 + x);
}

TColor PixelOf(const TBitmap& bitmap, int x, int y) {
    return bitmap.ScanLine(y)[x] & 0x00FFFFFFu;
}

} // namespace

TEST(CanvasWholeRows, CopyOfAPictureAsWideAsTheTarget) {
    TBitmap source;
    source.SetSize(Width, 3);
    FillPattern(source, 0xFF200000u);
    for (const int y : {-3, -2, -1, 0, 1, 3, 4}) {
        SCOPED_TRACE("at y " + std::to_string(y));
        TBitmap target;
        target.SetSize(Width, Height);
        FillPattern(target, 0xFF100000u);
        target.Canvas().Draw(0, y, source);
        for (int row = 0; row < Height; ++row)
            for (int x = 0; x < Width; ++x) {
                const int sy = row - y;
                const TColor expected = sy >= 0 && sy < source.Height()
                                            ? 0x200000u + static_cast<TColor>(sy * 0x100 + x)
                                            : 0x100000u + static_cast<TColor>(row * 0x100 + x);
                ASSERT_EQ(PixelOf(target, x, row), expected) << "at (" << x << ", " << row << ")";
            }
    }
}

TEST(CanvasWholeRows, CopyOntoItselfRunsRowByRowFromTheTop) {
    TBitmap picture;
    picture.SetSize(Width, Height);
    FillPattern(picture, 0xFF100000u);
    picture.Canvas().Draw(0, 1, picture);
    // Each row is copied from the one above after that one was overwritten.
    for (int row = 0; row < Height; ++row)
        for (int x = 0; x < Width; ++x)
            ASSERT_EQ(PixelOf(picture, x, row), 0x100000u + static_cast<TColor>(x))
                << "at (" << x << ", " << row << ")";
}

TEST(CanvasWholeRows, RectangleWiderThanThePictureInEitherColour) {
    struct Case {
        std::string Name;
        int Y1, Y2;
    };
    const Case cases[] = {
        {"the whole picture", -1, Height + 1},
        {"from above, outline inside", -1, 3},
        {"outline inside, to below", 1, Height + 5},
        {"wholly below", Height + 1, Height + 4},
    };
    // White is filled byte by byte, other colours pixel by pixel.
    for (const TColor brush : {tk::clWhite, tk::clRed})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name + (brush == tk::clWhite ? ", white" : ", red"));
            TBitmap picture;
            picture.SetSize(Width, Height);
            FillPattern(picture, 0xFF100000u);
            picture.Canvas().PenColor = tk::clBlue;
            picture.Canvas().BrushColor = brush;
            picture.Canvas().Rectangle(-2, c.Y1, Width + 3, c.Y2);
            for (int row = 0; row < Height; ++row)
                for (int x = 0; x < Width; ++x) {
                    TColor expected = 0x100000u + static_cast<TColor>(row * 0x100 + x);
                    if (row == c.Y1 || row == c.Y2 - 1)
                        expected = tk::clBlue;
                    else if (row > c.Y1 && row < c.Y2 - 1)
                        expected = brush;
                    ASSERT_EQ(PixelOf(picture, x, row), expected)
                        << "at (" << x << ", " << row << ")";
                }
        }
}
