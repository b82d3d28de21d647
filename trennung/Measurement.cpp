#include "trennung/Measurement.h"

#include "dynamics/Pendulum.h"
#include "trennung/Defaults.h"

#include <cmath>

namespace trennung {
namespace {

// Both angles lie in [-π, π]: their difference needs one turn at most.
long double ShortWayRound(long double difference) {
    if (difference > Pi)
        return difference - TwoPi;
    if (difference < -Pi)
        return difference + TwoPi;
    return difference;
}

// In extended precision, so that the rounding of the start angles to double
// (about 1e-17) still shows in Variante 2.
template <class Real>
double StateSeparation(const PendulumState& first, const BasicPendulumState<Real>& second) {
    const long double dTheta1 = ShortWayRound(second.Theta1 - (long double)first.Theta1);
    const long double dOmega1 = second.Omega1 - (long double)first.Omega1;
    const long double dTheta2 = ShortWayRound(second.Theta2 - (long double)first.Theta2);
    const long double dOmega2 = second.Omega2 - (long double)first.Omega2;
    return static_cast<double>(
        std::sqrt(dTheta1 * dTheta1 + dOmega1 * dOmega1 + dTheta2 * dTheta2 + dOmega2 * dOmega2));
}

double LowerBobDistance(const render::BobPixels& a, const render::BobPixels& b) {
    const long long dx = a.LowerX - b.LowerX;
    const long long dy = a.LowerY - b.LowerY;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

template <class Real>
void Record(ModeTrace& trace, const BasicPendulumState<Real>& second, double pixelDistance) {
    trace.Separation.push_back(StateSeparation(Pendulum1, second));
    trace.PixelDistance.push_back(pixelDistance);
}

// A run of one mode as the window runs it, pass by pass: `shown` sees the
// mode's second pendulum as the pass draws it and how far its lower bob lies
// from pendulum 1's on screen, and returns whether the run goes on. The
// report, the CSV and a cell of the map all see the passes through here.
template <class Shown>
void RunPasses(const run::StartValues& start, run::Mode mode, std::size_t passes,
               const render::SceneGeometry& geometry, Shown shown) {
    run::SetUpPendulums(start, mode);
    SimParams.LengthFactor = run::LengthFactorOfRun;
    SimParams.TimeStep = run::TimeStepFromInterval(start.Interval);
    for (std::size_t pass = 0; pass < passes; ++pass) {
        const render::BobPixels bobs1 =
            render::ComputeBobPixels(Pendulum1.Theta1, Pendulum1.Theta2, geometry);
        const auto show = [&](const auto& second) {
            return shown(
                second, LowerBobDistance(bobs1, render::ComputeBobPixels(second.Theta1,
                                                                         second.Theta2, geometry)));
        };
        if (!(mode == run::Mode::Variante1 ? show(Pendulum2) : show(Pendulum2Ext)))
            return;
        StepPendulum(Pendulum1);
        if (mode == run::Mode::Variante1)
            StepPendulum(Pendulum2);
        else
            StepPendulumExt(Pendulum2Ext);
    }
}

ModeTrace Trace(const run::StartValues& start, run::Mode mode, std::size_t passes,
                const render::SceneGeometry& geometry) {
    ModeTrace trace;
    trace.Separation.reserve(passes);
    trace.PixelDistance.reserve(passes);
    RunPasses(start, mode, passes, geometry, [&](const auto& second, double pixelDistance) {
        Record(trace, second, pixelDistance);
        return true;
    });
    return trace;
}

} // namespace

std::vector<double> PassTimes(double timeStep, double duration) {
    std::vector<double> times;
    double elapsed = 0.0;
    for (;;) {
        elapsed = static_cast<double>(elapsed + (long double)timeStep);
        // The pass whose time lies nearest to the duration is the last.
        if (elapsed > duration + timeStep / 2)
            return times;
        times.push_back(elapsed);
    }
}

std::optional<std::size_t> PartingPass(const run::StartValues& start, run::Mode mode,
                                       std::size_t passes, double pixels,
                                       const render::SceneGeometry& geometry) {
    std::optional<std::size_t> parted;
    std::size_t pass = 0;
    RunPasses(start, mode, passes, geometry, [&](const auto&, double pixelDistance) {
        if (pixelDistance >= pixels) {
            parted = pass;
            return false;
        }
        ++pass;
        return true;
    });
    return parted;
}

render::SceneGeometry WindowGeometry() {
    render::SceneGeometry geometry = render::PivotFromPaintBox(PaintBoxWidth, PaintBoxHeight);
    render::SetPixelScale(geometry);
    return geometry;
}

Measurement Measure(const run::StartValues& start, double duration) {
    const render::SceneGeometry geometry = WindowGeometry();
    Measurement measurement;
    measurement.TimeStep = run::TimeStepFromInterval(start.Interval);
    measurement.Times = PassTimes(measurement.TimeStep, duration);
    measurement.OnePixel = 1.0 / geometry.PixelScale;
    const std::size_t passes = measurement.Times.size();
    measurement.Variante1 = Trace(start, run::Mode::Variante1, passes, geometry);
    measurement.Variante2 = Trace(start, run::Mode::Variante2, passes, geometry);
    return measurement;
}

} // namespace trennung
