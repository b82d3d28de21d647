// Bitmap sizing and loading bitmaps from the program's resources.
#include "graphics/Graphics.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

bool AllWhite(const tk::TBitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Canvas().Pixel(x, y) != tk::clWhite)
                return false;
    return true;
}

TEST(BitmapSize, AFreshlySizedBitmapIsWhite) {
    tk::TBitmap bitmap;
    EXPECT_EQ(bitmap.Width(), 0);
    bitmap.SetWidth(7);
    bitmap.SetHeight(5);
    EXPECT_EQ(bitmap.Width(), 7);
    EXPECT_EQ(bitmap.Height(), 5);
    EXPECT_TRUE(AllWhite(bitmap));
    EXPECT_EQ(bitmap.ScanLine(4)[6], 0xFFFFFFFFu); // stored opaque

    bitmap.Canvas().BrushColor = tk::clNavy;
    bitmap.Canvas().Rectangle(0, 0, 7, 5);
    bitmap.SetSize(9, 3);
    EXPECT_TRUE(AllWhite(bitmap));
    // The canvas draws on the new pixels, not the old ones.
    bitmap.Canvas().MoveTo(8, 2);
    bitmap.Canvas().LineTo(9, 2);
    EXPECT_EQ(bitmap.Canvas().Pixel(8, 2), tk::clBlack);
}

TEST(BitmapResource, LoadsTheBallSpritesByNumericId) {
    for (const int id : {7006, 7007}) {
        SCOPED_TRACE(id);
        tk::TBitmap sprite;
        sprite.LoadFromResourceID(id);
        EXPECT_EQ(sprite.Width(), 10);
        EXPECT_EQ(sprite.Height(), 10);
        EXPECT_EQ(sprite.Canvas().Pixel(0, 0), tk::clWhite);
        EXPECT_NE(sprite.Canvas().Pixel(4, 3), tk::clWhite);
        EXPECT_EQ(sprite.ScanLine(3)[4] >> 24, 0xFFu);
    }
}

TEST(BitmapResource, AMissingIdIsAnErrorNamingIt) {
    tk::TBitmap bitmap;
    try {
        bitmap.LoadFromResourceID(7008);
        FAIL() << "no error for a missing resource";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("7008"), std::string::npos) << error.what();
    }
}

} // namespace
