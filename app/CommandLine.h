#pragma once
// What the command line asks of the program at start-up: a window, in real
// time or not, or only an answer on the terminal.
#include <string>

namespace cli {

struct StartUp {
    bool RealTime = false; // --echtzeit: runs keep step with the wall clock
    bool Ends = false;     // the program answers and ends without a window
    int ExitStatus = 0;    // 0: --help, --version; 2: the line was not understood
    std::string Output;    // the answer: on standard output with status 0, else on standard error
};

StartUp ReadStartUp(int argc, const char* const* argv);

} // namespace cli
