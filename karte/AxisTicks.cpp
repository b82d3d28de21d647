#include "karte/AxisTicks.h"

#include <cmath>

namespace karte {
namespace {

double TickStep(double span) {
    const double power = std::pow(10.0, std::floor(std::log10(span / 10)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (span / (power * factor) <= 10)
            return power * factor;
    }
    return power * 10;
}

} // namespace

std::vector<double> AngleTicks(double from, double to) {
    const double step = TickStep(to - from);
    std::vector<double> ticks;
    for (double k = std::ceil(from / step); k * step <= to + step * 1e-9; ++k)
        ticks.push_back(k * step);
    return ticks;
}

std::vector<double> TimeTicks(double first, double last) {
    std::vector<double> ticks;
    for (int decade = static_cast<int>(std::floor(std::log10(first)));
         decade <= static_cast<int>(std::ceil(std::log10(last))); ++decade) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double t = factor * std::pow(10.0, decade);
            if (t >= first * (1 - 1e-9) && t <= last * (1 + 1e-9))
                ticks.push_back(t);
        }
    }
    return ticks;
}

} // namespace karte
