// The map explorer's answers to a view change, each as a ratio to the time
// of the cells it waits for, measured in the same run:
// - the first full picture of a view (its pass of every 8th cell each way)
//   on every core, against the same cells one after another on one thread,
//   and against the mean time of one of them;
// - the stop of a left view's running cells, from the view change until no
//   worker computes one of them, against the time of one such cell to its end;
// - the window's copy of a view's cells into its picture, none done yet (each
//   cell looks through all its blocks), against the 100 ms in which the
//   window answers the user; the window waits 4 copies' time between them.
#include "karte/Cells.h"
#include "karte/Workers.h"
#include "karte/explore/Explorer.h"
#include "karte/explore/Passes.h"
#include "karte/window/ExploreWindow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

namespace explore = karte::explore;
using Clock = std::chrono::steady_clock;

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
    const explore::ViewWork work(
        view,
        std::make_shared<karte::CellValues>(static_cast<std::size_t>(view.Width) * view.Height), 1);
    const auto start = Clock::now();
    for (auto _ : bench)
        benchmark::DoNotOptimize(karte::ViewPicture(work));
    const double copy = Seconds(Clock::now() - start) / static_cast<double>(bench.iterations());
    bench.counters["cells"] = static_cast<double>(work.Total());
    bench.counters["copy_per_100ms"] = copy / 0.1;
}
BENCHMARK(BM_PictureCopy)->Arg(256)->Arg(2048)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
