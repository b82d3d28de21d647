#pragma once
// A finished map read back from its data file, for looking at it: the grid is
// what the rows say, the options that made it (velocities, interval, mode,
// duration) come from the command line, as the map's own run took them.
#include "karte/Arguments.h"
#include "karte/Cells.h"
#include "karte/DataFile.h"

#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace karte {

class ShownMap {
  public:
    // The settings hold the grid; the data are a full map of it.
    ShownMap(const Settings& settings, MapData data);
    ShownMap(const ShownMap&) = delete;
    ShownMap& operator=(const ShownMap&) = delete;

    const Settings& Options() const { return settings_; }
    int Width() const { return settings_.Width; }
    int Height() const { return settings_.Height; }
    // A cell as its row in the file says it.
    DataRow Row(std::size_t cell) const;
    // Row by row from the top, three bytes a pixel, as the map's PNG.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    const MapJob& Job() const { return job_; }
    // The cells as a computation holds them, into values of the map's size.
    void CopyValues(CellValues& values) const;
    // Whether the options' grid names every column and row as the file
    // does: then a computation of the options gives these very cells.
    bool IsGridOfOptions() const;

  private:
    Settings settings_;
    MapJob job_; // refers to settings_
    MapData data_;
    std::vector<std::uint8_t> pixels_;
};

// Reads a data file as a whole map under these options. A German message when
// it is no whole map, when its cells are not equally spaced (a row or column
// missing), or when its times do not fit the options.
std::variant<std::unique_ptr<ShownMap>, std::string> ReadShownMap(std::istream& in,
                                                                  const Settings& options);

// "Winkel 1 = 37,5°, Winkel 2 = −112,5°: Trennung nach 12,34 s", or
// "…: trennt sich nicht in 100 s"; of a flip map "…: Überschlag nach 3,21 s,
// Arm 2" (or "beide Arme"), or "…: kein Überschlag bis 100 s".
std::string CellStatusText(const ShownMap& map, std::size_t cell);
std::string CellStatusText(const MapJob& job, const DataRow& row);
// Its first part: "Winkel 1 = 37,5°, Winkel 2 = −112,5°".
std::string CellPlaceText(const DataRow& row);

// A computed cell's value (not NotDone) as its row in the data file says it.
DataRow RowOfValue(const MapJob& job, std::size_t cell, std::int32_t value);

// The command line of wirrlauf for a cell, in real time: its angle texts as
// the file has them, the velocities, interval and mode of the map, each with
// the decimal comma that wirrlauf's fields show.
std::vector<std::string> RunArguments(const ShownMap& map, std::size_t cell);
std::vector<std::string> RunArguments(const Settings& options, const DataRow& row);

// wirrlauf's interval moves in whole milliseconds and takes the nearest one
// (halves to the even one), so the run of a cell of a map with, say, 12.5 ms
// is not the map's run: "wirrlauf rechnet mit 12 ms statt 12,5 ms." Empty
// when the map's interval is whole.
std::string RunIntervalNote(const ShownMap& map);
std::string RunIntervalNote(const Settings& options);

} // namespace karte
