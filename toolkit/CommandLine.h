#pragma once
// The program's own command-line options, read before any window system is
// reached: answering --help needs no display. Qt's own options are left in
// place for the application object that comes later.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

struct TCommandLineOption {
    std::string_view Name; // long name without dashes; none of them takes a value
};

struct TCommandLine {
    std::vector<std::string> Given; // the program's options that were given, by name
    // What is wrong with the line, as one German sentence; empty when all was understood.
    std::string Fault;

    bool Has(std::string_view name) const;
};

// Each option may be written --name or -name. Qt's own options (-platform,
// -display, -style, ... with their values) are passed over; any other
// option or any argument that is not an option is a fault.
TCommandLine ReadCommandLine(int argc, const char* const* argv,
                             std::span<const TCommandLineOption> options);

} // namespace tk
