#include "karte/Cells.h"

#include "karte/Mirror.h"
#include "trennung/Measurement.h"

namespace karte {

MapJob::MapJob(const Settings& settings)
    : settings_(settings), grid_(settings), geometry_(trennung::WindowGeometry()),
      times_(trennung::PassTimes(run::TimeStepFromInterval(settings.Interval), settings.Duration)),
      mirrored_(IsMirrored(settings, grid_)) {}

std::int32_t MapJob::Compute(std::size_t cell, const run::ShouldStop& stop) const {
    bool stopped = false;
    if (settings_.Measurement == Measure::Flip) {
        const auto flip =
            run::FirstFlip(grid_.Start(cell), settings_.Mode,
                           settings_.Pendulum == 1 ? run::Whose::First : run::Whose::Second,
                           times_.size(), stop, &stopped);
        return stopped ? NotDone : flip ? FlipValue(flip->Pass, flip->Arm) : NotParted;
    }
    const auto pass =
        trennung::PartingPass(grid_.Start(cell), settings_.Mode, times_.size(), settings_.Threshold,
                              geometry_, std::nullopt, stop, &stopped);
    return stopped ? NotDone : pass ? static_cast<std::int32_t>(*pass) : NotParted;
}

CellValues::CellValues(std::size_t cells)
    : size_(cells), values_(std::make_unique<std::atomic<std::int32_t>[]>(cells)) {
    for (std::size_t cell = 0; cell < cells; ++cell)
        Set(cell, NotDone);
}

std::vector<std::uint32_t> CellsToDo(const CellValues& values) {
    std::vector<std::uint32_t> todo;
    for (std::size_t cell = 0; cell < values.Size(); ++cell) {
        if (values.Get(cell) == NotDone)
            todo.push_back(static_cast<std::uint32_t>(cell));
    }
    return todo;
}

} // namespace karte
