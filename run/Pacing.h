#pragma once
// Real-time runs (--echtzeit): how long the event dispatch of a pass goes on
// so that the run's simulated time keeps step with the wall clock. The clock
// is read by the caller and handed in, so the decision itself reads none.
#include <chrono>

namespace run {

using PacingClock = std::chrono::steady_clock;

// Chosen once at start-up; without it a run's passes follow each other at once.
extern bool RealTimeRuns;

class Pacing {
  public:
    // The wall-clock time until which the dispatch of the pass that has just
    // shown elapsedTime (seconds of simulated time) is to go on, when the
    // clock reads now. The first call starts the schedule: the run's first
    // picture is on screen from then on. A pass that finds itself late (now
    // at or past its time) is given now: the next pass is paced from where
    // this one really is, so nothing is caught up and no pass is skipped.
    PacingClock::time_point DispatchUntil(double elapsedTime, PacingClock::time_point now);

  private:
    bool started_ = false;
    PacingClock::time_point origin_{}; // the wall-clock time of simulated time 0
};

} // namespace run
