// The map explorer's answers to a view change, each as a ratio to the time
// of the cells it waits for, measured in the same run:
// - the first full picture of a view (its pass of every 8th cell each way)
//   on every core, against the same cells one after another on one thread,
//   and against the mean time of one of them;
// - the stop of a left view's running cells, from the view change until no
//   worker computes one of them, against the time of one such cell to its end;
// - the window's copy of a view's cells into its picture while it is
//   computed, against the whole view drawn anew in the same run and against
//   the 100 ms in which the window answers the user; the window waits 4
//   copies' time between them.
#include "karte/Cells.h"
#include "karte/Workers.h"
#include "karte/explore/Explorer.h"
#include "karte/explore/Passes.h"
#include "karte/window/PictureCopy.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

namespace explore = karte::explore;
using Clock = std::chrono::steady_clock;

// Cells finished between two of the window's copies of a large view: more
// than all cores finish in the time between them.
constexpr std::size_t FinishedBetweenCopies = 500;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// The whole plane as --zeigen opens it by default.
karte::Settings WholePlane() {
    return karte::Settings{};
}

// Cells that hang almost still and never part: each runs its whole hour.
karte::Settings LongCells() {
    karte::Settings settings;
    settings.Angle1 = {-1, 1};
    settings.Angle2 = {-1, 1};
    settings.Width = settings.Height = 16;
    settings.Duration = 3600;
    return settings;
}

void BM_FirstFullPicture(benchmark::State& bench) {
    const karte::Settings view = WholePlane();
    const karte::MapJob job(view);
    const karte::CellValues none(job.Cells().Cells());
    std::vector<std::uint32_t> firstPass;
    for (const std::uint32_t cell : explore::PassOrder(view.Width, view.Height, none)) {
        if (explore::BlockOf(cell % view.Width, cell / view.Width) == explore::CoarsestBlock)
            firstPass.push_back(cell);
    }
    const auto serialStart = Clock::now();
    for (const std::uint32_t cell : firstPass)
        benchmark::DoNotOptimize(job.Compute(cell));
    const double serial = Seconds(Clock::now() - serialStart);

    const int threads = karte::AvailableCores();
    double picture = 0;
    for (auto _ : bench) {
        // A new explorer each time: nothing kept from the last visit.
        explore::Explorer explorer(threads);
        const auto start = Clock::now();
        explorer.Show(view);
        const auto work = explorer.Current();
        while (!explore::FirstPictureDone(work->Values(), view.Width, view.Height))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const double seconds = Seconds(Clock::now() - start);
        bench.SetIterationTime(seconds);
        picture += seconds;
    }
    picture /= static_cast<double>(bench.iterations());
    bench.counters["threads"] = threads;
    bench.counters["first_pass_cells"] = static_cast<double>(firstPass.size());
    bench.counters["picture_s"] = picture;
    bench.counters["picture_per_cell"] = picture / (serial / static_cast<double>(firstPass.size()));
    bench.counters["picture_per_serial"] = picture / serial;
}
BENCHMARK(BM_FirstFullPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StopAfterViewChange(benchmark::State& bench) {
    const karte::Settings left = LongCells();
    karte::Settings next = left;
    next.Angle1 = {1, 3};
    const karte::MapJob job(left);
    const auto cellStart = Clock::now();
    benchmark::DoNotOptimize(job.Compute(0));
    const double cell = Seconds(Clock::now() - cellStart);

    const int threads = std::min(karte::AvailableCores(), 4);
    explore::Explorer explorer(threads);
    double stop = 0, worst = 0;
    for (auto _ : bench) {
        explorer.Show(left);
        const auto work = explorer.Current();
        // Every worker well inside one of the view's cells.
        while (work->Running() < explorer.Threads())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto start = Clock::now();
        explorer.Show(next);
        while (work->Running() > 0)
            std::this_thread::yield();
        const double seconds = Seconds(Clock::now() - start);
        bench.SetIterationTime(seconds);
        stop += seconds;
        worst = std::max(worst, seconds);
        // Forgets both views' cells for the next round.
        next.Angle1.From += 0.5;
        next.Angle1.To += 0.5;
    }
    stop /= static_cast<double>(bench.iterations());
    bench.counters["threads"] = threads;
    bench.counters["cell_s"] = cell;
    bench.counters["stop_ms"] = stop * 1e3;
    bench.counters["worst_stop_ms"] = worst * 1e3;
    bench.counters["stop_per_cell"] = stop / cell;
}
BENCHMARK(BM_StopAfterViewChange)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_PictureCopy(benchmark::State& bench) {
    karte::Settings view;
    view.Width = view.Height = static_cast<int>(bench.range(0));
    auto values =
        std::make_shared<karte::CellValues>(static_cast<std::size_t>(view.Width) * view.Height);
    const auto work = std::make_shared<const explore::ViewWork>(view, values, 1);
    const std::vector<std::uint32_t> order = explore::PassOrder(view.Width, view.Height, *values);
    const std::size_t passes = work->Job().Times().size();

    // The whole view drawn, as for a view just shown.
    constexpr int WholeCopies = 5;
    const auto wholeStart = Clock::now();
    for (int i = 0; i < WholeCopies; ++i)
        benchmark::DoNotOptimize(karte::PictureCopy().Update(work));
    const double whole = Seconds(Clock::now() - wholeStart) / WholeCopies;

    // The window's copies while the view is computed: some cells finished
    // since the last, spread over the view by the passes' order, and the
    // last picture still held by the widget.
    karte::PictureCopy kept;
    QImage shown = kept.Update(work);
    std::size_t done = 0;
    double copies = 0;
    for (auto _ : bench) {
        for (std::size_t i = 0; i < FinishedBetweenCopies && done < order.size(); ++i, ++done)
            values->Set(order[done], static_cast<std::int32_t>(done % passes));
        const auto start = Clock::now();
        shown = kept.Update(work);
        const double seconds = Seconds(Clock::now() - start);
        bench.SetIterationTime(seconds);
        copies += seconds;
    }
    const double copy = copies / static_cast<double>(bench.iterations());
    bench.counters["cells"] = static_cast<double>(work->Total());
    bench.counters["whole_ms"] = whole * 1e3;
    bench.counters["copy_per_whole"] = copy / whole;
    bench.counters["copy_per_100ms"] = copy / 0.1;
}
BENCHMARK(BM_PictureCopy)->Arg(256)->Arg(2048)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
