#pragma once
// --help, made from the option table.
#include <string>

namespace trennung {

std::string HelpText();

} // namespace trennung
