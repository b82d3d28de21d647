#include "trennung/PassTime.h"

#include <charconv>
#include <cmath>

namespace trennung {

int TimeStepDecimals(double timeStep) {
    for (int decimals = 0; decimals < 9; ++decimals) {
        const double scaled = timeStep * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) <= 1e-9 * scaled)
            return decimals;
    }
    return 9;
}

std::string PassTimeText(std::size_t pass, double timeStep, char decimalSeparator) {
    const int decimals = TimeStepDecimals(timeStep);
    // In whole units of the last decimal, so that no rounding of the
    // product shows: 3000 · 1 hundredth is exactly 30.00.
    const long long units = std::llround(timeStep * std::pow(10.0, decimals));
    std::string digits = std::to_string(static_cast<long long>(pass) * units);
    if (decimals == 0)
        return digits;
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, decimalSeparator);
    return digits;
}

} // namespace trennung
