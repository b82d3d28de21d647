#pragma once
// The one reading of a command line, the same in every program of the
// package: "--name value" and "--name=value"; a value is taken as it stands,
// a leading minus included, except that a file option never takes a word
// that begins with "--"; an unknown option, a missing or a wrong value is
// one sentence, in the program's language, that names the option and the value.
#include "cli/Option.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

struct Given {
    const Option* Of = nullptr;
    std::string Value; // as written; empty for a flag or a file option given without its file
};

struct CommandLine {
    std::vector<Given> Items; // in the order given; a later one overrides an earlier one

    bool Has(std::string_view name) const;
    const Given* Last(std::string_view name) const; // null when not given
    // Which of the names was given first, or empty: "--help --version" answers the help.
    std::string_view FirstOf(std::initializer_list<std::string_view> names) const;
};

struct ParsedLine {
    CommandLine Line;
    std::string Fault; // one sentence; empty when the line was understood
};

// The arguments after the program's name.
ParsedLine Parse(const Program& program, std::span<const std::string_view> args);
ParsedLine Parse(const Program& program, int argc, const char* const* argv);

// The values of a given option that the parser has accepted, read by its kind.
double NumberValue(const Given& given);
std::pair<double, double> RangeValue(const Given& given);
int WholeValue(const Given& given);
std::pair<int, int> SizeValue(const Given& given);
std::vector<double> NumberListValue(const Given& given);

} // namespace cli
