#pragma once
// The command line read into the settings of one measurement.
#include "run/RunStart.h"
#include "trennung/Defaults.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trennung {

struct Settings {
    run::StartValues Start = DefaultStart;
    double Duration = DefaultDuration;                 // simulated seconds
    std::string CsvPath;                               // empty: no CSV
    std::string SvgPath;                               // empty: no plot
    double LyapunovDuration = DefaultLyapunovDuration; // simulated seconds
    std::string JsonPath;              // empty: none; "-": standard output instead of the report
    bool CsvGerman = false;            // semicolons and decimal commas
    std::vector<double> Perturbations; // lower-arm offsets in rad/s; empty: none
};

enum class Action { Measure, Help, Version, Fail };

struct Parsed {
    Action Todo = Action::Measure;
    Settings Values;
    std::string Error; // one German line, for Action::Fail
};

// The arguments after the program name. A number reads as in the window's
// fields, decimal comma or point, clamped to its range; unlike a field, text
// that is no number is an error. "--name value" and "--name=value" both work;
// a later option overrides an earlier one. A file option does not take the
// next argument when that is an option. --stoerungen takes sizes separated
// by commas, each with a decimal point.
Parsed ParseArguments(std::span<const std::string_view> args);

} // namespace trennung
