#include "trennung/Measurement.h"

#include "dynamics/Pendulum.h"
#include "dynamics/Trig.h"
#include "run/PairedPasses.h"
#include "trennung/Defaults.h"

#include <cmath>

namespace trennung {

double LowerBobDistance(const render::BobPixels& a, const render::BobPixels& b) {
    const long long dx = a.LowerX - b.LowerX;
    const long long dy = a.LowerY - b.LowerY;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

template <class Real>
double TrueLowerBobDistance(const PendulumState& first, const BasicPendulumState<Real>& second,
                            double scale) {
    const trig::SineCosine a1 = trig::SinCos(second.Theta1), a2 = trig::SinCos(second.Theta2);
    const trig::SineCosine b1 = trig::SinCos(first.Theta1), b2 = trig::SinCos(first.Theta2);
    const long double dx = a1.Sin + a2.Sin - b1.Sin - b2.Sin;
    const long double dy = a1.Cos + a2.Cos - b1.Cos - b2.Cos;
    return static_cast<double>(scale * std::sqrt(dx * dx + dy * dy));
}
template double TrueLowerBobDistance(const PendulumState&, const PendulumState&, double);
template double TrueLowerBobDistance(const PendulumState&, const PendulumStateExt&, double);

long double ShortWayRound(long double difference) {
    if (difference > Pi)
        return difference - TwoPi;
    if (difference < -Pi)
        return difference + TwoPi;
    return difference;
}

namespace {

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

template <class Real>
void Record(ModeTrace& trace, const run::Pass<Real>& pass) {
    trace.Separation.push_back(StateSeparation(pass.First, pass.Second));
    trace.PixelDistance.push_back(LowerBobDistance(pass.FirstBobs(), pass.SecondBobs()));
    trace.TruePixelDistance.push_back(
        TrueLowerBobDistance(pass.First, pass.Second, pass.Geometry.PixelScale));
    const auto noteFlip = [&](std::optional<run::Flip>& flip, run::FlippedArm arm) {
        if (!flip && arm != run::FlippedArm::None)
            flip = run::Flip{pass.Index, arm};
    };
    noteFlip(trace.FirstFlip, run::FlipOfStep(pass.FirstBefore, pass.First));
    noteFlip(trace.SecondFlip, run::FlipOfStep(pass.SecondBefore, pass.Second));
}

// Whether the lower bobs of a pass certainly stand less than `pixels` apart,
// told without their sines and cosines: turning an arm by Δθ moves its end by
// at most PixelScale·|Δθ| in x and in y, and rounding to whole pixels adds at
// most one to each. The 0.001 covers the arithmetic's own error many times
// over. Below 1.42 pixels it never holds.
template <class Real>
bool CertainlyCloser(const run::Pass<Real>& pass, double pixels) {
    const long double reach =
        pass.Geometry.PixelScale * (std::fabs(pass.Second.Theta1 - (long double)pass.First.Theta1) +
                                    std::fabs(pass.Second.Theta2 - (long double)pass.First.Theta2));
    return std::sqrt(2.0L) * (reach + 1.001L) < pixels;
}

ModeTrace Trace(const run::StartValues& start, run::Mode mode, std::size_t passes,
                const render::SceneGeometry& geometry) {
    ModeTrace trace;
    trace.Separation.reserve(passes);
    trace.PixelDistance.reserve(passes);
    trace.TruePixelDistance.reserve(passes);
    run::RunPasses(start, mode, passes, geometry, [&](const auto& pass) {
        Record(trace, pass);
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
                                       const render::SceneGeometry& geometry,
                                       std::optional<double> lowerArmOffset,
                                       const run::ShouldStop& stop, bool* stopped) {
    std::optional<std::size_t> parted;
    // Most passes lie far from the parting: there the bound alone tells, and
    // the bobs are not placed.
    run::RunPasses(
        start, mode, passes, geometry,
        [&](const auto& pass) {
            if (run::StopAt(pass.Index, stop)) {
                if (stopped)
                    *stopped = true;
                return false;
            }
            if (!CertainlyCloser(pass, pixels) &&
                LowerBobDistance(pass.FirstBobs(), pass.SecondBobs()) >= pixels) {
                parted = pass.Index;
                return false;
            }
            return true;
        },
        lowerArmOffset);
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
