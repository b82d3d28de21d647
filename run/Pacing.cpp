#include "run/Pacing.h"

namespace run {

bool RealTimeRuns = false;

namespace {

PacingClock::duration SimulatedTime(double seconds) {
    return std::chrono::duration_cast<PacingClock::duration>(
        std::chrono::duration<double>(seconds));
}

} // namespace

PacingClock::time_point Pacing::DispatchUntil(double elapsedTime, PacingClock::time_point now) {
    const PacingClock::duration simulated = SimulatedTime(elapsedTime);
    if (!started_) {
        started_ = true;
        origin_ = now;
    }
    if (origin_ + simulated <= now)
        origin_ = now - simulated;
    return origin_ + simulated;
}

} // namespace run
