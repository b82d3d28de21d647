// Bringing the angles back into [-π, π] after a step, seen with TimeStep 0 so
// that the step itself changes nothing.
#include "tests/dynamics/StateBits.h"

#include <cmath>

using statebits::Hex;
using statebits::SameBits;

namespace {

constexpr double NearestPi = 3.141592653589793;
const double AboveNearestPi = std::nextafter(NearestPi, 4.0);

struct WrapCase {
    double Angle;
    double Wrapped;
};

template <class Real>
void StepStill(BasicPendulumState<Real>& state) {
    SimParams.LengthFactor = 0.8;
    SimParams.TimeStep = 0.0;
    if constexpr (sizeof(Real) == sizeof(double))
        StepPendulum(state);
    else
        StepPendulumExt(state);
}

} // namespace

TEST(StepPendulum, WrapsByTheExtendedTwoPiAndRoundsOnce) {
    const WrapCase cases[] = {
        {AboveNearestPi, -NearestPi},
        {-AboveNearestPi, NearestPi},
        {NearestPi, NearestPi}, // below the extended π: left alone
        {-NearestPi, -NearestPi},
    };
    for (const WrapCase& c : cases) {
        PendulumState first{c.Angle, 1.5, 0.5, -2.0};
        StepStill(first);
        EXPECT_TRUE(SameBits(first, PendulumState{c.Wrapped, 1.5, 0.5, -2.0})) << Hex(c.Angle);

        PendulumState second{0.5, 1.5, c.Angle, -2.0};
        StepStill(second);
        EXPECT_TRUE(SameBits(second, PendulumState{0.5, 1.5, c.Wrapped, -2.0})) << Hex(c.Angle);
    }
    // The same wrap in plain double arithmetic lands one unit closer to zero.
    EXPECT_NE(AboveNearestPi - 2 * NearestPi, -NearestPi);
}

TEST(StepPendulum, CorrectsAnAngleByOneTurnAtMost) {
    PendulumState state{10.0, 0.0, -10.0, 0.0};
    StepStill(state);
    EXPECT_NEAR(state.Theta1, 10.0 - 2 * M_PI, 1e-15);
    EXPECT_NEAR(state.Theta2, -(10.0 - 2 * M_PI), 1e-15);
    EXPECT_GT(state.Theta1, Pi);
}

TEST(StepPendulumExt, WrapsToTheNeighbourOfMinusPi) {
    const long double above = std::nextafter(Pi, 4.0L);
    ASSERT_EQ(above, Pi + 0x1p-62L);
    const struct {
        long double Angle;
        long double Wrapped;
    } cases[] = {
        {above, -Pi + 0x1p-62L},
        {-above, Pi - 0x1p-62L},
        {Pi, Pi},
        {-Pi, -Pi},
    };
    for (const auto& c : cases) {
        PendulumStateExt first{c.Angle, 1.5L, 0.5L, -2.0L};
        StepStill(first);
        EXPECT_TRUE(SameBits(first, PendulumStateExt{c.Wrapped, 1.5L, 0.5L, -2.0L}))
            << Hex(c.Angle);

        PendulumStateExt second{0.5L, 1.5L, c.Angle, -2.0L};
        StepStill(second);
        EXPECT_TRUE(SameBits(second, PendulumStateExt{0.5L, 1.5L, c.Wrapped, -2.0L}))
            << Hex(c.Angle);
    }
}

TEST(StepPendulum, TimeStepZeroLeavesAStateInRangeAlone) {
    const PendulumState states[] = {
        {0.7853981633974483, 1.0, 2.356194490192345, 0.5},
        {-3.0, -4.5, 2.9, 5.001},
        {1e-300, -1e-300, 0.5, -0.25},
    };
    for (const PendulumState& state : states) {
        PendulumState stepped = state;
        StepStill(stepped);
        EXPECT_TRUE(SameBits(stepped, state));

        const PendulumStateExt ext{state.Theta1 * (1 + 0x1p-62L), state.Omega1, state.Theta2,
                                   state.Omega2 * (1 - 0x1p-63L)};
        PendulumStateExt steppedExt = ext;
        StepStill(steppedExt);
        EXPECT_TRUE(SameBits(steppedExt, ext));
    }
}
