#pragma once
// --help, made from the option table.
#include "app/CommandLineOptions.h"

#include <span>
#include <string>
#include <string_view>

namespace trennung {

std::string HelpText();

// The same layout for any command-line program of the package: usage, the
// summary, one line per option, and a closing note.
std::string OptionsHelp(std::string_view program, std::string_view summary,
                        std::span<const cli::OptionText> options, std::string_view note);

} // namespace trennung
