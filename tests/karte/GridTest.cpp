#include "karte/Grid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using karte::CountFrom;

TEST(CellAngleText, IsTheCentreRoundedToSixDecimals) {
    struct Case {
        karte::AngleSpan Span;
        int Count;
        int Index;
        CountFrom From;
        std::string Text;
    };
    const Case cases[] = {
        {{-180, 180}, 256, 0, CountFrom::Start, "-179.296875"},
        {{-180, 180}, 256, 255, CountFrom::Start, "179.296875"},
        {{-180, 180}, 256, 0, CountFrom::End, "179.296875"}, // angle 2: the top row first
        {{-180, 180}, 4, 1, CountFrom::Start, "-45"},        // no trailing zeros
        {{0, 1}, 3, 0, CountFrom::Start, "0.166667"},        // rounded, decimal point
        {{0, 1}, 3, 2, CountFrom::End, "0.166667"},
        {{0, 2}, 3, 1, CountFrom::Start, "1"},
        {{-1e-7, 1e-7}, 2, 0, CountFrom::Start, "0"}, // "-0" is "0"
        {{-360, -359}, 1, 0, CountFrom::Start, "-359.5"},
        // Half a millionth as a double lies just below the tie: the exact
        // binary value decides, not its shortest decimal text.
        {{0, 0.000001}, 1, 0, CountFrom::Start, "0"},
        {{0, 0.000003}, 1, 0, CountFrom::Start, "0.000002"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(karte::CellAngleText(c.Span, c.Count, c.Index, c.From), c.Text)
            << c.Span.From << ':' << c.Span.To << " count " << c.Count << " index " << c.Index;
    }
}

// Cells run row by row from the top left; angle 1 grows to the right, angle 2
// upwards. A cell's start reads its texts as the angle fields read them.
TEST(Grid, NumbersCellsRowByRowFromTheTopLeft) {
    karte::Settings settings;
    settings.Angle1 = {0, 30};
    settings.Angle2 = {-20, 0};
    settings.Width = 3;
    settings.Height = 2;
    settings.Omega1 = 1.5;
    settings.Omega2 = -2;
    settings.Interval = 20;
    const karte::Grid grid(settings);
    ASSERT_EQ(grid.Cells(), 6u);
    const char* expected[6][2] = {{"5", "-5"},  {"15", "-5"},  {"25", "-5"},
                                  {"5", "-15"}, {"15", "-15"}, {"25", "-15"}};
    for (std::size_t cell = 0; cell < 6; ++cell) {
        EXPECT_EQ(grid.Texts(cell).Angle1, expected[cell][0]) << cell;
        EXPECT_EQ(grid.Texts(cell).Angle2, expected[cell][1]) << cell;
    }
    const run::StartValues start = grid.Start(4);
    EXPECT_EQ(start.Angle1, 15);
    EXPECT_EQ(start.Angle2, -15);
    EXPECT_EQ(start.Omega1, 1.5);
    EXPECT_EQ(start.Omega2, -2);
    EXPECT_EQ(start.Interval, 20);
    // A text with six decimals reads as the field reads it: the nearest double.
    settings.Angle1 = {0, 1};
    settings.Width = 3;
    EXPECT_EQ(karte::Grid(settings).Start(0).Angle1, 0.166667);
}

} // namespace
