#include "trennung/Analysis.h"

#include <cmath>

namespace trennung {

std::optional<std::size_t> FirstPassApart(std::span<const double> pixelDistance, double pixels) {
    for (std::size_t pass = 0; pass < pixelDistance.size(); ++pass) {
        if (pixelDistance[pass] >= pixels)
            return pass;
    }
    return std::nullopt;
}

std::optional<GrowthFit> FitGrowth(std::span<const double> times,
                                   std::span<const double> separation, double onePixel) {
    std::size_t last = 0;
    while (last < separation.size() && !(separation[last] >= onePixel))
        ++last;
    if (last == separation.size())
        return std::nullopt;
    std::size_t first = last;
    while (first > 0 && separation[first - 1] > FitLowerFraction * onePixel)
        --first;
    const std::size_t count = last - first + 1;
    if (count < FitMinimumPasses)
        return std::nullopt;
    // Centred sums: the times run into the thousands, their squares would
    // swamp the slope.
    long double meanT = 0, meanY = 0;
    for (std::size_t i = first; i <= last; ++i) {
        meanT += times[i];
        meanY += std::log((long double)separation[i]);
    }
    meanT /= count;
    meanY /= count;
    long double stt = 0, sty = 0;
    for (std::size_t i = first; i <= last; ++i) {
        const long double t = times[i] - meanT;
        stt += t * t;
        sty += t * (std::log((long double)separation[i]) - meanY);
    }
    return GrowthFit{static_cast<double>(sty / stt), first, last};
}

} // namespace trennung
