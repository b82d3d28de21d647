// The two ball sprites as the program's resources hold them.
#include "render/Scene.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

namespace {

std::array<int, 3> Channels(tk::TColor colour) {
    return {static_cast<int>(colour >> 16 & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
            static_cast<int>(colour & 0xFF)};
}

int Brightness(tk::TColor colour) {
    const auto [r, g, b] = Channels(colour);
    return r + g + b;
}

bool IsCorner(int x, int y) {
    const bool edgeX = x == 0 || x == 9, edgeY = y == 0 || y == 9;
    const bool nearX = x <= 1 || x >= 8, nearY = y <= 1 || y >= 8;
    return (edgeX && edgeY) || (edgeX && nearY) || (edgeY && nearX);
}

class Sprites : public testing::Test {
  protected:
    void SetUp() override { render::LoadBallSprites(bitmaps_); }
    const tk::TBitmap& Blue() const { return *bitmaps_.BlueBall; }
    const tk::TBitmap& Red() const { return *bitmaps_.RedBall; }
    render::RunBitmaps bitmaps_;
};

TEST_F(Sprites, AreTenByTenWithThreeWhitePixelsAtEachCorner) {
    for (const tk::TBitmap* sprite : {&Blue(), &Red()}) {
        ASSERT_EQ(sprite->Width(), 10);
        ASSERT_EQ(sprite->Height(), 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                EXPECT_EQ(sprite->Canvas().Pixel(x, y) == tk::clWhite, IsCorner(x, y))
                    << "at (" << x << ", " << y << ")";
    }
}

TEST_F(Sprites, ShareOneArrangementOfShades) {
    // Two pixels have the same colour in one ball exactly when they do in the other.
    for (int a = 0; a < 100; ++a)
        for (int b = a + 1; b < 100; ++b) {
            const bool sameBlue =
                Blue().Canvas().Pixel(a % 10, a / 10) == Blue().Canvas().Pixel(b % 10, b / 10);
            const bool sameRed =
                Red().Canvas().Pixel(a % 10, a / 10) == Red().Canvas().Pixel(b % 10, b / 10);
            ASSERT_EQ(sameBlue, sameRed) << "pixels " << a << " and " << b;
        }
}

TEST_F(Sprites, AreLightestAtRowThreeColumnFourAndDarkestAtTheLowerRight) {
    struct Ball {
        const tk::TBitmap& Sprite;
        std::array<int, 3> Lightest, Middle, Darkest;
    };
    const Ball balls[] = {
        {Blue(), {165, 200, 255}, {0, 0, 255}, {0, 0, 74}},
        {Red(), {255, 239, 248}, {255, 0, 32}, {148, 0, 14}},
    };
    for (const Ball& ball : balls) {
        const tk::TCanvas& canvas = ball.Sprite.Canvas();
        EXPECT_EQ(Channels(canvas.Pixel(4, 3)), ball.Lightest);
        std::set<std::array<int, 3>> colours;
        std::pair<int, int> darkest{4, 3};
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                if (IsCorner(x, y))
                    continue;
                colours.insert(Channels(canvas.Pixel(x, y)));
                if (x != 4 || y != 3) {
                    EXPECT_LT(Brightness(canvas.Pixel(x, y)), Brightness(canvas.Pixel(4, 3)));
                }
                if (Brightness(canvas.Pixel(x, y)) <
                    Brightness(canvas.Pixel(darkest.first, darkest.second)))
                    darkest = {x, y};
            }
        EXPECT_TRUE(colours.count(ball.Middle));
        EXPECT_EQ(Channels(canvas.Pixel(darkest.first, darkest.second)), ball.Darkest);
        EXPECT_GE(darkest.first, 5);
        EXPECT_GE(darkest.second, 5);
    }
}

} // namespace
