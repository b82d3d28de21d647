#include "karte/explore/Explorer.h"

#include "dynamics/FloatingPointFault.h"
#include "karte/MapOrigin.h"
#include "karte/Mirror.h"
#include "karte/explore/Passes.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <system_error>

namespace karte::explore {
namespace {

// The values of the views kept for going back: 64 MB of them at most.
constexpr std::size_t MostKeptCells = std::size_t{16} << 20;

// Linux gives each thread its own nice value.
void LowerThisThreadsPriority() {
    const auto thread = static_cast<id_t>(gettid());
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, thread);
    if (errno == 0)
        setpriority(PRIO_PROCESS, thread, std::min(19, now + WorkerNiceness));
}

} // namespace

ViewWork::ViewWork(const Settings& settings, std::shared_ptr<CellValues> values,
                   std::uint64_t generation)
    : settings_(settings), job_(settings_), values_(std::move(values)),
      order_(PassOrder(settings_.Width, settings_.Height, *values_)),
      keptBefore_(values_->Size() - order_.size()), generation_(generation) {}

std::chrono::duration<double> ViewWork::TimeOfDone() const {
    return std::chrono::nanoseconds(lastDoneNs_.load());
}

Explorer::Explorer(int threads) {
    for (int t = 0; t < std::max(1, threads); ++t) {
        try {
            workers_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            // The threads that started take every cell between them.
            break;
        }
    }
}

Explorer::~Explorer() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        ++generation_;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

std::shared_ptr<CellValues> Explorer::KeptValues(const Settings& view) {
    const std::string key = CommentLine(view);
    auto found = std::find_if(kept_.begin(), kept_.end(),
                              [&](const auto& entry) { return entry.first == key; });
    if (found != kept_.end()) {
        kept_.splice(kept_.begin(), kept_, found);
    } else {
        kept_.emplace_front(
            key, std::make_shared<CellValues>(static_cast<std::size_t>(view.Width) * view.Height));
    }
    std::size_t cells = 0;
    for (auto entry = kept_.begin(); entry != kept_.end(); ++entry) {
        cells += entry->second->Size();
        if (entry != kept_.begin() && cells > MostKeptCells) {
            kept_.erase(entry, kept_.end());
            break;
        }
    }
    return kept_.front().second;
}

void Explorer::Keep(const Settings& view, const CellValues& values) {
    const std::lock_guard lock(mutex_);
    const std::shared_ptr<CellValues> kept = KeptValues(view);
    for (std::size_t cell = 0; cell < std::min(kept->Size(), values.Size()); ++cell) {
        if (const std::int32_t value = values.Get(cell); value != NotDone)
            kept->Set(cell, value);
    }
}

void Explorer::Show(const Settings& view) {
    {
        const std::lock_guard lock(mutex_);
        const std::uint64_t generation = ++generation_;
        current_ = std::make_shared<ViewWork>(view, KeptValues(view), generation);
    }
    wake_.notify_all();
}

std::shared_ptr<const ViewWork> Explorer::Current() const {
    const std::lock_guard lock(mutex_);
    return current_;
}

std::optional<std::string> Explorer::Fault() const {
    const std::lock_guard lock(mutex_);
    return fault_;
}

void Explorer::Work() {
    // Round to nearest, 64-bit significands, nothing masked away: what the
    // pendulum arithmetic is written for, on every thread alike.
    std::fesetenv(FE_DFL_ENV);
    LowerThisThreadsPriority();
    for (;;) {
        std::shared_ptr<ViewWork> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] {
                return quit_ || (current_ && current_->next_.load() < current_->order_.size());
            });
            if (quit_)
                return;
            work = current_;
        }
        const std::size_t place = work->next_++;
        if (place >= work->order_.size())
            continue;
        const std::uint32_t cell = work->order_[place];
        ++running_;
        ++work->running_;
        // A worker of the view's earlier visit may have finished it since,
        // or its mirror's run given its value.
        std::int32_t value = work->values_->Get(cell);
        if (value == NotDone) {
            const std::uint64_t mine = work->generation_;
            try {
                value = work->job_.Compute(cell, [&] { return generation_.load() != mine; });
            } catch (const FloatingPointFault& error) {
                const std::lock_guard lock(mutex_);
                if (!fault_)
                    fault_ = error.what();
                work->next_ = work->order_.size();
            }
            if (value != NotDone) {
                work->values_->Set(cell, value);
                if (work->job_.Mirrored())
                    work->values_->Set(MirrorCell(work->values_->Size(), cell), value);
            }
        }
        if (value != NotDone) {
            ++work->doneHere_;
            work->lastDoneNs_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::steady_clock::now() - work->shown_)
                                    .count();
        }
        --work->running_;
        --running_;
    }
}

} // namespace karte::explore
