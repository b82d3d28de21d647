// A check on the formulas as a whole: the energy of the frictionless pendulum
// (unit masses and arm lengths, g/l = 1/K) is conserved by the true motion, and
// the fourth-order method's error in it falls by 2^4 when the step is halved.
#include "dynamics/Pendulum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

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
template <class Real, class Step>
long double EnergyDrift(BasicPendulumState<Real> state, double timeStep, double seconds,
                        Step step) {
    SimParams.LengthFactor = 0.8;
    SimParams.TimeStep = timeStep;
    const long double start = Energy(state);
    long double drift = 0;
    for (long steps = std::lround(seconds / timeStep); steps > 0; --steps) {
        step(state);
        drift = std::fmax(drift, std::fabs(Energy(state) - start));
    }
    return drift;
}

template <class Real, class Step>
void ExpectFourthOrder(const BasicPendulumState<Real>& start, Step step) {
    const long double coarse = EnergyDrift(start, 0.01, 3.0, step);
    const long double fine = EnergyDrift(start, 0.005, 3.0, step);
    EXPECT_LT(coarse, 1e-7L);
    EXPECT_GT(coarse / fine, 10.0L);
    EXPECT_LT(coarse / fine, 24.0L);
}

} // namespace

TEST(StepPendulum, EnergyErrorFallsWithTheFourthPowerOfTheStep) {
    ExpectFourthOrder(PendulumState{0.7853981633974483, 1.0, 2.356194490192345, 0.0},
                      [](PendulumState& s) { StepPendulum(s); });
}

TEST(StepPendulumExt, EnergyErrorFallsWithTheFourthPowerOfTheStep) {
    ExpectFourthOrder(PendulumStateExt{DegreesToRadians(45), 1.0L, DegreesToRadians(135), 0.0L},
                      [](PendulumStateExt& s) { StepPendulumExt(s); });
}
