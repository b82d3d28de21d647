#pragma once
// What the command line asks of the program at start-up: a window, in real
// time or not, or only an answer on the terminal.
#include "run/RunStart.h"

#include <optional>
#include <string>

namespace cli {

// Start values given on the command line, as the window's fields then show
// them: what was given, or where a field or its spinner would not take it,
// the nearest text it would take.
struct FieldTexts {
    std::optional<std::string> Angle1;      // E2
    std::optional<std::string> Omega1;      // E1
    std::optional<std::string> Angle2;      // E5
    std::optional<std::string> Omega2;      // E4
    std::optional<std::string> Interval;    // E7 and its spinner
    std::optional<std::string> TrailLength; // Edit1 and its spinner
    std::optional<run::Mode> Mode;
};

struct StartUp {
    bool RealTime = false;   // --echtzeit: runs keep step with the wall clock
    bool SlowMotion = false; // --zeitlupe: with a quarter of it
    double Enlargement = 1;  // --vergroessern: the window's scale beyond the screen's
    FieldTexts Fields;
    bool Ends = false;  // the program answers and ends without a window
    int ExitStatus = 0; // 0: --help, --version; 2: the line was not understood
    std::string Output; // the answer: on standard output with status 0, else on standard error
};

StartUp ReadStartUp(int argc, const char* const* argv);

} // namespace cli
