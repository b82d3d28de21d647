#pragma once
// What a program says about its command line: --help, and the lines after a
// command line it could not take, in the program's language, wrapped to fit
// an 80-column terminal.
#include "cli/Option.h"

#include <string>
#include <string_view>

namespace cli {

inline constexpr std::size_t HelpWidth = 79;

// Characters, not bytes: the German texts hold umlauts.
std::size_t Columns(std::string_view text);

// The text broken at blanks so that no line passes `width`, every line after
// the first indented by `indent` blanks; the first begins at column `indent`.
std::string Wrapped(std::string_view text, std::size_t indent, std::size_t width = HelpWidth);

// "Aufruf: wirrlauf [--echtzeit] [--winkel1 GRAD] ...", broken between options
// and indented under the first.
std::string Usage(const Program& program);

// The whole --help: usage, summary, every option with its text, the notes.
std::string Help(const Program& program);

// For a line that was not understood: "program: fault", the usage and where to
// read more; the program then ends with ExitUsage.
std::string FaultText(const Program& program, std::string_view fault);

// "wirrlauf-karte 1.3.0".
std::string VersionText(const Program& program);

} // namespace cli
