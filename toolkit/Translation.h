#pragma once
// A text of the window in the language the program speaks: German as written
// here, else what the program's translation for the window says.
#include <initializer_list>
#include <string>

namespace tk {

// The one context of the window's texts in the translation.
inline constexpr char WindowTexts[] = "Wirrlauf";

// The German text itself when the translation has none, so that a missing
// entry shows German rather than nothing.
std::string Translated(const char* german);
// With %1, %2, ... replaced by the values, wherever the language puts them.
std::string Translated(const char* german, std::initializer_list<std::string> values);

} // namespace tk
