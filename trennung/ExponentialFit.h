#pragma once
// Where a separation grows exponentially, and how fast: a straight line
// through its logarithm, over the longest stretch that is one.
#include <optional>
#include <span>

namespace trennung {

// Above this the separation is no longer small against the pendulum (angles
// of a tenth of a radian, speeds of a tenth of a radian per second): its
// growth bends, it saturates.
inline constexpr double SaturationLevel = 0.1;
// A stretch shorter than this many decades of the fitted line says little.
inline constexpr double FitMinimumDecades = 2;
// The share of the variance of the logarithm that the line must explain.
inline constexpr double FitMinimumGoodness = 0.98;
// Lines are tried between this many evenly spread passes at most.
inline constexpr std::size_t FitGridPoints = 300;

struct ExponentialFit {
    double Rate = 0;           // 1/s: the separation grows as e^(Rate·t)
    double Goodness = 0;       // R² of the line through ln(separation)
    double Decades = 0;        // Rate · (last time - first time) / ln 10
    double LogAtFirst = 0;     // the line's ln(separation) at the first pass
    std::size_t FirstPass = 0; // 0-based, both ends included
    std::size_t LastPass = 0;
};

// The line with the most decades among those with a goodness of at least
// FitMinimumGoodness, over FitMinimumDecades or more, beginning no earlier
// than `earliest` (after the start-up transient) and ending before the first
// separation at SaturationLevel. None when no stretch qualifies, or when a
// separation inside is zero.
std::optional<ExponentialFit> FitExponentialRange(std::span<const double> times,
                                                  std::span<const double> separation,
                                                  double earliest);

} // namespace trennung
