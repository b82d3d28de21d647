#pragma once
// What one cell of a map is worth: the pass at which its two double
// pendulums part, computed by wirrlauf-trennung's own measurement, or the pass
// and the arm of its first flip, found by the run kit. A cell is
// a pure function of its start texts and the options, so whoever computes it
// gets the same value.
#include "karte/Arguments.h"
#include "karte/Grid.h"
#include "render/SceneGeometry.h"
#include "run/Flips.h"
#include "run/Interruption.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace karte {

// A cell's value: its 0-based parting pass, or one of these.
inline constexpr std::int32_t NotParted = -1; // not within the duration (no flip either)
inline constexpr std::int32_t NotDone = -2;   // not computed yet

// A flip map's cell holds its arm above its pass: pass | arm << ArmShift. The
// most passes a map has (3600 s of 5 ms) lie far below 2^ArmShift, and a
// parting map's values have no arm, so PassOf reads both kinds.
inline constexpr int ArmShift = 28;
inline constexpr std::int32_t FlipValue(std::size_t pass, run::FlippedArm arm) {
    return static_cast<std::int32_t>(pass | static_cast<std::size_t>(arm) << ArmShift);
}
// For values of a computed cell, not NotParted.
inline constexpr std::size_t PassOf(std::int32_t value) {
    return static_cast<std::size_t>(value & ((std::int32_t{1} << ArmShift) - 1));
}
inline constexpr run::FlippedArm ArmOf(std::int32_t value) {
    return static_cast<run::FlippedArm>(value >> ArmShift);
}

class MapJob {
  public:
    explicit MapJob(const Settings& settings);
    // The job keeps a reference to its settings: never to a temporary's.
    explicit MapJob(Settings&&) = delete;

    const Settings& Options() const { return settings_; }
    const Grid& Cells() const { return grid_; }
    // The time display of every pass within the duration; the pass count.
    const std::vector<double>& Times() const { return times_; }

    // Overwrites the calling thread's pendulums; safe on many threads at once.
    // A cell told to stop is NotDone.
    std::int32_t Compute(std::size_t cell, const run::ShouldStop& stop = {}) const;
    // Whether every cell is worth what its mirror cell is (karte/Mirror.h).
    bool Mirrored() const { return mirrored_; }

  private:
    const Settings& settings_;
    Grid grid_;
    render::SceneGeometry geometry_;
    std::vector<double> times_;
    bool mirrored_;
};

// Every cell's value, written by the threads that compute them and read by the
// one that reports and saves: four bytes a cell, nothing else per cell.
class CellValues {
  public:
    explicit CellValues(std::size_t cells);
    std::size_t Size() const { return size_; }
    std::int32_t Get(std::size_t cell) const {
        return values_[cell].load(std::memory_order_acquire);
    }
    void Set(std::size_t cell, std::int32_t value) {
        values_[cell].store(value, std::memory_order_release);
    }

  private:
    std::size_t size_;
    std::unique_ptr<std::atomic<std::int32_t>[]> values_;
};

// The cells still NotDone, in order: all of a fresh map, the rest of a resumed one.
std::vector<std::uint32_t> CellsToDo(const CellValues& values);

} // namespace karte
