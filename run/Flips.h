#pragma once
// When an arm first goes over the top. An arm goes over in the step that
// carries its stored angle across ±π: the step in which the angle's wrap into
// [-π, π] fires. The step itself is left as it is; the wrap is told from the
// angle before and after it: a step moves an angle by far less than π, a wrap
// by almost 2π. A start angle outside [-π, π] (a start beyond ±180°) is only
// brought into range by its first wrap, which is no flip. No Qt.
#include "dynamics/Pendulum.h"
#include "render/SceneGeometry.h"
#include "run/Interruption.h"
#include "run/RunStart.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace run {

// Which arms a step carried over the top.
enum class FlippedArm : std::uint8_t { None = 0, Upper = 1, Lower = 2, Both = 3 };

// Whether the wrap fired for an angle that lay in [-π, π] before the step.
inline bool WrappedOver(long double before, long double after) {
    return before >= -Pi && before <= Pi && std::fabs(after - before) > Pi;
}

template <class Real>
FlippedArm FlipOfStep(render::ArmAngles before, const BasicPendulumState<Real>& after) {
    const unsigned upper = WrappedOver(before.Theta1, after.Theta1) ? 1u : 0u;
    const unsigned lower = WrappedOver(before.Theta2, after.Theta2) ? 2u : 0u;
    return static_cast<FlippedArm>(upper | lower);
}

// A run's first flip: the 0-based pass whose picture first shows it (the
// pass after the step), and the arms.
struct Flip {
    std::size_t Pass;
    FlippedArm Arm;
};

// Whose flip: the run's double pendulum 1, or the second of its mode.
enum class Whose { First, Second };

// The first flip of one double pendulum of a run set up as the window sets it
// up, within `passes` passes; the run stops there. Only that pendulum steps.
// Overwrites the calling thread's pendulum states and SimParams, as a run
// does. A run told to stop sets `stopped` and gives nothing.
std::optional<Flip> FirstFlip(const StartValues& start, Mode mode, Whose whose, std::size_t passes,
                              const ShouldStop& stop = {}, bool* stopped = nullptr);

} // namespace run
