// The extended constants and the arithmetic environment they rely on.
#include "dynamics/Pendulum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

TEST(Constants, PiIsPiRoundedToTheExtendedFormat) {
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, &Pi, 8);
    std::memcpy(&signExponent, reinterpret_cast<const char*>(&Pi) + 8, 2);
    EXPECT_EQ(significand, 0xC90FDAA22168C235u);
    EXPECT_EQ(signExponent, 0x3FFF + 1); // exponent 1, positive
    EXPECT_EQ(Pi, 3.1415926535897932385L);
    EXPECT_EQ(TwoPi, Pi + Pi);
    EXPECT_GT(Pi, 3.141592653589793); // so the double nearest π is never wrapped
}

TEST(Constants, DegreesBecomeExtendedRadians) {
    EXPECT_EQ(DegreesToRadians(180), Pi);
    EXPECT_EQ(DegreesToRadians(-360), -TwoPi);
    volatile double degrees = 45;
    const long double radians = DegreesToRadians(degrees);
    EXPECT_NEAR(radians, 0.78539816339744830962L, 1e-19L);
    EXPECT_NE(radians, static_cast<long double>(static_cast<double>(radians)));
}

// The x87 unit must round to a 64-bit significand (the Linux default); a
// precision control of 53 bits would silently turn every step into another.
TEST(Constants, X87RoundsToSixtyFourBitsToNearest) {
    std::uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    EXPECT_EQ((control >> 8) & 3, 3) << "precision control";
    EXPECT_EQ((control >> 10) & 3, 0) << "rounding control";
}
