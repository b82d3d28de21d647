// One Runge–Kutta step of each pendulum, beside the 16 extended sine and
// cosine calls that a step makes (four per evaluation of the equations), so
// that the figures read as a ratio: what the step costs beyond its trigonometry.
#include "dynamics/Pendulum.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void SetUp() {
    SimParams.LengthFactor = 0.8;
    SimParams.TimeStep = 0.01;
}

void BM_TrigOfOneStep(benchmark::State& bench) {
    long double angles[4] = {0.7853981633974483L, 2.356194490192345L, -1.5707963267948966L, 0.5L};
    for (auto _ : bench) {
        for (int evaluation = 0; evaluation < 4; ++evaluation) {
            benchmark::DoNotOptimize(angles);
            long double c = std::cos(angles[0] - angles[1]);
            long double s = std::sin(angles[1] - angles[0]);
            long double sin1 = std::sin(angles[0]);
            long double sin2 = std::sin(angles[1]);
            benchmark::DoNotOptimize(c);
            benchmark::DoNotOptimize(s);
            benchmark::DoNotOptimize(sin1);
            benchmark::DoNotOptimize(sin2);
        }
    }
}
BENCHMARK(BM_TrigOfOneStep);

void BM_StepPendulum(benchmark::State& bench) {
    SetUp();
    PendulumState state{0.7853981633974483, 1.0, 2.356194490192345, 0.0};
    for (auto _ : bench) {
        StepPendulum(state);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(BM_StepPendulum);

void BM_StepPendulumExt(benchmark::State& bench) {
    SetUp();
    PendulumStateExt state{DegreesToRadians(45), 1.0L, DegreesToRadians(135), 0.0L};
    for (auto _ : bench) {
        StepPendulumExt(state);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(BM_StepPendulumExt);

} // namespace

BENCHMARK_MAIN();
