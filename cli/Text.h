#pragma once
// A text of the command line in both of the program's languages, and how it
// is said: in the language the program speaks now.
#include "cli/Language.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cli {

struct Text {
    std::string_view German;
    std::string_view English;
};

std::string_view Say(const Text& text);

// The text with each "{}" replaced by the next of `values`, in order, and each
// "{N}" by the value numbered N from 0: a language may place the values of a
// sentence in another order.
std::string Say(const Text& text, std::initializer_list<std::string_view> values);
std::string SayIn(Language language, const Text& text,
                  std::initializer_list<std::string_view> values);

// How many values a pattern of Say takes.
std::size_t ValuesTaken(std::string_view pattern);

// A number the program wrote with a decimal comma, as the program's language
// writes it: English with a decimal point. Only a comma between two digits is
// a decimal comma, so a whole sentence of such numbers may pass.
std::string SayNumber(std::string text);
std::string NumberIn(Language language, std::string text);

} // namespace cli
