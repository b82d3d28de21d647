#include "trennung/Arguments.h"

#include "run/NumericFields.h"
#include "trennung/Defaults.h"

#include <optional>

namespace trennung {
namespace {

struct NumberOption {
    std::string_view Name;
    run::FieldRange Range;
    double run::StartValues::*Field; // null: the duration
};

constexpr NumberOption NumberOptions[] = {
    {"winkel1", run::AngleRange, &run::StartValues::Angle1},
    {"dwdt1", run::AngularVelocityRange, &run::StartValues::Omega1},
    {"winkel2", run::AngleRange, &run::StartValues::Angle2},
    {"dwdt2", run::AngularVelocityRange, &run::StartValues::Omega2},
    {"intervall", run::IntervalRange, &run::StartValues::Interval},
    {"dauer", DurationRange, nullptr},
};

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

Parsed Failure(std::string message) {
    Parsed parsed;
    parsed.Todo = Action::Fail;
    parsed.Error = std::move(message);
    return parsed;
}

} // namespace

Parsed ParseArguments(std::span<const std::string_view> args) {
    Parsed parsed;
    parsed.Values = {DefaultStart, DefaultDuration, {}, {}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!arg.starts_with("--") || arg.size() == 2)
            return Failure("unerwartetes Argument " + Quoted(arg) + " (siehe --help)");
        std::string_view name = arg.substr(2);
        std::optional<std::string_view> value;
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "help" || name == "version") {
            if (value)
                return Failure("--" + std::string(name) + " nimmt keinen Wert");
            // The first of the two wins, whatever else the line holds.
            if (parsed.Todo == Action::Measure)
                parsed.Todo = name == "help" ? Action::Help : Action::Version;
            continue;
        }
        const NumberOption* number = nullptr;
        for (const NumberOption& option : NumberOptions) {
            if (option.Name == name)
                number = &option;
        }
        if (!number && name != "csv" && name != "svg")
            return Failure("unbekannte Option " + Quoted(arg) + " (siehe --help)");
        if (!value) {
            if (i + 1 == args.size())
                return Failure("--" + std::string(name) + " braucht einen Wert");
            value = args[++i]; // taken as it is, a leading minus included
        }
        if (!number) {
            if (value->empty())
                return Failure("--" + std::string(name) + " braucht einen Dateinamen");
            (name == "csv" ? parsed.Values.CsvPath : parsed.Values.SvgPath) = *value;
            continue;
        }
        if (!run::FieldTextIsNumber(*value))
            return Failure("--" + std::string(name) + ": " + Quoted(*value) + " ist keine Zahl");
        const double read = run::FieldTextToValue(*value, number->Range.Min, number->Range.Max);
        (number->Field ? parsed.Values.Start.*(number->Field) : parsed.Values.Duration) = read;
    }
    return parsed;
}

} // namespace trennung
