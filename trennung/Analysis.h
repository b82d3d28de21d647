#pragma once
// What a trace says: when the bobs first stand apart on screen, and how fast
// the state-space separation grows before it gets there.
#include <optional>
#include <span>

namespace trennung {

inline constexpr double PixelLevels[] = {1, 10, 100};

// The 0-based index of the first pass whose bobs are at least `pixels` apart.
std::optional<std::size_t> FirstPassApart(std::span<const double> pixelDistance, double pixels);

// The fit starts this far below the one-pixel level: four decades, well above
// the rounding noise (about 1e-16) that Variante 2 starts from, and where a
// separation far below a pixel grows as the chaos makes it, not yet bent by
// the size of the pendulum.
inline constexpr double FitLowerFraction = 1e-4;
// Fewer passes than this make no line worth quoting.
inline constexpr std::size_t FitMinimumPasses = 10;

struct GrowthFit {
    double Rate = 0;           // 1/s: the separation grows as e^(Rate·t)
    std::size_t FirstPass = 0; // 0-based, both ends included
    std::size_t LastPass = 0;
};

// A least-squares line through ln(separation) over time, over the span from
// the pass after the last one at or below FitLowerFraction·onePixel up to the
// first pass at or above onePixel; every separation inside lies between the
// two levels. With no such span, or a span too short, there is no fit.
std::optional<GrowthFit> FitGrowth(std::span<const double> times,
                                   std::span<const double> separation, double onePixel);

} // namespace trennung
