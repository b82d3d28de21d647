// A double pendulum computes in extended precision and rounds each stored
// element twice; plain double arithmetic rounds once and gives other numbers.
#include "tests/dynamics/StateBits.h"

#include <cmath>

using statebits::Hex;
using statebits::SameBits;

namespace {

// The equations of motion as written out step by step: every operation in
// extended; c, s and the results stored in the state's precision.
template <class Real>
BasicPendulumState<Real> LiteralDerivatives(const BasicPendulumState<Real>& state) {
    using Extended = long double;
    const Extended k = SimParams.LengthFactor;
    const Extended theta1 = state.Theta1;
    const Extended theta2 = state.Theta2;
    const Extended omega1 = state.Omega1;
    const Extended omega2 = state.Omega2;
    const Real c = static_cast<Real>(std::cos(theta1 - theta2));
    const Real s = static_cast<Real>(std::sin(theta2 - theta1));
    BasicPendulumState<Real> slope;
    slope.Theta1 = state.Omega1;
    slope.Theta2 = state.Omega2;
    const Extended a = ((omega1 * omega1) * c + omega2 * omega2) * s;
    const Extended b = std::sin(theta1) * 2 - std::sin(theta2) * c;
    const Extended n1 = a - b * (1 / k);
    const Extended d1 = 2 - static_cast<Extended>(c) * c;
    slope.Omega1 = static_cast<Real>(n1 / d1);
    const Extended p = ((omega1 * omega1) * 2 + (omega2 * omega2) * c) * s;
    const Extended q = std::sin(theta1) * c - std::sin(theta2);
    const Extended n2 = p - q * (2 / k);
    const Extended d2 = static_cast<Extended>(c) * c - 2;
    slope.Omega2 = static_cast<Real>(n2 / d2);
    return slope;
}

// Every operation in double: what the double pendulum must not be.
PendulumState PlainDerivatives(const PendulumState& s) {
    const double k = SimParams.LengthFactor;
    const double c = static_cast<double>(std::cos(static_cast<long double>(s.Theta1 - s.Theta2)));
    const double sn = static_cast<double>(std::sin(static_cast<long double>(s.Theta2 - s.Theta1)));
    const double sin1 = static_cast<double>(std::sin(static_cast<long double>(s.Theta1)));
    const double sin2 = static_cast<double>(std::sin(static_cast<long double>(s.Theta2)));
    const double a = ((s.Omega1 * s.Omega1) * c + s.Omega2 * s.Omega2) * sn;
    const double b = sin1 * 2 - sin2 * c;
    const double p = ((s.Omega1 * s.Omega1) * 2 + (s.Omega2 * s.Omega2) * c) * sn;
    const double q = sin1 * c - sin2;
    return {s.Omega1, (a - b * (1 / k)) / (2 - c * c), s.Omega2, (p - q * (2 / k)) / (c * c - 2)};
}

PendulumState Plus(const PendulumState& s, double f, const PendulumState& k) {
    return {s.Theta1 + f * k.Theta1, s.Omega1 + f * k.Omega1, s.Theta2 + f * k.Theta2,
            s.Omega2 + f * k.Omega2};
}

PendulumState PlainStep(const PendulumState& s) {
    const double dt = SimParams.TimeStep;
    const PendulumState k1 = PlainDerivatives(s);
    const PendulumState k2 = PlainDerivatives(Plus(s, dt / 2, k1));
    const PendulumState k3 = PlainDerivatives(Plus(s, dt / 2, k2));
    const PendulumState k4 = PlainDerivatives(Plus(s, dt, k3));
    const auto weighted = [&](double PendulumState::*e) {
        return s.*e + dt / 3 * ((((k1.*e + k4.*e) * 0.5) + k2.*e) + k3.*e);
    };
    return {weighted(&PendulumState::Theta1), weighted(&PendulumState::Omega1),
            weighted(&PendulumState::Theta2), weighted(&PendulumState::Omega2)};
}

} // namespace

TEST(VectorOperations, RoundToSixtyFourBitsBeforeDouble) {
    // 1 + 2^-53 + 2^-105: to 64 bits a tie between doubles, which goes to even.
    PendulumState sum{1.0, 1.0, 1.0, 1.0};
    const double addend = 0x1.0000000000001p-53;
    AddState(sum, {addend, addend, addend, addend});
    EXPECT_TRUE(SameBits(sum, PendulumState{1.0, 1.0, 1.0, 1.0}));
    volatile double one = 1.0;
    EXPECT_EQ(one + addend, 0x1.0000000000001p+0); // rounded once

    // A product whose 64-bit rounding lands exactly between two doubles.
    const double a = 0x1.a4c1acp+0;
    const double b = 0x1.6b0dff3094786p+0;
    PendulumState product{b, b, b, b};
    ScaleState(product, a);
    const double twice = 0x1.2a5ad0133f55p+1;
    EXPECT_TRUE(SameBits(product, PendulumState{twice, twice, twice, twice}));
    volatile double va = a;
    EXPECT_EQ(va * b, 0x1.2a5ad0133f551p+1);
}

// Along a chaotic trajectory: the slopes are exactly those of the steps as
// written, while plain double arithmetic gives other last bits in most states.
TEST(Derivatives, RoundsWhereItStoresAndNowhereElse) {
    SimParams.LengthFactor = 0.8;
    SimParams.TimeStep = 0.01;
    constexpr int states = 500;
    PendulumState state{0.7853981633974483, 1.0, 2.356194490192345, 0.0};
    int plainDiffers = 0;
    for (int i = 0; i < states; ++i) {
        const PendulumState slope = Derivatives(state);
        ASSERT_TRUE(SameBits(slope, LiteralDerivatives(state))) << "state " << i;
        const PendulumState plainSlope = PlainDerivatives(state);
        plainDiffers += !SameBits(slope, plainSlope);
        EXPECT_NEAR(slope.Omega1, plainSlope.Omega1, 1e-14);
        EXPECT_NEAR(slope.Omega2, plainSlope.Omega2, 1e-14);
        StepPendulum(state);
    }
    EXPECT_GT(plainDiffers, states / 2);
}

TEST(DerivativesExt, RoundsNowhere) {
    SimParams.LengthFactor = 0.8;
    SimParams.TimeStep = 0.01;
    PendulumStateExt state{DegreesToRadians(45), 1.0L, DegreesToRadians(135), 0.0L};
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(SameBits(DerivativesExt(state), LiteralDerivatives(state))) << "state " << i;
        StepPendulumExt(state);
    }
}

// Whole steps part from plain double arithmetic, too, now and then.
TEST(StepPendulum, DiffersFromPlainDoubleArithmeticOnlyInTheLastBits) {
    SimParams.LengthFactor = 0.8;
    SimParams.TimeStep = 0.01;
    PendulumState state{0.7853981633974483, 1.0, 2.356194490192345, 0.0};
    int differing = 0;
    for (int i = 0; i < 200; ++i) {
        const PendulumState plain = PlainStep(state);
        StepPendulum(state);
        differing += !SameBits(state, plain);
        EXPECT_NEAR(state.Theta1, plain.Theta1, 1e-15);
        EXPECT_NEAR(state.Omega1, plain.Omega1, 1e-15);
        EXPECT_NEAR(state.Theta2, plain.Theta2, 1e-15);
        EXPECT_NEAR(state.Omega2, plain.Omega2, 1e-15) << Hex(state.Omega2);
    }
    EXPECT_GT(differing, 0);
}
