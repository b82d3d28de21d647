#pragma once
// Scene coordinates are worked out in 80-bit extended precision and rounded to
// whole pixels only at the end, halves to the even neighbour.
#include <cmath>
#include <limits>

namespace render {

static_assert(std::numeric_limits<long double>::digits == 64,
              "scene coordinates need the 80-bit extended format");

// std::lrint follows the current rounding mode, which the program leaves at
// round-to-nearest-even; std::lround would send halves away from zero.
inline int RoundToPixel(long double value) {
    return static_cast<int>(std::lrint(value));
}

} // namespace render
