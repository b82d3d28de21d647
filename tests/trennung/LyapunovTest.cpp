// The Lyapunov exponent and the verdict against known answers: starts whose
// motion is regular, the upright balance, and the default chaotic start
// against a computation of its own that shares nothing with the program's
// step but the physics.
#include "trennung/Lyapunov.h"
#include "trennung/Defaults.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

// The textbook double pendulum with unit masses and arms of unit length,
// g = 1/K: the program's model written as a physics book has it, integrated
// in long double with a step of 5 ms and angles never wrapped.
using Extended = long double;
using State = std::array<Extended, 4>; // θ1, ω1, θ2, ω2
constexpr Extended Gravity = 1 / 0.8L;

State Slope(const State& s) {
    const Extended d = s[0] - s[2];
    const Extended denominator = 3 - std::cos(2 * d);
    const Extended a1 = (-3 * Gravity * std::sin(s[0]) - Gravity * std::sin(s[0] - 2 * s[2]) -
                         2 * std::sin(d) * (s[3] * s[3] + s[1] * s[1] * std::cos(d))) /
                        denominator;
    const Extended a2 =
        2 * std::sin(d) *
        (2 * s[1] * s[1] + 2 * Gravity * std::cos(s[0]) + s[3] * s[3] * std::cos(d)) / denominator;
    return {s[1], a1, s[3], a2};
}

State Along(const State& y, Extended h, const State& k) {
    return {y[0] + h * k[0], y[1] + h * k[1], y[2] + h * k[2], y[3] + h * k[3]};
}

void RungeKutta(State& y, Extended h) {
    const State k1 = Slope(y);
    const State k2 = Slope(Along(y, h / 2, k1));
    const State k3 = Slope(Along(y, h / 2, k2));
    const State k4 = Slope(Along(y, h, k3));
    for (int i = 0; i < 4; ++i)
        y[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
}

// Benettin's method on the textbook pendulum: a neighbour 1e-9 away, pulled
// back every half second.
double IndependentExponent(const run::StartValues& start, Extended duration) {
    const Extended pi = 3.14159265358979323846264338327950288L;
    State x{start.Angle1 * pi / 180, start.Omega1, start.Angle2 * pi / 180, start.Omega2};
    const Extended h = 0.005L, d0 = 1e-9L;
    const int stepsPerPull = 100;
    State y = Along(x, d0 / 2, {1, 1, 1, 1});
    const long pulls = std::lround(duration / (h * stepsPerPull));
    Extended growth = 0;
    for (long i = 0; i < pulls; ++i) {
        for (int k = 0; k < stepsPerPull; ++k) {
            RungeKutta(x, h);
            RungeKutta(y, h);
        }
        const State d{y[0] - x[0], y[1] - x[1], y[2] - x[2], y[3] - x[3]};
        const Extended norm = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2] + d[3] * d[3]);
        growth += std::log(norm / d0);
        y = Along(x, d0 / norm, d);
    }
    return static_cast<double>(growth / (pulls * h * stepsPerPull));
}

TEST(Lyapunov, TheDefaultStartAgreesWithAnIndependentComputation) {
    const trennung::LyapunovEstimate estimate =
        trennung::EstimateLyapunov(trennung::DefaultStart, trennung::DefaultLyapunovDuration);
    const double independent = IndependentExponent(trennung::DefaultStart, 2000);
    EXPECT_NEAR(estimate.Exponent, independent, 0.1 * independent);
    // The stated uncertainty covers the difference between the two.
    EXPECT_LT(std::abs(estimate.Exponent - independent), 3 * estimate.Uncertainty);
    EXPECT_EQ(estimate.Duration, trennung::DefaultLyapunovDuration);
    EXPECT_EQ(estimate.Blocks.size(), static_cast<std::size_t>(trennung::LyapunovBlocks));
    EXPECT_TRUE(trennung::IsChaotic(estimate));
}

// Starts on tori (the arms swinging or turning together, and a small swing):
// the separation grows linearly, the exponent is zero. The upright balance
// falls off at √((2+√2)·g/l) = 2.066 /s, but the motion after it is chaos of
// an exponent far smaller: a long run must not report the fall.
TEST(Lyapunov, RegularStartsAreRegularAndTheUprightBalanceIsNotItsFall) {
    struct Case {
        run::StartValues Start;
        bool Chaotic;
        double Below; // 1/s
    };
    const Case cases[] = {
        {{0, 5, 0, 5, 10}, false, 0.01},   {{0, 3, 0, 3, 10}, false, 0.01},
        {{0, 2.5, 0, 4, 10}, false, 0.01}, {{10, 0, 10, 0, 10}, false, 0.01},
        {{180, 0, 180, 0, 10}, true, 1.0},
    };
    for (const Case& c : cases) {
        const auto& s = c.Start;
        SCOPED_TRACE(std::to_string(s.Angle1) + "/" + std::to_string(s.Omega1) + "/" +
                     std::to_string(s.Angle2) + "/" + std::to_string(s.Omega2));
        const trennung::LyapunovEstimate estimate =
            trennung::EstimateLyapunov(s, trennung::DefaultLyapunovDuration);
        EXPECT_EQ(trennung::IsChaotic(estimate), c.Chaotic)
            << estimate.Exponent << " ± " << estimate.Uncertainty;
        EXPECT_LT(estimate.Exponent, c.Below);
        if (c.Chaotic) {
            EXPECT_GT(estimate.Exponent, 0.1);
        }
    }
}

// Each condition of the verdict on its own: the exponent against its
// uncertainty, and the growth over the run against a power of time.
TEST(Lyapunov, TheVerdictNeedsBothConditions) {
    struct Case {
        double Exponent, Uncertainty, Duration;
        bool Chaotic;
    };
    // 3·ln(2000) = 22.8: the growth λ·T must exceed it.
    const Case cases[] = {
        {0.34, 0.01, 2000, true},      {0.34, 0.12, 2000, false}, // under three uncertainties
        {0.0008, 0.0002, 2000, false}, // four uncertainties, but λ·T = 1.6: linear growth
        {0.012, 0.001, 2000, true},    // λ·T = 24
        {0.011, 0.001, 2000, false},   // λ·T = 22
        {0, 0, 2000, false},
    };
    for (const Case& c : cases) {
        trennung::LyapunovEstimate estimate;
        estimate.Exponent = c.Exponent;
        estimate.Uncertainty = c.Uncertainty;
        estimate.Duration = c.Duration;
        EXPECT_EQ(trennung::IsChaotic(estimate), c.Chaotic) << c.Exponent << " ± " << c.Uncertainty;
    }
}

TEST(Lyapunov, ARunShorterThanTheBlocksStillGivesAnEstimate) {
    const trennung::LyapunovEstimate estimate =
        trennung::EstimateLyapunov(trennung::DefaultStart, 5);
    EXPECT_EQ(estimate.Duration, 5);
    EXPECT_EQ(estimate.Blocks.size(), 5u);
    EXPECT_TRUE(std::isfinite(estimate.Exponent));
    EXPECT_TRUE(std::isfinite(estimate.Uncertainty));
}

} // namespace
