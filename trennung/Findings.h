#pragma once
// Everything the tool says about one start, computed once and then written
// as the report, as JSON and as the plot.
#include "trennung/Analysis.h"
#include "trennung/Arguments.h"
#include "trennung/ExponentialFit.h"
#include "trennung/Lyapunov.h"
#include "trennung/Measurement.h"
#include "trennung/Perturbation.h"

#include <array>
#include <optional>
#include <vector>

namespace trennung {

inline constexpr std::size_t PixelLevelCount = std::size(PixelLevels);

struct ModeFindings {
    // Per pixel level: the first pass whose drawn, rounded bobs are that far
    // apart (what the window shows), and the first whose true bobs are.
    std::array<std::optional<std::size_t>, PixelLevelCount> Partings;
    std::array<std::optional<std::size_t>, PixelLevelCount> TruePartings;
    std::optional<ExponentialFit> Fit; // none for regular motion
};

// The model: unit masses, arms of length l, gravity g, l/g = the run's K.
struct ModelFacts {
    double GravityOverLength = 0; // g/l in 1/s²
    double NaturalRate = 0;       // √(g/l) in 1/s
    double Energy = 0;            // of the start, in units of m·g·l, zero at the pivot
    double ArmPixels = 0;         // an arm's length on screen
    double OnePixel = 0;          // the state-space separation that moves a bob a pixel
};
// The lowest energy, in m·g·l, at rest hanging down, and the lowest at
// which an arm can go over the top (the lower arm upright, the upper down).
inline constexpr double RestEnergy = -3;
inline constexpr double OverTheTopEnergy = -1;

struct Findings {
    ModelFacts Model;
    LyapunovEstimate Lyapunov;
    bool Chaotic = false;
    ModeFindings Variante1;
    ModeFindings Variante2;
    std::vector<PerturbationParting> Perturbations;
    std::optional<PerturbationTrend> Trend;
};

ModelFacts ModelOf(const run::StartValues& start, const Measurement& measurement);

// Runs the Lyapunov estimate and the perturbed runs; overwrites the
// program's pendulum states and SimParams, as a run does.
Findings Analyse(const Settings& settings, const Measurement& measurement);

} // namespace trennung
