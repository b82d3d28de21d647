// Field text to a clamped number: the syntax, the nearest double, the clamping.
#include "run/NumericFields.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

using run::FieldTextToValue;

namespace {

struct TextCase {
    const char* Text;
    double Expected;
};

template <std::size_t N>
void ExpectReads(const TextCase (&cases)[N], double min, double max) {
    for (const TextCase& c : cases)
        EXPECT_EQ(FieldTextToValue(c.Text, min, max), c.Expected)
            << "text \"" << c.Text << "\" in [" << min << ", " << max << "]";
}

} // namespace

TEST(FieldTextToValue, AngleFieldSyntax) {
    const TextCase cases[] = {
        {"45", 45},
        {"-45", -45},
        {"   -45", -45},
        {"+45", 45},
        {"45 ", 0},
        {"4,5", 4.5},
        {"4.5", 4.5},
        {"4,5,0", 0},
        {"4,5.0", 0},
        {"1e2", 100},
        {"1E+2", 100},
        {"2,5e1", 25},
        {"1e-2", 0.01},
        {"400", 360},
        {"-1E9", -360},
        {"", 0},
        {"-", 0},
        {"+", 0},
        {"   ", 0},
        {" -", 0},
        {".", 0},
        {",", 0},
        {"-.", 0},
        {"E5", 0},
        {"e5", 0},
        {"-E5", 0},
        {".5", 0.5},
        {"-,5", -0.5},
        {"5.", 5},
        {"0x10", 0},
        {"$10", 0},
        {"abc", 0},
        {"INF", 0},
        {"inf", 0},
        {"NAN", 0},
        {"nan", 0},
        {"\t45", 0},
        {"45\t", 0},
        {"4 5", 0},
        {"- 45", 0},
        {"+-45", 0},
        {"--45", 0},
        {"1e", 0},
        {"1e+", 0},
        {"1e2.5", 0},
        {"1 000", 0},
        {"1'000", 0},
        {"0045", 45},
        {"1,5E1", 15},
        {"\xEF\xBC\x91", 0},
        {"360", 360},
        {"-360", -360},
        {"359.9999", 359.9999},
    };
    ExpectReads(cases, -360, 360);
}

TEST(FieldTextToValue, TrailLengthFieldClampsMinFirst) {
    const TextCase cases[] = {
        {"250", 250},   {"", 25},        {"10", 25}, {"1000", 1000},
        {"1001", 1000}, {"1e300", 1000}, {"25", 25}, {"x", 25},
    };
    ExpectReads(cases, 25, 1000);
    EXPECT_EQ(FieldTextToValue("7", 10, 5), 5); // with min > max the max wins
}

TEST(FieldTextToValue, NearestDouble) {
    const TextCase cases[] = {
        {"0.1", 0.1},
        {"0,3", 0.3},
        {"9007199254740993", 9007199254740992.0},                       // a tie goes to even
        {"9007199254740993.000000000000000000001", 9007199254740994.0}, // just above it
        {"2.4703282292062328e-324", 0x1p-1074}, // rounds up to the smallest subnormal
        {"1.7976931348623157e308", DBL_MAX},
        {"00000000000000000000000000000000000000000001.5", 1.5},
        {"0.00000000000000000000000000000000000000000015e42", 0.15},
    };
    ExpectReads(cases, -DBL_MAX, DBL_MAX);
}

TEST(FieldTextToValue, BeyondTheDoubleRangeClampsBySign) {
    const std::string hundreds(400, '9');
    const TextCase cases[] = {
        {"1e400", 5},
        {"-1e400", -5},
        {"1E99999999999999999999999999", 5},
        {"-0.0000001e99999999999", -5},
        {hundreds.c_str(), 5},
        {"1e-400", 0}, // too small for a double: its nearest double is 0
        {"-1e-99999999999999999999", 0},
        {"2.4703282292062327e-324", 0}, // just below half the smallest subnormal
        {"0e99999999999999999999", 0},
    };
    ExpectReads(cases, -5, 5);
}

TEST(FieldTextToValue, ZeroReadsAsPositiveZero) {
    for (const char* text : {"-0", "-0.000", "-0e5", "-.", "-1e-400"})
        EXPECT_FALSE(std::signbit(FieldTextToValue(text, -1, 1))) << text;
}
