#pragma once
// The largest Lyapunov exponent of a start: how fast two neighbouring runs of
// the window's own double-precision step part on average, measured with a
// neighbour that is pulled back to a fixed tiny distance at fixed intervals so
// that its distance never saturates (Benettin et al., 1976).
#include "run/RunStart.h"

#include <vector>

namespace trennung {

// The neighbour's distance in the state space (θ1, ω1, θ2, ω2), far above the
// rounding of a double (1e-16) and far below any bending by the pendulum's size.
inline constexpr double NeighbourDistance = 1e-8;
// Simulated seconds between two pulls back.
inline constexpr double RenormalisationInterval = 1.0;
// The run is cut into this many blocks of equal length; the spread of their
// estimates gives the uncertainty.
inline constexpr int LyapunovBlocks = 20;

struct LyapunovEstimate {
    double Exponent = 0;        // 1/s
    double Uncertainty = 0;     // 1/s: the standard error of the mean of the block estimates
    double Duration = 0;        // simulated seconds, a whole number of intervals
    std::vector<double> Blocks; // 1/s, one estimate per block
};

// The verdict "chaotisch": the exponent lies more than VerdictSigmas
// uncertainties above zero, and over the run it made the neighbour grow by
// more than a power t^PolynomialPowerBound of time would: a separation
// growing like t^p gives Exponent · Duration ≈ p · ln(Duration / interval).
// Anything else is "regulär".
inline constexpr double VerdictSigmas = 3;
inline constexpr double PolynomialPowerBound = 3;
bool IsChaotic(const LyapunovEstimate& estimate);

// Overwrites SimParams, as a run does; the pendulum globals are left alone.
LyapunovEstimate EstimateLyapunov(const run::StartValues& start, double duration);

} // namespace trennung
