// The equations are odd in the state, the wrap is symmetric and rounding to
// nearest is symmetric in sign: a mirrored start must stay mirrored exactly,
// which also needs a sine that is odd and a cosine that is even, bit for bit.
#include "tests/dynamics/StateBits.h"

using statebits::Negated;
using statebits::SameBits;

namespace {

constexpr int Steps = 5000; // 50 simulated seconds: far into the chaotic motion

template <class Real, class Step>
void ExpectMirrored(BasicPendulumState<Real> state, Step step) {
    SimParams.LengthFactor = 0.8;
    SimParams.TimeStep = 0.01;
    BasicPendulumState<Real> mirror = Negated(state);
    for (int i = 1; i <= Steps; ++i) {
        step(state);
        step(mirror);
        ASSERT_TRUE(SameBits(mirror, Negated(state))) << "after step " << i;
    }
}

} // namespace

TEST(StepPendulum, MirroredStartStaysMirroredBitForBit) {
    ExpectMirrored(PendulumState{0.7853981633974483, 1.0, 2.356194490192345, 0.0},
                   [](PendulumState& s) { StepPendulum(s); });
    ExpectMirrored(PendulumState{3.0, -4.0, -1.0, 5.001},
                   [](PendulumState& s) { StepPendulum(s); });
}

TEST(StepPendulumExt, MirroredStartStaysMirroredBitForBit) {
    ExpectMirrored(PendulumStateExt{DegreesToRadians(45), 1.0L, DegreesToRadians(135), 0.0L},
                   [](PendulumStateExt& s) { StepPendulumExt(s); });
    ExpectMirrored(PendulumStateExt{3.0L, -4.0L, -1.0L, 5.001L},
                   [](PendulumStateExt& s) { StepPendulumExt(s); });
}

TEST(StepPendulum, ZerosStayZeros) {
    SimParams.LengthFactor = 0.8;
    SimParams.TimeStep = 0.04;
    PendulumState state{};
    PendulumStateExt ext{};
    for (int i = 0; i < 1000; ++i) {
        StepPendulum(state);
        StepPendulumExt(ext);
    }
    EXPECT_TRUE(SameBits(state, PendulumState{}));
    EXPECT_TRUE(SameBits(ext, PendulumStateExt{}));
}
