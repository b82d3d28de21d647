#pragma once
// The command line read into the settings of one measurement.
#include "run/RunStart.h"

#include <span>
#include <string>
#include <string_view>

namespace trennung {

struct Settings {
    run::StartValues Start;
    double Duration;     // simulated seconds
    std::string CsvPath; // empty: no CSV
    std::string SvgPath; // empty: no plot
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
// a later option overrides an earlier one.
Parsed ParseArguments(std::span<const std::string_view> args);

} // namespace trennung
