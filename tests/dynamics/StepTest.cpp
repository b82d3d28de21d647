// What one Runge–Kutta step leaves behind: the increment it added, kept in
// the accumulator, and the exact states it reaches from known starts.
#include "tests/dynamics/Pendulums.h"
#include "tests/dynamics/StateBits.h"

#include <type_traits>

using statebits::SameBits;

namespace {

template <class P>
class Step : public testing::Test {};
TYPED_TEST_SUITE(Step, BothPendulums);

template <class State>
bool InRange(const State& s) {
    return -Pi <= s.Theta1 && s.Theta1 <= Pi && -Pi <= s.Theta2 && s.Theta2 <= Pi;
}

struct KnownRun {
    const char* What;
    PendulumStateExt Start; // the double pendulum starts from it rounded to double
    double LengthFactor;
    double TimeStep;
    int Steps;
    PendulumState DoubleEnd;
    PendulumStateExt ExtendedEnd;
};

// The program's checked output: printed once with %a and %La by a throwaway
// program linking the dynamics library, from the build in which the step also
// agreed bit for bit with a step composed from Derivatives, CopyState,
// ScaleState and AddState in its defined order, and whose numerics had been
// checked bit for bit from outside. A change in the order, grouping or
// rounding of any operation of the step changes these bits.
const KnownRun Runs[] = {
    {"45° and 135°, 10 steps",
     {DegreesToRadians(45), 1, DegreesToRadians(135), 0},
     0.8,
     0.01,
     10,
     {0x1.c3129b3185eb4p-1, 0x1.d326625897a8ap-1, 0x1.2c71575df538dp+1, -0x1.675c089a5503ap-3},
     {0xe.1894d98c2f5a99ep-4L, 0xe.993312c4bd4441fp-4L, 0x9.638abaefa9c64cp-2L,
      -0xb.3ae044d2a81c33ep-6L}},
    {"45° and 135°, 1000 steps, far enough for a last-bit difference to have grown",
     {DegreesToRadians(45), 1, DegreesToRadians(135), 0},
     0.8,
     0.01,
     1000,
     {0x1.91b161c3cc0b7p+0, -0x1.bfbcbe59837b5p-1, 0x1.91366d29f5fcdp-2, -0x1.759893810564ep-1},
     {0xc.8d8b0e1e6067303p-3L, -0xd.fde5f2cc1bd7649p-4L, 0xc.89b3694fafb4e89p-5L,
      -0xb.acc49c082b2e5e6p-4L}},
    {"large steps, both arms wrapped",
     {-2.0L, -4.5L, 1.9L, 5.001L},
     0.8,
     0.04,
     5,
     {0x1.810881aa8315dp+1, -0x1.0cfb91536c5a8p+3, -0x1.6a284f86f553ep+1, 0x1.535b2e07f6ddbp+3},
     {0xc.08440d5418ae14ep-2L, -0x8.67dc8a9b62d2614p+0L, -0xb.51427c37aa9e60cp-2L,
      0xa.9ad9703fb6ec2e7p+0L}},
    {"both arms wrapped in the first step",
     {3.1L, 5.0L, -3.1L, -5.0L},
     0.8,
     0.01,
     3,
     {-0x1.844ac663205cap+1, 0x1.3a2e7545a504bp+2, 0x1.845099ad94fb7p+1, -0x1.37328f26d96f5p+2},
     {-0xc.2256331902e491fp-2L, 0x9.d173aa2d2825ae3p-1L, 0xc.2284cd6ca7db65cp-2L,
      -0x9.b9947936cb7a2ccp-1L}},
    {"another length factor and an odd step",
     {0.25L, 0.125L, -0.5L, 3.0L},
     1.3,
     0.013,
     7,
     {0x1.eef55e9881686p-3, -0x1.3c42de66c2effp-2, -0x1.ae62d5b47fbccp-3, 0x1.b0b84251dcf16p+1},
     {0xf.77aaf4c40b439b7p-6L, -0x9.e216f336177f417p-5L, -0xd.7316ada3fde66bbp-6L,
      0xd.85c2128ee78ad48p-2L}},
};

template <class P>
const typename P::State& EndOf(const KnownRun& run) {
    if constexpr (std::is_same_v<typename P::State, PendulumState>)
        return run.DoubleEnd;
    else
        return run.ExtendedEnd;
}

} // namespace

TYPED_TEST(Step, ReachesTheKnownStates) {
    for (const KnownRun& run : Runs) {
        UseParams(run.LengthFactor, run.TimeStep);
        const PendulumStateExt& s = run.Start;
        auto state = StateOf<TypeParam>(s.Theta1, s.Omega1, s.Theta2, s.Omega2);
        for (int i = 0; i < run.Steps; ++i)
            TypeParam::Step(state);
        EXPECT_TRUE(SameBits(state, EndOf<TypeParam>(run))) << run.What;
    }
}

// The state changes once, by the accumulator's content: every stage's trial
// state is built beside it, never in it.
TYPED_TEST(Step, AccumulatorHoldsTheIncrementThatWasAdded) {
    const typename TypeParam::State starts[] = {
        StateOf<TypeParam>(DegreesToRadians(45), 1, DegreesToRadians(135), 0),
        StateOf<TypeParam>(-2.0L, -4.5L, 1.9L, 5.001L),
        StateOf<TypeParam>(0.25L, 0.125L, -0.5L, 3.0L),
    };
    int checked = 0;
    for (const double timeStep : {0.01, 0.005, 0.04, 0.013}) {
        UseParams(0.8, timeStep);
        for (auto state : starts) {
            for (int i = 0; i < 50; ++i) {
                auto expected = state;
                TypeParam::Step(state);
                TypeParam::Add(expected, TypeParam::Accumulator());
                if (!InRange(expected))
                    continue; // wrapped after the addition; the wrap is seen on its own
                ASSERT_TRUE(SameBits(state, expected)) << "Δt " << timeStep << ", step " << i;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 500) << checked; // the wrapped steps are few
}
