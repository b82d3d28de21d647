#pragma once
// A long run asked now and then whether it should stop: a map explorer drops
// the cells of a view the user has left. Asking costs a call every
// PassesBetweenAsks passes, nothing in between. No Qt.
#include <cstddef>
#include <functional>

namespace run {

// True: stop now. Empty: the run goes to its end.
using ShouldStop = std::function<bool()>;

// A few hundred passes: a fraction of a millisecond of stepping.
inline constexpr std::size_t PassesBetweenAsks = 256;

// Whether a run at this 0-based pass should stop; asked at pass 0 too, so a
// run whose view is already gone does not start.
inline bool StopAt(std::size_t pass, const ShouldStop& stop) {
    return stop && pass % PassesBetweenAsks == 0 && stop();
}

} // namespace run
