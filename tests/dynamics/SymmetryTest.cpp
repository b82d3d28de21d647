// The equations are odd in the state, the wrap is symmetric and rounding to
// nearest is symmetric in sign: a mirrored start must stay mirrored exactly,
// which also needs a sine that is odd and a cosine that is even, bit for bit.
#include "tests/dynamics/Pendulums.h"
#include "tests/dynamics/StateBits.h"

using statebits::Negated;
using statebits::SameBits;

namespace {

template <class P>
class StepSymmetry : public testing::Test {};
TYPED_TEST_SUITE(StepSymmetry, BothPendulums);

constexpr int Steps = 5000; // 50 simulated seconds: far into the chaotic motion

} // namespace

TYPED_TEST(StepSymmetry, MirroredStartStaysMirroredBitForBit) {
    const typename TypeParam::State starts[] = {
        StateOf<TypeParam>(DegreesToRadians(45), 1, DegreesToRadians(135), 0),
        StateOf<TypeParam>(3.0L, -4.0L, -1.0L, 5.001L),
    };
    for (auto state : starts) {
        UseParams(0.8, 0.01);
        auto mirror = Negated(state);
        for (int i = 1; i <= Steps; ++i) {
            TypeParam::Step(state);
            TypeParam::Step(mirror);
            ASSERT_TRUE(SameBits(mirror, Negated(state))) << "after step " << i;
        }
    }
}

// Hanging straight down at rest: every slope element is zero, at every stage.
TYPED_TEST(StepSymmetry, ZerosStayZeros) {
    UseParams(0.8, 0.04);
    typename TypeParam::State state{};
    for (int i = 0; i < 1000; ++i)
        TypeParam::Step(state);
    EXPECT_TRUE(SameBits(state, typename TypeParam::State{}));
}
