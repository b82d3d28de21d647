#include "trennung/Arguments.h"

#include "run/NumericFields.h"
#include "trennung/Defaults.h"
#include "trennung/EchoedText.h"

#include <algorithm>
#include <optional>

namespace trennung {
namespace {

struct NumberOption {
    std::string_view Name;
    run::FieldRange Range;
    double run::StartValues::*StartField; // or, when null, a setting of the tool
    double Settings::*Field;
};

constexpr NumberOption NumberOptions[] = {
    {"winkel1", run::AngleRange, &run::StartValues::Angle1, nullptr},
    {"dwdt1", run::AngularVelocityRange, &run::StartValues::Omega1, nullptr},
    {"winkel2", run::AngleRange, &run::StartValues::Angle2, nullptr},
    {"dwdt2", run::AngularVelocityRange, &run::StartValues::Omega2, nullptr},
    {"intervall", run::IntervalRange, &run::StartValues::Interval, nullptr},
    {"dauer", DurationRange, nullptr, &Settings::Duration},
    {"lyapunov-dauer", LyapunovDurationRange, nullptr, &Settings::LyapunovDuration},
};

struct FileOption {
    std::string_view Name;
    std::string Settings::*Path;
};

const FileOption FileOptions[] = {
    {"csv", &Settings::CsvPath},
    {"svg", &Settings::SvgPath},
    {"json", &Settings::JsonPath},
};

// Sizes separated by commas; a comma cannot be a decimal comma here.
std::optional<std::vector<double>> ReadPerturbations(std::string_view list) {
    std::vector<double> sizes;
    for (;;) {
        const auto comma = std::min(list.find(','), list.size());
        const std::string_view item = list.substr(0, comma);
        if (!run::FieldTextIsNumber(item))
            return std::nullopt;
        sizes.push_back(run::FieldTextToValue(item, PerturbationRange.Min, PerturbationRange.Max));
        if (comma == list.size())
            return sizes;
        list.remove_prefix(comma + 1);
    }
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
    parsed.Values = Settings{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!arg.starts_with("--") || arg.size() == 2)
            return Failure("unerwartetes Argument " + Echoed(arg) + " (siehe --help)");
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
        if (name == "csv-deutsch") {
            if (value)
                return Failure("--csv-deutsch nimmt keinen Wert");
            parsed.Values.CsvGerman = true;
            continue;
        }
        const NumberOption* number = nullptr;
        for (const NumberOption& option : NumberOptions) {
            if (option.Name == name)
                number = &option;
        }
        const FileOption* file = nullptr;
        for (const FileOption& option : FileOptions) {
            if (option.Name == name)
                file = &option;
        }
        if (!number && !file && name != "stoerungen")
            return Failure("unbekannte Option " + Echoed(arg) + " (siehe --help)");
        if (!value) {
            if (i + 1 == args.size())
                return Failure("--" + std::string(name) + " braucht einen Wert");
            value = args[++i]; // taken as it is, a leading minus included
            // "--csv --help" forgot the file name; it does not write a file "--help".
            if (file && value->starts_with("--"))
                return Failure("--" + std::string(name) +
                               " braucht einen Dateinamen, nicht die Option " + Echoed(*value));
        }
        if (file) {
            if (value->empty())
                return Failure("--" + std::string(name) + " braucht einen Dateinamen");
            parsed.Values.*(file->Path) = *value;
            continue;
        }
        if (!number) {
            const auto sizes = ReadPerturbations(*value);
            if (!sizes)
                return Failure(
                    "--stoerungen: " + Echoed(*value) +
                    " ist keine Liste von Zahlen (mit Dezimalpunkt, durch Kommas getrennt)");
            parsed.Values.Perturbations = *sizes;
            continue;
        }
        if (!run::FieldTextIsNumber(*value))
            return Failure("--" + std::string(name) + ": " + Echoed(*value) + " ist keine Zahl");
        const double read = run::FieldTextToValue(*value, number->Range.Min, number->Range.Max);
        (number->StartField ? parsed.Values.Start.*(number->StartField)
                            : parsed.Values.*(number->Field)) = read;
    }
    return parsed;
}

} // namespace trennung
