#include "karte/Workers.h"

#include "dynamics/FloatingPointFault.h"
#include "karte/Mirror.h"

#include <sched.h>

#include <algorithm>
#include <cfenv>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace karte {

std::optional<std::string> ComputeCells(const MapJob& job, std::span<const std::uint32_t> todo,
                                        CellValues& values, int threads, const WorkControl& control,
                                        StoreAt storeAt) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> faulted{false};
    std::mutex mutex;
    std::condition_variable finished;
    int running = std::max(1, std::min<int>(threads, static_cast<int>(todo.size())));
    std::optional<std::string> fault;
    const auto stopped = [&] { return faulted.load() || (control.Stop && control.Stop->load()); };
    // In a mirrored map a cell and its listed mirror are computed once, by
    // the one that comes first; a mirror finished before (a resumed map)
    // gives its value without a run.
    std::vector<bool> listed;
    if (storeAt == StoreAt::Cell && job.Mirrored()) {
        listed.assign(job.Cells().Cells(), false);
        for (const std::uint32_t cell : todo)
            listed[cell] = true;
    }
    const auto finish = [&](std::size_t place, std::int32_t value) {
        values.Set(place, value);
        if (control.Done)
            ++*control.Done;
    };
    const auto computeMirrored = [&](std::uint32_t cell) {
        const std::size_t mirror = MirrorCell(job.Cells().Cells(), cell);
        if (mirror < cell && listed[mirror])
            return; // the mirror's run sets this cell
        const std::int32_t done = listed[mirror] ? NotDone : values.Get(mirror);
        const std::int32_t value = done != NotDone ? done : job.Compute(cell);
        finish(cell, value);
        if (mirror != cell && listed[mirror])
            finish(mirror, value);
    };
    const auto work = [&] {
        // Round to nearest, 64-bit significands, nothing masked away: what
        // the pendulum arithmetic is written for, on every thread alike.
        std::fesetenv(FE_DFL_ENV);
        try {
            for (std::size_t i = next++; i < todo.size() && !stopped(); i = next++) {
                if (!listed.empty())
                    computeMirrored(todo[i]);
                else
                    finish(storeAt == StoreAt::Cell ? todo[i] : i, job.Compute(todo[i]));
            }
        } catch (const FloatingPointFault& error) {
            const std::lock_guard lock(mutex);
            faulted = true;
            if (!fault)
                fault = error.what();
        }
        const std::lock_guard lock(mutex);
        --running;
        finished.notify_all();
    };
    std::vector<std::jthread> pool;
    const int asked = running;
    for (int t = asked; t > 0; --t) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error&) {
            // No more threads: those that run take every cell between them.
            const std::lock_guard lock(mutex);
            running -= t;
            break;
        }
    }
    if (control.ThreadsStarted && static_cast<int>(pool.size()) < asked)
        *control.ThreadsStarted = static_cast<int>(pool.size());
    if (pool.empty())
        return std::string("kann keinen Thread starten");
    std::unique_lock lock(mutex);
    while (!finished.wait_for(lock, control.TickEvery, [&] { return running == 0; })) {
        if (control.Tick) {
            lock.unlock();
            control.Tick();
            lock.lock();
        }
    }
    lock.unlock();
    pool.clear();
    return fault;
}

int AvailableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace karte
