#include "trennung/Perturbation.h"

#include "trennung/Measurement.h"

#include <cmath>

namespace trennung {
namespace {

// Least-squares slope of y over x.
double Slope(std::span<const long double> x, std::span<const long double> y) {
    long double mx = 0, my = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= x.size();
    my /= x.size();
    long double sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        sxy += (x[i] - mx) * (y[i] - my);
    }
    return static_cast<double>(sxy / sxx);
}

} // namespace

std::vector<PerturbationParting> PartWithPerturbations(const run::StartValues& start,
                                                       std::span<const double> sizes,
                                                       std::size_t passes) {
    const render::SceneGeometry geometry = WindowGeometry();
    std::vector<PerturbationParting> partings;
    for (const double size : sizes)
        partings.push_back({size, PartingPass(start, run::Mode::Variante1, passes,
                                              PerturbationPartingPixels, geometry, size)});
    return partings;
}

std::optional<PerturbationTrend> TrendOf(std::span<const PerturbationParting> partings,
                                         std::span<const double> times) {
    std::vector<long double> logInverse, time, logTime;
    for (const PerturbationParting& p : partings) {
        if (!p.Pass)
            continue;
        logInverse.push_back(-std::log((long double)p.Size));
        time.push_back(times[*p.Pass]);
        logTime.push_back(std::log((long double)times[*p.Pass]));
    }
    bool spread = false;
    for (const long double x : logInverse)
        spread |= x != logInverse.front();
    if (!spread)
        return std::nullopt;
    PerturbationTrend trend;
    trend.SecondsPerEFold = Slope(logInverse, time);
    trend.Power = Slope(logInverse, logTime);
    trend.Logarithmic = trend.Power < LogarithmicPowerBound;
    return trend;
}

} // namespace trennung
