#pragma once
// The command line read into the settings of one map.
#include "run/RunStart.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace karte {

// An angle range in degrees, From < To, both within the angle field's range.
struct AngleSpan {
    double From;
    double To;
};

// What a map measures of every cell: when its two double pendulums part, or
// when one of them first goes over the top.
enum class Measure { Parting, Flip };

// How the map colours a time: on one smooth logarithmic scale, or by its
// decade (under 1 s, 1 to 10 s, 10 to 100 s, 100 to 1000 s, more).
enum class ColourScale { Smooth, Decades };

// What determines a map's cells, and nothing else.
struct CellSettings {
    Measure Measurement = Measure::Parting;
    AngleSpan Angle1{-180, 180}; // left to right
    AngleSpan Angle2{-180, 180}; // bottom to top
    double Omega1 = 0;
    double Omega2 = 0;
    double Interval = 10;  // ms
    double Duration = 100; // simulated seconds
    run::Mode Mode = run::Mode::Variante1;
    int Pendulum = 1;   // a flip map's: double pendulum 1 or the mode's second
    int Threshold = 10; // pixels; a parting map's only
    int Width = 256;
    int Height = 256;
};

struct Settings : CellSettings {
    ColourScale Colours = ColourScale::Smooth;
    int Threads = 0;                        // 0: every core
    double SaveEvery = 60;                  // seconds between saves of the data file; 0: none
    std::string DataPath, PngPath, SvgPath; // empty: not written
    std::string ShowPath;                   // a finished map to look at
    bool Explore = false;                   // --zeigen without a file: the explorer on the view
    bool Resume = false;
    bool Quiet = false;
};

// The explorer's views hold at most this many cells each way: what going
// back keeps of them, and its picture, stay within a few hundred megabytes.
inline constexpr int LargestExploredSide = 2048;

enum class Action { Map, Show, Help, Version, Fail };

struct Parsed {
    Action Todo = Action::Map;
    Settings Values;
    std::string Error; // one German line, for Action::Fail
    // The options that determine the cells, by name, that the line gave.
    std::vector<std::string_view> CellOptionsGiven;
};

// The arguments after the program name, read by the package's one parser.
// Numbers read as in the window's fields, decimal comma or point, clamped to
// their range; a later option overrides an earlier one.
Parsed ParseArguments(std::span<const std::string_view> args);

// A line of cell options alone, as a map file's first line holds them.
Parsed ParseCellOptions(std::span<const std::string_view> args);

// The options that determine a map's cells, in the order its data file's
// first line names them.
inline constexpr std::string_view CellOptions[] = {"messung", "winkel1",   "winkel2",   "dwdt1",
                                                   "dwdt2",   "intervall", "dauer",     "variante",
                                                   "pendel",  "schwelle",  "aufloesung"};

// Whether an option determines the cells of a map with these settings: a
// parting map's line names neither --messung nor --pendel (as before flip
// maps), a flip map's no --schwelle.
bool DeterminesCells(const CellSettings& settings, std::string_view name);

// The options given that do not belong to the map's measurement, as a German
// message: --pendel with a parting map, --schwelle with a flip map.
std::optional<std::string> MeasureMismatch(const CellSettings& settings,
                                           const std::vector<std::string_view>& given);

// The value of one of them as the command line writes it: decimal points,
// the shortest digits that read back as the same number, ranges after
// clamping ("-180:180"), "256x256".
std::string CellOptionText(const CellSettings& settings, std::string_view name);

} // namespace karte
