#pragma once
// An argument or a path quoted in a message: in the quotes of the program's
// language, cut at a
// character to what one line holds, and with every control character shown
// as an escape, so that a name can neither end the line nor steer the
// terminal.
#include <string>
#include <string_view>

namespace cli {

inline constexpr std::size_t QuotedCharacters = 60;

// „text“ or “text”; a cut text ends in "…".
std::string Quoted(std::string_view text);

// The text with control characters escaped (\n, \t, \r, \e, \xHH), nothing cut.
std::string Escaped(std::string_view text);

} // namespace cli
