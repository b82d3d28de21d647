// The step's accuracy, seen against the motion it approximates: the error of
// one step must fall by 2^5 and the error after a fixed time by 2^4 when the
// step is halved, as a fourth-order method's does.
#include "tests/dynamics/Pendulums.h"

#include <algorithm>
#include <cmath>

namespace {

template <class P>
class StepAccuracy : public testing::Test {};
TYPED_TEST_SUITE(StepAccuracy, BothPendulums);

template <class Real>
long double Energy(const BasicPendulumState<Real>& s) {
    const long double t1 = s.Theta1;
    const long double t2 = s.Theta2;
    const long double w1 = s.Omega1;
    const long double w2 = s.Omega2;
    const long double kinetic = 0.5L * (2 * w1 * w1 + w2 * w2 + 2 * w1 * w2 * std::cos(t1 - t2));
    const long double potential =
        (1 / static_cast<long double>(SimParams.LengthFactor)) * (2 * std::cos(t1) + std::cos(t2));
    return kinetic - potential;
}

// The largest deviation of the energy from its start over `seconds`.
template <class P>
long double EnergyDrift(typename P::State state, double timeStep, double seconds) {
    UseParams(0.8, timeStep);
    const long double start = Energy(state);
    long double drift = 0;
    for (long steps = std::lround(seconds / timeStep); steps > 0; --steps) {
        P::Step(state);
        drift = std::fmax(drift, std::fabs(Energy(state) - start));
    }
    return drift;
}

// The largest difference of one step of Δt from the same interval crossed in
// 64 steps of the extended pendulum, whose error is then smaller by 64^4.
template <class P>
long double OneStepError(const typename P::State& start, double timeStep) {
    UseParams(0.8, timeStep);
    typename P::State coarse = start;
    P::Step(coarse);
    UseParams(0.8, timeStep / 64);
    PendulumStateExt fine{start.Theta1, start.Omega1, start.Theta2, start.Omega2};
    for (int i = 0; i < 64; ++i)
        StepPendulumExt(fine);
    return std::max({std::fabs(coarse.Theta1 - fine.Theta1), std::fabs(coarse.Omega1 - fine.Omega1),
                     std::fabs(coarse.Theta2 - fine.Theta2),
                     std::fabs(coarse.Omega2 - fine.Omega2)});
}

} // namespace

TYPED_TEST(StepAccuracy, EnergyErrorFallsWithTheFourthPowerOfTheStep) {
    const auto start = StateOf<TypeParam>(DegreesToRadians(45), 1, DegreesToRadians(135), 0);
    const long double coarse = EnergyDrift<TypeParam>(start, 0.01, 3.0);
    const long double fine = EnergyDrift<TypeParam>(start, 0.005, 3.0);
    EXPECT_LT(coarse, 1e-7L);
    EXPECT_GT(coarse / fine, 10.0L);
    EXPECT_LT(coarse / fine, 24.0L);
}

TYPED_TEST(StepAccuracy, OneStepErrorFallsWithTheFifthPowerOfTheStep) {
    const typename TypeParam::State starts[] = {
        StateOf<TypeParam>(DegreesToRadians(45), 1, DegreesToRadians(135), 0),
        StateOf<TypeParam>(-2.0L, -4.5L, 1.9L, 5.001L),
        StateOf<TypeParam>(0.25L, 0.125L, -0.5L, 3.0L),
    };
    for (const auto& start : starts) {
        const long double e2 = OneStepError<TypeParam>(start, 0.02);
        const long double e1 = OneStepError<TypeParam>(start, 0.01);
        const long double eHalf = OneStepError<TypeParam>(start, 0.005);
        // 2^5 = 32; a third-order step would give 16, a second-order one 8.
        EXPECT_GT(e2 / e1, 26.0L) << e2 << " " << e1;
        EXPECT_LT(e2 / e1, 38.0L) << e2 << " " << e1;
        EXPECT_GT(e1 / eHalf, 26.0L) << e1 << " " << eHalf;
        EXPECT_LT(e1 / eHalf, 38.0L) << e1 << " " << eHalf;
    }
}
