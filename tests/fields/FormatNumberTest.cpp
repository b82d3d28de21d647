// Number to display text: rounding half away from zero on the exact binary
// value, padding, the removal of needless zeros, no "-0", a decimal comma.
#include "run/NumericFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using run::FormatNumber;

namespace {

struct FormatCase {
    double Value;
    int Width;
    int Decimals;
    const char* Expected;
};

void ExpectFormats(std::initializer_list<FormatCase> cases) {
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatNumber(c.Value, static_cast<unsigned char>(c.Width),
                               static_cast<unsigned char>(c.Decimals)),
                  c.Expected)
            << std::hexfloat << c.Value << " width " << c.Width << " decimals " << c.Decimals;
}

} // namespace

TEST(FormatNumber, WholeSecondsOfTheTimeDisplay) {
    ExpectFormats({
        {0.49, 1, 0, "0"},
        {0.5, 1, 0, "1"},
        {1.5, 1, 0, "2"},
        {2.5, 1, 0, "3"},
        {12.5, 1, 0, "13"},
        {-0.2, 1, 0, "0"},
        {-0.6, 1, 0, "-1"},
        {-2.5, 1, 0, "-3"},
        {-0.5, 1, 0, "-1"},
        {-0.0, 1, 0, "0"},
        {0.0, 1, 0, "0"},
        {9.5, 1, 0, "10"},
        {99.5, 1, 0, "100"},
        {0.49999999999999994, 1, 0, "0"},
        {0.5000000000000001, 1, 0, "1"},
        {4503599627370495.5, 1, 0, "4503599627370496"},
        {-4503599627370495.5, 1, 0, "-4503599627370496"},
        {1e20, 1, 0, "100000000000000000000"},
    });
}

TEST(FormatNumber, DecimalsDropNeedlessZeros) {
    ExpectFormats({
        {3.14159, 1, 2, "3,14"},
        {2.5, 1, 2, "2,5"},
        {7, 1, 2, "7"},
        {100, 1, 2, "100"},
        {0.001, 1, 2, "0"},
        {-0.004, 1, 2, "0"},
        {1.1, 1, 3, "1,1"},
        {-1.25, 1, 1, "-1,3"},
        {0.125, 1, 2, "0,13"},
        {0.375, 1, 2, "0,38"},
        {999.9996, 1, 3, "1000"},
        {-0.0, 1, 3, "0"},
        {10.0, 1, 5, "10"},
        {0.1, 1, 255, "0,1000000000000000055511151231257827021181583404541015625"},
    });
}

// The decision is taken on the exact binary value, not on its shortest
// decimal form: 1.005 is stored as 1.00499999999999989...
TEST(FormatNumber, RoundsTheExactBinaryValue) {
    ExpectFormats({
        {1.005, 1, 2, "1"},
        {9.995, 1, 2, "9,99"},
        {2.675, 1, 2, "2,67"},
        {0.15, 1, 1, "0,1"},
        {0.35, 1, 1, "0,3"},
        {0.45, 1, 1, "0,5"},
        {0.1, 1, 30, "0,100000000000000005551115123126"},
        {1.0000000000000002, 1, 16, "1,0000000000000002"},
        {0.30000000000000004, 1, 17, "0,30000000000000004"},
        {0x1p-1074, 1, 255, "0"},
    });
}

// Blanks are added before the zeros go, so a stripped text can end up
// shorter than width, and only a bare "-0" becomes "0".
TEST(FormatNumber, PaddingComesBeforeStripping) {
    ExpectFormats({
        {3, 4, 0, "   3"},
        {-3, 4, 0, "  -3"},
        {12345, 3, 0, "12345"},
        {2.5, 6, 2, "  2,5"},
        {-0.2, 4, 0, "  -0"},
        {-0.004, 5, 2, "0"},
        {-0.004, 6, 2, " -0"},
    });
}

TEST(FormatNumber, WidthUpTo255) {
    const std::string text = FormatNumber(1.5, 255, 0);
    EXPECT_EQ(text, std::string(254, ' ') + "2");
}

TEST(FormatNumber, LargeValuesShowTheirExactDigits) {
    const std::string text = FormatNumber(1e300, 1, 0);
    EXPECT_EQ(text.size(), 301u);
    EXPECT_EQ(text.substr(0, 40), "1000000000000000052504760255204420248704");
    EXPECT_EQ(FormatNumber(-1.7976931348623157e308, 1, 2).size(), 310u);
}

TEST(FormatNumber, NonFiniteValuesGiveSomeText) {
    EXPECT_FALSE(FormatNumber(INFINITY, 1, 2).empty());
    EXPECT_FALSE(FormatNumber(-INFINITY, 1, 0).empty());
    EXPECT_FALSE(FormatNumber(NAN, 3, 0).empty());
}
