#pragma once
// The command line read into the settings of one map.
#include "run/RunStart.h"

#include <span>
#include <string>
#include <string_view>

namespace karte {

// An angle range in degrees, From < To, both within the angle field's range.
struct AngleSpan {
    double From;
    double To;
};

struct Settings {
    AngleSpan Angle1{-180, 180}; // left to right
    AngleSpan Angle2{-180, 180}; // bottom to top
    double Omega1 = 0;
    double Omega2 = 0;
    double Interval = 10;  // ms
    double Duration = 100; // simulated seconds
    run::Mode Mode = run::Mode::Variante1;
    int Threshold = 10; // pixels
    int Width = 256;
    int Height = 256;
    int Threads = 0;                        // 0: every core
    std::string DataPath, PngPath, SvgPath; // empty: not written
    std::string ShowPath;                   // a finished map to look at
    bool ChooseShowPath = false;            // --zeigen without a file: the window asks
    bool Resume = false;
    bool Quiet = false;
};

enum class Action { Map, Show, Help, Version, Fail };

struct Parsed {
    Action Todo = Action::Map;
    Settings Values;
    std::string Error; // one German line, for Action::Fail
};

inline constexpr int LargestSide = 16384;
inline constexpr int MostThreads = 1024;

// The arguments after the program name. Numbers read as in the window's
// fields, decimal comma or point, clamped to their range; text that is no
// number is an error. "--name value" and "--name=value" both work; a later
// option overrides an earlier one.
Parsed ParseArguments(std::span<const std::string_view> args);

} // namespace karte
