// Bringing the angles back into [-π, π] after a step, seen with TimeStep 0 so
// that the step itself changes nothing.
#include "tests/dynamics/Pendulums.h"
#include "tests/dynamics/StateBits.h"

#include <cmath>
#include <vector>

using statebits::Hex;
using statebits::SameBits;

namespace {

template <class P>
class StepWrap : public testing::Test {};
TYPED_TEST_SUITE(StepWrap, BothPendulums);

template <class Real>
struct WrapCase {
    Real Angle;
    Real Wrapped;
};

template <class Real>
std::vector<WrapCase<Real>> WrapCases();

// The double nearest π lies below the extended π and is left alone; the next
// double above it wraps by the extended 2π and is rounded once.
template <>
std::vector<WrapCase<double>> WrapCases() {
    constexpr double nearestPi = 3.141592653589793;
    const double above = std::nextafter(nearestPi, 4.0);
    // The same wrap in plain double arithmetic lands one unit closer to zero.
    EXPECT_NE(above - 2 * nearestPi, -nearestPi);
    return {
        {above, -nearestPi},
        {-above, nearestPi},
        {nearestPi, nearestPi},
        {-nearestPi, -nearestPi},
    };
}

// The extended π itself is left alone; its neighbours wrap to the neighbours
// of the other end.
template <>
std::vector<WrapCase<long double>> WrapCases() {
    const long double above = std::nextafter(Pi, 4.0L);
    EXPECT_EQ(above, Pi + 0x1p-62L);
    return {
        {above, -Pi + 0x1p-62L},
        {-above, Pi - 0x1p-62L},
        {Pi, Pi},
        {-Pi, -Pi},
    };
}

template <class P>
void StepStill(typename P::State& state) {
    UseParams(0.8, 0.0);
    P::Step(state);
}

} // namespace

TYPED_TEST(StepWrap, WrapsByTheExtendedTwoPi) {
    using State = typename TypeParam::State;
    for (const auto& c : WrapCases<typename TypeParam::Real>()) {
        State first{c.Angle, 1.5, 0.5, -2.0};
        StepStill<TypeParam>(first);
        EXPECT_TRUE(SameBits(first, State{c.Wrapped, 1.5, 0.5, -2.0})) << Hex(c.Angle);

        State second{0.5, 1.5, c.Angle, -2.0};
        StepStill<TypeParam>(second);
        EXPECT_TRUE(SameBits(second, State{0.5, 1.5, c.Wrapped, -2.0})) << Hex(c.Angle);
    }
}

TYPED_TEST(StepWrap, CorrectsAnAngleByOneTurnAtMost) {
    typename TypeParam::State state{10.0, 0.0, -10.0, 0.0};
    StepStill<TypeParam>(state);
    EXPECT_NEAR(state.Theta1, 10.0 - 2 * M_PI, 1e-15);
    EXPECT_NEAR(state.Theta2, -(10.0 - 2 * M_PI), 1e-15);
    EXPECT_GT(state.Theta1, Pi);
}

TYPED_TEST(StepWrap, TimeStepZeroLeavesAStateInRangeAlone) {
    // Nudged below double precision, so that the extended pendulum holds
    // values a double cannot; the double pendulum holds them rounded back.
    const typename TypeParam::State states[] = {
        StateOf<TypeParam>(0.7853981633974483 * (1 + 0x1p-62L), 1.0, 2.356194490192345,
                           0.5 * (1 - 0x1p-63L)),
        StateOf<TypeParam>(-3.0 * (1 + 0x1p-62L), -4.5, 2.9, 5.001 * (1 - 0x1p-63L)),
        StateOf<TypeParam>(1e-300 * (1 + 0x1p-62L), -1e-300, 0.5, -0.25 * (1 - 0x1p-63L)),
    };
    for (const auto& state : states) {
        auto stepped = state;
        StepStill<TypeParam>(stepped);
        EXPECT_TRUE(SameBits(stepped, state));
    }
}
