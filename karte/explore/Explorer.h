#pragma once
// The explorer's computation: worker threads on every core, below the
// window's priority, compute the cells of the view being looked at into
// values shared with the window, which only reads them and never waits. A
// view change stops the old view's running cells within a few hundred passes
// (each cell asks whether its view is still the one shown); the cells a view
// finished stay with it, so going back to it shows them at once. A cell's
// value is MapJob::Compute's, the command line's own function. No Qt.
#include "karte/Cells.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace karte::explore {

// How much nicer than the window the workers run: the desktop stays usable.
inline constexpr int WorkerNiceness = 10;

// One view as it is computed.
class ViewWork {
  public:
    ViewWork(const Settings& settings, std::shared_ptr<CellValues> values,
             std::uint64_t generation);
    ViewWork(const ViewWork&) = delete;
    ViewWork& operator=(const ViewWork&) = delete;

    const Settings& Options() const { return settings_; }
    const MapJob& Job() const { return job_; }
    const CellValues& Values() const { return *values_; }
    std::uint64_t Generation() const { return generation_; }

    std::size_t Total() const { return values_->Size(); }
    // Cells with their value, those kept from an earlier visit included.
    std::size_t Done() const { return keptBefore_ + doneHere_.load(); }
    // Cells finished since the view was shown, and the time that took (to
    // the last finished cell): the rate of this visit.
    std::size_t DoneHere() const { return doneHere_.load(); }
    std::chrono::duration<double> TimeOfDone() const;
    // Cells of this view being computed this moment: after a view change,
    // those that have not reached their next ask yet.
    int Running() const { return running_.load(); }

  private:
    friend class Explorer;

    Settings settings_;
    MapJob job_; // refers to settings_
    std::shared_ptr<CellValues> values_;
    std::vector<std::uint32_t> order_;
    std::size_t keptBefore_;
    std::uint64_t generation_;
    std::chrono::steady_clock::time_point shown_ = std::chrono::steady_clock::now();
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> doneHere_{0};
    std::atomic<std::int64_t> lastDoneNs_{0};
    std::atomic<int> running_{0};
};

class Explorer {
  public:
    // Workers on `threads` threads (at least one), waiting for a view.
    explicit Explorer(int threads);
    Explorer(const Explorer&) = delete;
    Explorer& operator=(const Explorer&) = delete;
    // Stops the running cells and waits for the workers.
    ~Explorer();

    // This view's cells are computed from now on; the old view's stop.
    void Show(const Settings& view);
    // Cells of this view known from elsewhere (a saved map): kept as its
    // own, so that showing it shows them at once.
    void Keep(const Settings& view, const CellValues& values);
    // The view being computed; null before the first Show.
    std::shared_ptr<const ViewWork> Current() const;
    // Cells being computed this moment, of any view.
    int Running() const { return running_.load(); }
    int Threads() const { return static_cast<int>(workers_.size()); }
    // A fault of the pendulum arithmetic in some cell; its view stops there.
    std::optional<std::string> Fault() const;

  private:
    void Work();
    std::shared_ptr<CellValues> KeptValues(const Settings& view);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<ViewWork> current_;
    std::atomic<std::uint64_t> generation_{0};
    // The values of the views seen, the latest first, as long as they fit.
    std::list<std::pair<std::string, std::shared_ptr<CellValues>>> kept_;
    bool quit_ = false;
    std::atomic<int> running_{0};
    std::optional<std::string> fault_;
    std::vector<std::thread> workers_;
};

} // namespace karte::explore
