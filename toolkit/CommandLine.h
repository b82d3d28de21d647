#pragma once
// The program's own command-line options, read before any window system is
// reached: answering --help needs no display. Qt's own options are left in
// place for the application object that comes later.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tk {

struct TCommandLineOption {
    std::string_view Name; // long name without dashes
    bool TakesValue = false;
};

struct TCommandLine {
    std::vector<std::string> Given; // the program's options that were given, by name
    // The value of each option that takes one, by name; the last one given counts.
    std::vector<std::pair<std::string, std::string>> Values;
    // What is wrong with the line, as one German sentence; empty when all was understood.
    std::string Fault;

    bool Has(std::string_view name) const;
    const std::string* Value(std::string_view name) const; // null when not given
};

// Each option may be written --name or -name, a value after it as the next
// argument (whatever it starts with) or attached with "=". Qt's own options
// (-platform, -display, -style, ... with their values) are passed over; any
// other option or any argument that is not an option is a fault, and so is
// a value given to an option that takes none or missing after one that does.
TCommandLine ReadCommandLine(int argc, const char* const* argv,
                             std::span<const TCommandLineOption> options);

} // namespace tk
