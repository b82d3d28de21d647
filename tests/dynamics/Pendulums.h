#pragma once
// The two pendulums side by side, for typed tests of what holds for both: the
// state type, its operations and accumulator, and the few values that differ.
#include "dynamics/Pendulum.h"

#include <gtest/gtest.h>

struct DoublePendulum {
    using Real = double;
    using State = PendulumState;
    // An angular velocity whose square overflows once it is stored as a double.
    static constexpr Real Huge = 1e200;
    // Subnormal in double: steps from it raise the underflow flag.
    static constexpr Real Tiny = 1e-310;

    static State Slope(const State& s) { return Derivatives(s); }
    static void Step(State& s) { StepPendulum(s); }
    static void Add(State& v, const State& other) { AddState(v, other); }
    static State Accumulator() { return StepAccumulator; }
};

struct ExtendedPendulum {
    using Real = long double;
    using State = PendulumStateExt;
    // Its square is beyond even the extended range.
    static constexpr Real Huge = 1e3000L;
    static constexpr Real Tiny = 1e-4940L;

    static State Slope(const State& s) { return DerivativesExt(s); }
    static void Step(State& s) { StepPendulumExt(s); }
    static void Add(State& v, const State& other) { AddStateExt(v, other); }
    static State Accumulator() { return StepAccumulatorExt; }
};

using BothPendulums = testing::Types<DoublePendulum, ExtendedPendulum>;

// A state given in extended precision, held as the pendulum holds it: rounded
// to double for the double pendulum, as the run set-up rounds its start.
template <class P>
typename P::State StateOf(long double theta1, long double omega1, long double theta2,
                          long double omega2) {
    using Real = typename P::Real;
    return {static_cast<Real>(theta1), static_cast<Real>(omega1), static_cast<Real>(theta2),
            static_cast<Real>(omega2)};
}

// Sets the model constants a test runs with.
inline void UseParams(double lengthFactor, double timeStep) {
    SimParams.LengthFactor = lengthFactor;
    SimParams.TimeStep = timeStep;
}
