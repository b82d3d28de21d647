#pragma once
// Bit-for-bit comparison of states: == would call -0 and +0 equal, and an
// 80-bit value carries alignment filler whose bytes mean nothing.
#include "dynamics/Pendulum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>

namespace statebits {

inline std::string Hex(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::ostringstream out;
    out << std::hexfloat << value << " [" << std::hex << bits << "]";
    return out.str();
}

inline std::string Hex(long double value) {
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, &value, 8);
    std::memcpy(&signExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    std::ostringstream out;
    out << std::hexfloat << value << " [" << std::hex << signExponent << ":" << significand << "]";
    return out.str();
}

inline bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
inline bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

template <class Real>
testing::AssertionResult SameBits(const BasicPendulumState<Real>& a,
                                  const BasicPendulumState<Real>& b) {
    const Real av[] = {a.Theta1, a.Omega1, a.Theta2, a.Omega2};
    const Real bv[] = {b.Theta1, b.Omega1, b.Theta2, b.Omega2};
    const char* const names[] = {"Theta1", "Omega1", "Theta2", "Omega2"};
    for (int i = 0; i < 4; ++i)
        if (!SameBits(av[i], bv[i]))
            return testing::AssertionFailure()
                   << names[i] << ": " << Hex(av[i]) << " vs " << Hex(bv[i]);
    return testing::AssertionSuccess();
}

template <class Real>
BasicPendulumState<Real> Negated(const BasicPendulumState<Real>& s) {
    return {-s.Theta1, -s.Omega1, -s.Theta2, -s.Omega2};
}

} // namespace statebits
