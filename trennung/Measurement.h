#pragma once
// Both modes run as the window runs them, pass by pass, and what each pass
// shows of the two lower bobs: how far apart they are on screen and how far
// apart the two double pendulums are in the state space.
#include "dynamics/Pendulum.h"
#include "render/SceneGeometry.h"
#include "run/Flips.h"
#include "run/Interruption.h"
#include "run/RunStart.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace trennung {

struct ModeTrace {
    // Per pass: the Euclidean distance of the states (θ1, ω1, θ2, ω2) shown in
    // that pass, angle differences taken the short way round; and the distance
    // of the two lower bobs' pixels.
    std::vector<double> Separation;
    std::vector<double> PixelDistance;
    // The distance of the two lower bobs before their positions are rounded to
    // whole pixels, in pixels.
    std::vector<double> TruePixelDistance;
    // The first flip of each double pendulum (run/Flips.h); double pendulum 1
    // runs alike in both modes.
    std::optional<run::Flip> FirstFlip;
    std::optional<run::Flip> SecondFlip;
};

struct Measurement {
    double TimeStep = 0;
    // Per pass, what the window's time display holds in that pass: the time
    // step summed pass by pass, each sum rounded to double. The n-th pass
    // shows the state after n - 1 steps.
    std::vector<double> Times;
    ModeTrace Variante1;
    ModeTrace Variante2;
    // The state-space separation that moves a bob by one pixel: one radian of
    // an arm is PixelScale pixels on screen.
    double OnePixel = 0;
};

// The difference of two angles that both lie in [-π, π], taken the short way
// round: one turn at most.
long double ShortWayRound(long double difference);

// The distance in pixels of two lower bobs, from their rounded positions as
// drawn, and from their true positions (arms of `scale` pixels).
double LowerBobDistance(const render::BobPixels& a, const render::BobPixels& b);
template <class Real>
double TrueLowerBobDistance(const PendulumState& first, const BasicPendulumState<Real>& second,
                            double scale);

// The geometry of the window's drawing area, as a run sets it up.
render::SceneGeometry WindowGeometry();

// What the window's time display holds pass by pass: the time step summed,
// each sum rounded to double, up to the pass nearest to the duration.
std::vector<double> PassTimes(double timeStep, double duration);

// The 0-based pass of one mode's run at which the lower bobs first stand at
// least `pixels` apart on screen, within `passes` passes: the pass the report
// names for that threshold. The run stops there. Overwrites the calling
// thread's pendulum states and SimParams, as a run does. A lower-arm offset
// in rad/s replaces Variante 1's 0.001. A run told to stop sets `stopped` and
// gives nothing.
std::optional<std::size_t> PartingPass(const run::StartValues& start, run::Mode mode,
                                       std::size_t passes, double pixels,
                                       const render::SceneGeometry& geometry,
                                       std::optional<double> lowerArmOffset = std::nullopt,
                                       const run::ShouldStop& stop = {}, bool* stopped = nullptr);

// Every pass whose time is nearest to the duration or before it. Overwrites
// the program's pendulum states and SimParams, as a run does.
Measurement Measure(const run::StartValues& start, double duration);

} // namespace trennung
