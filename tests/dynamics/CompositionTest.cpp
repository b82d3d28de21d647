// The Runge–Kutta step is the composition of its parts, in a fixed order and
// grouping: S + t3·((((k1 + k4)·0.5) + k2) + k3), with h = Δt/2 and t3 = Δt/3
// each computed in extended precision and stored in the state's precision.
#include "tests/dynamics/StateBits.h"

using statebits::SameBits;

namespace {

template <class Real>
struct Operations {
    BasicPendulumState<Real> (*Derivatives)(BasicPendulumState<Real>);
    void (*Copy)(BasicPendulumState<Real>&, const BasicPendulumState<Real>&);
    void (*Scale)(BasicPendulumState<Real>&, Real);
    void (*Add)(BasicPendulumState<Real>&, const BasicPendulumState<Real>&);
};

template <class Real>
struct Composed {
    BasicPendulumState<Real> State;
    BasicPendulumState<Real> Increment; // what the step's accumulator holds afterwards
};

template <class Real>
Composed<Real> ComposedStep(const Operations<Real>& op, BasicPendulumState<Real> s) {
    using State = BasicPendulumState<Real>;
    const long double dt = SimParams.TimeStep;
    const Real h = static_cast<Real>(dt / 2);
    const Real t3 = static_cast<Real>(dt / 3);
    State y;
    const State k1 = op.Derivatives(s);
    op.Copy(y, k1), op.Scale(y, h), op.Add(y, s);
    const State k2 = op.Derivatives(y);
    op.Copy(y, k2), op.Scale(y, h), op.Add(y, s);
    const State k3 = op.Derivatives(y);
    op.Copy(y, k3), op.Scale(y, static_cast<Real>(SimParams.TimeStep)), op.Add(y, s);
    const State k4 = op.Derivatives(y);
    State sum;
    op.Copy(sum, k1), op.Add(sum, k4), op.Scale(sum, 0.5), op.Add(sum, k2), op.Add(sum, k3);
    op.Scale(sum, t3);
    op.Add(s, sum);
    return {s, sum};
}

template <class Real>
bool NeedsWrap(const BasicPendulumState<Real>& s) {
    return s.Theta1 < -Pi || s.Theta1 > Pi || s.Theta2 < -Pi || s.Theta2 > Pi;
}

const PendulumState Starts[] = {
    {0.7853981633974483, 1.0, 2.356194490192345, 0.0},
    {-2.0, -4.5, 1.9, 5.001},
    {0.25, 0.125, -0.5, 3.0},
};

} // namespace

TEST(StepPendulum, IsTheCompositionOfItsParts) {
    const Operations<double> op{Derivatives, CopyState, ScaleState, AddState};
    for (const double timeStep : {0.01, 0.005, 0.04, 0.013}) {
        SimParams.LengthFactor = 0.8;
        SimParams.TimeStep = timeStep;
        for (PendulumState state : Starts) {
            for (int i = 0; i < 50; ++i) {
                const Composed<double> expected = ComposedStep(op, state);
                if (NeedsWrap(expected.State))
                    break; // the wrap is seen on its own elsewhere
                StepPendulum(state);
                ASSERT_TRUE(SameBits(state, expected.State)) << "Δt " << timeStep << ", step " << i;
                ASSERT_TRUE(SameBits(StepAccumulator, expected.Increment));
            }
        }
    }
}

TEST(StepPendulumExt, IsTheCompositionOfItsParts) {
    const Operations<long double> op{DerivativesExt, CopyStateExt, ScaleStateExt, AddStateExt};
    for (const double timeStep : {0.01, 0.005, 0.04, 0.013}) {
        SimParams.LengthFactor = 0.8;
        SimParams.TimeStep = timeStep;
        for (const PendulumState& start : Starts) {
            PendulumStateExt state{start.Theta1, start.Omega1, start.Theta2, start.Omega2};
            for (int i = 0; i < 50; ++i) {
                const Composed<long double> expected = ComposedStep(op, state);
                if (NeedsWrap(expected.State))
                    break;
                StepPendulumExt(state);
                ASSERT_TRUE(SameBits(state, expected.State)) << "Δt " << timeStep << ", step " << i;
                ASSERT_TRUE(SameBits(StepAccumulatorExt, expected.Increment));
            }
        }
    }
}
