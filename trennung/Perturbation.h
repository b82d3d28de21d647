#pragma once
// Variante 1 with other offsets of the lower arm's angular velocity than the
// window's 0.001: when the bobs part, against the size of the offset. For
// chaos the parting time grows like ln(1/δ)/λ, for regular motion like 1/δ.
#include "run/RunStart.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace trennung {

// The parting that is compared: the lower bobs drawn this many pixels apart.
inline constexpr double PerturbationPartingPixels = 10;
// A power of 1/δ below this is growth like a logarithm, not like 1/δ.
inline constexpr double LogarithmicPowerBound = 0.5;

struct PerturbationParting {
    double Size = 0;                 // rad/s added to the lower arm's start
    std::optional<std::size_t> Pass; // 0-based; none within the passes
};

// Each size run as a run of Variante 1, up to the parting or `passes` passes.
// Overwrites the program's pendulum states and SimParams, as a run does.
std::vector<PerturbationParting> PartWithPerturbations(const run::StartValues& start,
                                                       std::span<const double> sizes,
                                                       std::size_t passes);

struct PerturbationTrend {
    // Seconds of parting time gained per factor e smaller δ: a line through
    // the times over ln(1/δ). For chaos about 1/λ.
    double SecondsPerEFold = 0;
    // p of the line through ln(time) over ln(1/δ): time ∝ (1/δ)^p, 1 for
    // regular motion, near 0 for chaos.
    double Power = 0;
    bool Logarithmic = false; // Power < LogarithmicPowerBound
};

// From the sizes that parted, at least two of different size; `times` are
// the pass times.
std::optional<PerturbationTrend> TrendOf(std::span<const PerturbationParting> partings,
                                         std::span<const double> times);

} // namespace trennung
