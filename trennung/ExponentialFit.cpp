#include "trennung/ExponentialFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace trennung {
namespace {

constexpr std::size_t MinimumPasses = 10;

// Running sums, so that the line over any stretch costs a few subtractions.
// Times are taken from the first pass: their squares would swamp the slope.
struct Sums {
    std::vector<long double> N, T, Y, TT, TY, YY;

    Sums(std::span<const double> times, std::span<const double> separation, std::size_t end)
        : N(end + 1), T(end + 1), Y(end + 1), TT(end + 1), TY(end + 1), YY(end + 1) {
        for (std::size_t i = 0; i < end; ++i) {
            const long double t = times[i] - (long double)times[0];
            const bool usable = separation[i] > 0;
            const long double y = usable ? std::log((long double)separation[i]) : 0;
            N[i + 1] = N[i] + (usable ? 1 : 0);
            T[i + 1] = T[i] + t;
            Y[i + 1] = Y[i] + y;
            TT[i + 1] = TT[i] + t * t;
            TY[i + 1] = TY[i] + t * y;
            YY[i + 1] = YY[i] + y * y;
        }
    }
};

} // namespace

std::optional<ExponentialFit> FitExponentialRange(std::span<const double> times,
                                                  std::span<const double> separation,
                                                  double earliest) {
    std::size_t end = 0;
    while (end < separation.size() && separation[end] < SaturationLevel)
        ++end;
    std::size_t begin = 0;
    while (begin < end && times[begin] < earliest)
        ++begin;
    if (end < begin + MinimumPasses)
        return std::nullopt;
    const Sums sums(times, separation, end);
    std::vector<std::size_t> grid;
    const std::size_t stride = std::max<std::size_t>(1, (end - begin) / FitGridPoints);
    for (std::size_t pass = begin; pass < end; pass += stride)
        grid.push_back(pass);
    grid.push_back(end - 1);

    std::optional<ExponentialFit> best;
    for (std::size_t a = 0; a < grid.size(); ++a) {
        for (std::size_t b = a + 1; b < grid.size(); ++b) {
            const std::size_t first = grid[a], last = grid[b];
            const std::size_t count = last - first + 1;
            if (count < MinimumPasses || sums.N[last + 1] - sums.N[first] != count)
                continue;
            const long double n = count;
            const long double st = sums.T[last + 1] - sums.T[first];
            const long double sy = sums.Y[last + 1] - sums.Y[first];
            const long double stt = sums.TT[last + 1] - sums.TT[first] - st * st / n;
            const long double sty = sums.TY[last + 1] - sums.TY[first] - st * sy / n;
            const long double syy = sums.YY[last + 1] - sums.YY[first] - sy * sy / n;
            if (!(stt > 0) || !(syy > 0))
                continue;
            const long double rate = sty / stt;
            const double decades = static_cast<double>(
                rate * (times[last] - (long double)times[first]) / std::log(10.0L));
            const double goodness = static_cast<double>(sty * sty / (stt * syy));
            if (rate <= 0 || decades < FitMinimumDecades || goodness < FitMinimumGoodness)
                continue;
            if (!best || decades > best->Decades) {
                // Through the means, back to the first pass.
                const long double logAtFirst =
                    sy / n + rate * ((times[first] - (long double)times[0]) - st / n);
                best = ExponentialFit{static_cast<double>(rate),       goodness, decades,
                                      static_cast<double>(logAtFirst), first,    last};
            }
        }
    }
    return best;
}

} // namespace trennung
