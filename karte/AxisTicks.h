#pragma once
// Where the axes of a map and its colour bar carry labels: the poster and the
// map window label them alike.
#include <vector>

namespace karte {

// The ticks of an angle axis: multiples of a step of 1, 2 or 5 times a power
// of ten inside the span, at most about ten of them.
std::vector<double> AngleTicks(double from, double to);

// The ticks of the colour bar: 1, 2 and 5 times the powers of ten between the
// first pass's time and the duration.
std::vector<double> TimeTicks(double first, double last);

} // namespace karte
