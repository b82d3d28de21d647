#include "cli/Parser.h"

#include "cli/QtOptions.h"
#include "cli/Quoting.h"
#include "cli/Texts.h"
#include "run/NumericFields.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace cli {
namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

std::string Dashed(const Option& option) {
    return "--" + std::string(option.Name);
}

std::optional<int> WholeNumber(std::string_view text, double min, double max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min ||
        value > max)
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

// "weder 1 noch 2", "nicht 1, 10 oder 100"; "neither 1 nor 2", "not 1, 10 or 100".
std::string Choices(std::string_view valueName) {
    const std::vector<std::string_view> words = Split(valueName, '|');
    if (words.size() == 2)
        return Say(texts::NeitherNor, {words[0], words[1]});
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            list += i + 1 == words.size() ? Say(texts::Or) : ", ";
        list += words[i];
    }
    return Say(texts::NotOneOf, {list});
}

// Numbers of a list have a decimal point: the comma separates them.
bool IsListNumber(std::string_view text) {
    return run::FieldTextIsNumber(text) && text.find(',') == std::string_view::npos;
}

// What is wrong with a value for its option, or nothing.
std::optional<std::string> ValueFault(const Option& option, std::string_view value) {
    const std::string head = Dashed(option) + ": " + Quoted(value);
    switch (option.Type) {
    case Kind::Flag:
        return std::nullopt;
    case Kind::Number:
        if (!run::FieldTextIsNumber(value))
            return Say(texts::NotANumber, {head});
        return std::nullopt;
    case Kind::Bounded: {
        const double number = run::FieldTextToValue(value, option.Min, option.Max);
        if (!run::FieldTextIsNumber(value) ||
            number != run::FieldTextToValue(value, -kUnbounded, kUnbounded))
            return Say(texts::NotANumberFromTo,
                       {head, std::to_string(int(option.Min)), std::to_string(int(option.Max))});
        return std::nullopt;
    }
    case Kind::Range: {
        const auto colon = value.find(':');
        if (colon == std::string_view::npos)
            return Say(texts::NotARange, {head, option.ValueName});
        if (!run::FieldTextIsNumber(value.substr(0, colon)) ||
            !run::FieldTextIsNumber(value.substr(colon + 1)))
            return Say(texts::NotTwoNumbers, {head});
        Given given{&option, std::string(value)};
        const auto [from, to] = RangeValue(given);
        if (!(from < to))
            return Say(texts::FromBelowTo, {Dashed(option), Quoted(value)});
        return std::nullopt;
    }
    case Kind::Choice: {
        const auto words = Split(option.ValueName, '|');
        if (std::find(words.begin(), words.end(), value) == words.end())
            return Say(texts::NotAChoice, {head, Choices(option.ValueName)});
        return std::nullopt;
    }
    case Kind::Whole:
        if (!WholeNumber(value, option.Min, option.Max))
            return Say(texts::NotAWholeNumber,
                       {head, std::to_string(int(option.Min)), std::to_string(int(option.Max))});
        return std::nullopt;
    case Kind::Size: {
        const auto x = value.find_first_of("xX");
        if (x == std::string_view::npos ||
            !WholeNumber(value.substr(0, x), option.Min, option.Max) ||
            !WholeNumber(value.substr(x + 1), option.Min, option.Max))
            return Say(texts::NotASize, {head, option.ValueName, std::to_string(int(option.Min)),
                                         std::to_string(int(option.Max))});
        return std::nullopt;
    }
    case Kind::NumberList: {
        const auto items = Split(value, ',');
        if (!std::all_of(items.begin(), items.end(), IsListNumber))
            return Say(texts::NotANumberList, {head});
        return std::nullopt;
    }
    case Kind::File:
        if (value.empty())
            return Say(texts::NeedsFileName, {Quoted(Dashed(option))});
        return std::nullopt;
    }
    return std::nullopt;
}

std::string NeedsValue(const Option& option, std::string_view written) {
    return Say(option.Type == Kind::File ? texts::NeedsFileName : texts::NeedsValue,
               {Quoted(written)});
}

} // namespace

bool CommandLine::Has(std::string_view name) const {
    return Last(name) != nullptr;
}

const Given* CommandLine::Last(std::string_view name) const {
    for (auto it = Items.rbegin(); it != Items.rend(); ++it) {
        if (it->Of->Name == name)
            return &*it;
    }
    return nullptr;
}

std::string_view CommandLine::FirstOf(std::initializer_list<std::string_view> names) const {
    for (const Given& given : Items) {
        if (std::find(names.begin(), names.end(), given.Of->Name) != names.end())
            return given.Of->Name;
    }
    return {};
}

ParsedLine Parse(const Program& program, std::span<const std::string_view> args) {
    ParsedLine parsed;
    const auto fail = [&](std::string fault) {
        parsed.Fault = std::move(fault);
        return parsed;
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (program.QtCommandLine && !optionsEnded) {
            const std::size_t taken = QtOptionArguments(args.subspan(i));
            if (taken > 0) {
                i += taken - 1;
                continue;
            }
        }
        const bool dashed = arg.size() > 2 && arg.starts_with("--");
        const bool singleDashed =
            program.QtCommandLine && arg.size() > 1 && arg[0] == '-' && arg[1] != '-';
        if (program.QtCommandLine && !optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !(dashed || singleDashed))
            return fail(Say(texts::UnexpectedArgument, {Quoted(arg)}));
        std::string_view name = arg.substr(dashed ? 2 : 1);
        std::optional<std::string_view> value;
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const std::string_view written =
            arg.substr(0, arg.size() - (value ? value->size() + 1 : 0));
        const auto found = std::find_if(program.Options.begin(), program.Options.end(),
                                        [&](const Option& option) { return option.Name == name; });
        if (found == program.Options.end())
            return fail(Say(texts::UnknownOption, {Quoted(written)}));
        const Option& option = *found;
        if (option.Type == Kind::Flag) {
            if (value)
                return fail(Say(texts::TakesNoValue, {Quoted(written)}));
            parsed.Line.Items.push_back({&option, {}});
            continue;
        }
        if (!value) {
            const bool next = i + 1 < args.size();
            const bool nextIsOption = next && args[i + 1].starts_with("--");
            if (option.FileOptional && (!next || nextIsOption)) {
                parsed.Line.Items.push_back({&option, {}});
                continue;
            }
            if (!next || (option.Type == Kind::File && nextIsOption))
                return fail(NeedsValue(option, written));
            value = args[++i];
        }
        if (auto fault = ValueFault(option, *value))
            return fail(std::move(*fault));
        parsed.Line.Items.push_back({&option, std::string(*value)});
    }
    return parsed;
}

ParsedLine Parse(const Program& program, int argc, const char* const* argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return Parse(program, args);
}

double NumberValue(const Given& given) {
    return run::FieldTextToValue(given.Value, given.Of->Min, given.Of->Max);
}

std::pair<double, double> RangeValue(const Given& given) {
    const std::string_view value = given.Value;
    const auto colon = value.find(':');
    return {run::FieldTextToValue(value.substr(0, colon), given.Of->Min, given.Of->Max),
            run::FieldTextToValue(value.substr(colon + 1), given.Of->Min, given.Of->Max)};
}

int WholeValue(const Given& given) {
    return WholeNumber(given.Value, given.Of->Min, given.Of->Max).value_or(0);
}

std::pair<int, int> SizeValue(const Given& given) {
    const std::string_view value = given.Value;
    const auto x = value.find_first_of("xX");
    return {WholeNumber(value.substr(0, x), given.Of->Min, given.Of->Max).value_or(0),
            WholeNumber(value.substr(x + 1), given.Of->Min, given.Of->Max).value_or(0)};
}

std::vector<double> NumberListValue(const Given& given) {
    std::vector<double> numbers;
    for (const std::string_view item : Split(given.Value, ','))
        numbers.push_back(run::FieldTextToValue(item, given.Of->Min, given.Of->Max));
    return numbers;
}

} // namespace cli
