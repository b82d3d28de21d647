// wirrlauf-trennung's whole computation for the default start (both modes,
// five simulated minutes, the partings and the growth fits) beside the bare
// pendulum steps it makes: the same number of StepPendulum and StepPendulumExt
// calls from the same start. Their sines and cosines are the floor; the
// figure to read is the ratio of the two.
#include "dynamics/Pendulum.h"
#include "run/RunStart.h"
#include "trennung/Analysis.h"
#include "trennung/Defaults.h"
#include "trennung/Measurement.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TrennungWholeComputation(benchmark::State& bench) {
    for (auto _ : bench) {
        const trennung::Measurement m =
            trennung::Measure(trennung::DefaultStart, trennung::DefaultDuration);
        for (const trennung::ModeTrace* trace : {&m.Variante1, &m.Variante2}) {
            for (const double pixels : trennung::PixelLevels)
                benchmark::DoNotOptimize(trennung::FirstPassApart(trace->PixelDistance, pixels));
            benchmark::DoNotOptimize(trennung::FitGrowth(m.Times, trace->Separation, m.OnePixel));
        }
        bench.counters["passes"] = static_cast<double>(m.Times.size());
    }
}
BENCHMARK(BM_TrennungWholeComputation)->Unit(benchmark::kMillisecond);

// Per mode and pass, two steps: pendulum 1 and the second pendulum of the mode.
void BM_BareStepsOfTheSameRuns(benchmark::State& bench) {
    const std::size_t passes =
        trennung::Measure(trennung::DefaultStart, trennung::DefaultDuration).Times.size();
    for (auto _ : bench) {
        for (const run::Mode mode : {run::Mode::Variante1, run::Mode::Variante2}) {
            run::SetUpPendulums(trennung::DefaultStart, mode);
            SimParams.LengthFactor = run::LengthFactorOfRun;
            SimParams.TimeStep = run::TimeStepFromInterval(trennung::DefaultStart.Interval);
            for (std::size_t pass = 0; pass < passes; ++pass) {
                StepPendulum(Pendulum1);
                if (mode == run::Mode::Variante1)
                    StepPendulum(Pendulum2);
                else
                    StepPendulumExt(Pendulum2Ext);
            }
            benchmark::DoNotOptimize(Pendulum1);
            benchmark::DoNotOptimize(Pendulum2);
            benchmark::DoNotOptimize(Pendulum2Ext);
        }
        bench.counters["passes"] = static_cast<double>(passes);
    }
}
BENCHMARK(BM_BareStepsOfTheSameRuns)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
