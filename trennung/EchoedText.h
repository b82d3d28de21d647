#pragma once
// An argument or a path echoed in a message, in German quotes, cut to what one
// line of a message can hold.
#include <string>
#include <string_view>

namespace trennung {

inline constexpr std::size_t EchoedCharacters = 60;

// Characters, not bytes: a cut never splits a character; "…" marks it.
std::string Echoed(std::string_view text);

} // namespace trennung
