#pragma once
// The map's data file: CSV with one row per cell, top row first, left to
// right. An interrupted map leaves the rows of its finished cells only, in the
// same order; resuming reads them back. The reader is the one place that
// decides what a map file is.
#include "karte/Cells.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace karte {

inline constexpr std::string_view DataHeader = "winkel1,winkel2,durchgang,zeit";

// The time display as the file holds it: the shortest text that reads back
// as the same double, with a decimal point.
std::string TimeText(double seconds);

// The rows of every computed cell.
void WriteData(std::ostream& out, const MapJob& job, const CellValues& values);

// Writes a file whole or not at all: into a temporary file beside it, flushed
// to the disk, then renamed over it, so that a reader or a kill never sees
// half a row. False when it cannot be written.
bool SaveFileAtomically(const std::string& path, const std::function<void(std::ostream&)>& write);

struct DataRow {
    std::string Angle1; // the cell's texts, decimal point
    std::string Angle2;
    std::int32_t Pass = 0; // 1-based; 0 where the cell does not part
    std::string Time;      // empty where the cell does not part
};

// A data file's rows; a German message for anything that is not one: another
// header, a row without four fields, an angle that is no number, a pass that
// is no positive whole number, a time without a pass or a pass without one.
std::variant<std::vector<DataRow>, std::string> ReadDataRows(std::istream& in);

// A whole map as a data file holds it: Width × Height cells, row by row from
// the top.
struct MapData {
    int Width = 0;
    int Height = 0;
    std::vector<DataRow> Cells;
};

// A data file that is a whole map: its rows form a grid, every row of the
// grid with the top row's angle-1 texts in their order (growing), each with a
// single angle-2 text (falling from top to bottom). A file of an interrupted
// map, with rows missing, is refused with a German message, as is anything
// that is no data file; so is a map so fine that neighbouring cells share
// their texts, whose grid cannot be told from its rows.
std::variant<MapData, std::string> ReadMap(std::istream& in);

// Puts the rows of an earlier, interrupted run of the same map into the
// values. The rows must be cells of this map in its order, with passes and
// times these options give; otherwise a German message says which row is not.
std::optional<std::string> RestoreCells(const MapJob& job, const std::vector<DataRow>& rows,
                                        CellValues& values);

} // namespace karte
