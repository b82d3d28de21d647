#pragma once
// A view's cells in coarse passes: first every 8th cell of every 8th row,
// each shown as the block of 8 × 8 cells it begins, then every 4th, every 2nd
// and the rest. The first pass is a sixty-fourth of the cells and already a
// picture of the whole view; every later cell is a finished value, exactly
// the command line's, and only its place in the order is chosen. No Qt.
#include "karte/Cells.h"

#include <cstdint>
#include <span>
#include <vector>

namespace karte::explore {

inline constexpr int CoarsestBlock = 8;

// The side of the block a cell begins in the passes: 8, 4, 2 or 1.
int BlockOf(int column, int row);

// The cells still NotDone, coarsest pass first, each pass row by row.
std::vector<std::uint32_t> PassOrder(int width, int height, const CellValues& values);

// What a cell shows while its view is computed: its own value when it is
// done, else that of the finest done cell whose block holds it, else NotDone.
std::int32_t ShownValue(const CellValues& values, int width, std::size_t cell);
// The same from a copy of the values.
std::int32_t ShownValue(std::span<const std::int32_t> values, int width, std::size_t cell);

// Whether the first pass is done: every cell of a block of 8 has its value.
bool FirstPictureDone(const CellValues& values, int width, int height);

} // namespace karte::explore
