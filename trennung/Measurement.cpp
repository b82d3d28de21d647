#include "trennung/Measurement.h"

#include "dynamics/Pendulum.h"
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
    const long double dx =
        std::sin((long double)second.Theta1) + std::sin((long double)second.Theta2) -
        std::sin((long double)first.Theta1) - std::sin((long double)first.Theta2);
    const long double dy =
        std::cos((long double)second.Theta1) + std::cos((long double)second.Theta2) -
        std::cos((long double)first.Theta1) - std::cos((long double)first.Theta2);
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
void Record(ModeTrace& trace, const BasicPendulumState<Real>& second, double pixelDistance,
            double pixelScale) {
    trace.Separation.push_back(StateSeparation(Pendulum1, second));
    trace.PixelDistance.push_back(pixelDistance);
    trace.TruePixelDistance.push_back(TrueLowerBobDistance(Pendulum1, second, pixelScale));
}

// A run of one mode as the window runs it, pass by pass: `shown` sees the
// mode's second pendulum as the pass draws it and a function that gives how
// far its lower bob lies from pendulum 1's on screen, and returns whether the
// run goes on. The report, the CSV and a cell of the map all see the passes
// through here. An offset replaces the window's 0.001 rad/s of Variante 1.
template <class Shown>
void RunPasses(const run::StartValues& start, run::Mode mode, std::size_t passes,
               const render::SceneGeometry& geometry, Shown shown,
               std::optional<double> lowerArmOffset = std::nullopt) {
    run::SetUpPendulums(start, mode);
    // As the run set-up adds the window's offset: after the clamping, in extended.
    if (lowerArmOffset && mode == run::Mode::Variante1)
        Pendulum2.Omega2 = static_cast<double>(start.Omega2 + (long double)*lowerArmOffset);
    SimParams.LengthFactor = run::LengthFactorOfRun;
    SimParams.TimeStep = run::TimeStepFromInterval(start.Interval);
    for (std::size_t pass = 0; pass < passes; ++pass) {
        const auto show = [&](const auto& second) {
            return shown(second, [&] {
                return LowerBobDistance(
                    render::ComputeBobPixels(Pendulum1.Theta1, Pendulum1.Theta2, geometry),
                    render::ComputeBobPixels(second.Theta1, second.Theta2, geometry));
            });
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

// Whether the lower bobs of pendulum 1 and `second` certainly stand less than
// `pixels` apart, told without their sines and cosines: turning an arm by Δθ
// moves its end by at most PixelScale·|Δθ| in x and in y, and rounding to whole
// pixels adds at most one to each. The 0.001 covers the arithmetic's own
// error many times over. Below 1.42 pixels it never holds.
template <class Real>
bool CertainlyCloser(const BasicPendulumState<Real>& second, double pixels,
                     const render::SceneGeometry& geometry) {
    const long double reach =
        geometry.PixelScale * (std::fabs(second.Theta1 - (long double)Pendulum1.Theta1) +
                               std::fabs(second.Theta2 - (long double)Pendulum1.Theta2));
    return std::sqrt(2.0L) * (reach + 1.001L) < pixels;
}

ModeTrace Trace(const run::StartValues& start, run::Mode mode, std::size_t passes,
                const render::SceneGeometry& geometry) {
    ModeTrace trace;
    trace.Separation.reserve(passes);
    trace.PixelDistance.reserve(passes);
    trace.TruePixelDistance.reserve(passes);
    RunPasses(start, mode, passes, geometry, [&](const auto& second, const auto& pixelDistance) {
        Record(trace, second, pixelDistance(), geometry.PixelScale);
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
                                       std::optional<double> lowerArmOffset) {
    std::optional<std::size_t> parted;
    std::size_t pass = 0;
    // Most passes lie far from the parting: there the bound alone tells, and
    // the pixels, a quarter of a pass's sines and cosines, are not placed.
    RunPasses(
        start, mode, passes, geometry,
        [&](const auto& second, const auto& pixelDistance) {
            if (!CertainlyCloser(second, pixels, geometry) && pixelDistance() >= pixels) {
                parted = pass;
                return false;
            }
            ++pass;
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
