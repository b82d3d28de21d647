#pragma once
// A map whose every run has a twin: with both arms at rest, the run from
// (−θ1, −θ2) is the run from (θ1, θ2) with every angle negated, step for step,
// since the equations of motion are odd in the angles, the sine is correctly
// rounded (so odd to the last bit) and every rounding is symmetric about 0.
// A flip then happens in the same step with the same arm, and half of such a
// map gives the other half.
#include "karte/Arguments.h"
#include "karte/Grid.h"

#include <cstddef>

namespace karte {

// Whether the cell at (column, row) and the one at (width−1−column,
// height−1−row) start from exactly negated angles and are worth the same:
// a flip map of a pendulum that starts as the fields say (not Variante 1's
// second, whose lower arm starts faster), both velocities +0, and the angle
// texts of every column and row the negation of their mirror's.
bool IsMirrored(const CellSettings& settings, const Grid& grid);

// The cell that mirrors `cell` in a map of `cells` cells numbered row by row.
inline constexpr std::size_t MirrorCell(std::size_t cells, std::size_t cell) {
    return cells - 1 - cell;
}

} // namespace karte
