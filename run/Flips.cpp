#include "run/Flips.h"

#include "run/PairedPasses.h"

namespace run {
namespace {

template <class Real>
std::optional<Flip> FirstFlipOf(BasicPendulumState<Real>& pendulum, std::size_t passes,
                                void (*step)(BasicPendulumState<Real>&), const ShouldStop& stop,
                                bool* stopped) {
    for (std::size_t pass = 1; pass < passes; ++pass) {
        if (StopAt(pass - 1, stop)) {
            if (stopped)
                *stopped = true;
            return std::nullopt;
        }
        const render::ArmAngles before = AnglesOf(pendulum);
        step(pendulum);
        if (const FlippedArm arm = FlipOfStep(before, pendulum); arm != FlippedArm::None)
            return Flip{pass, arm};
    }
    return std::nullopt;
}

} // namespace

std::optional<Flip> FirstFlip(const StartValues& start, Mode mode, Whose whose, std::size_t passes,
                              const ShouldStop& stop, bool* stopped) {
    SetUpRun(start, mode);
    if (whose == Whose::First)
        return FirstFlipOf(Pendulum1, passes, &StepPendulum, stop, stopped);
    if (mode == Mode::Variante1)
        return FirstFlipOf(Pendulum2, passes, &StepPendulum, stop, stopped);
    return FirstFlipOf(Pendulum2Ext, passes, &StepPendulumExt, stop, stopped);
}

} // namespace run
