#include "karte/Arguments.h"

#include "cli/KarteOptions.h"
#include "cli/Parser.h"
#include "cli/Texts.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace karte {
namespace {

void Apply(Settings& s, const cli::Given& given) {
    const std::string_view name = given.Of->Name;
    struct NumberOption {
        std::string_view Name;
        double Settings::*Field;
    };
    static constexpr NumberOption numbers[] = {
        {"dwdt1", &Settings::Omega1},
        {"dwdt2", &Settings::Omega2},
        {"intervall", &Settings::Interval},
        {"dauer", &Settings::Duration},
    };
    for (const NumberOption& number : numbers) {
        if (number.Name == name)
            s.*number.Field = cli::NumberValue(given);
    }
    if (name == "winkel1" || name == "winkel2") {
        const auto [from, to] = cli::RangeValue(given);
        (name == "winkel1" ? s.Angle1 : s.Angle2) = {from, to};
    } else if (name == "messung") {
        s.Measurement = given.Value == "ueberschlag" ? Measure::Flip : Measure::Parting;
    } else if (name == "pendel") {
        s.Pendulum = given.Value == "2" ? 2 : 1;
    } else if (name == "farben") {
        s.Colours = given.Value == "dekaden" ? ColourScale::Decades : ColourScale::Smooth;
    } else if (name == "variante") {
        s.Mode = given.Value == "1" ? run::Mode::Variante1 : run::Mode::Variante2;
    } else if (name == "schwelle") {
        s.Threshold = given.Value == "1" ? 1 : given.Value == "10" ? 10 : 100;
    } else if (name == "aufloesung") {
        std::tie(s.Width, s.Height) = cli::SizeValue(given);
    } else if (name == "threads") {
        s.Threads = cli::WholeValue(given);
    } else if (name == "daten") {
        s.DataPath = given.Value;
    } else if (name == "png") {
        s.PngPath = given.Value;
    } else if (name == "svg") {
        s.SvgPath = given.Value;
    } else if (name == "zeigen") {
        s.ShowPath = given.Value;
        s.Explore = given.Value.empty();
    } else if (name == "fortsetzen") {
        s.Resume = true;
    } else if (name == "sicherung") {
        s.SaveEvery = cli::NumberValue(given);
    } else if (name == "still") {
        s.Quiet = true;
    }
}

Parsed Failure(std::string message) {
    Parsed parsed;
    parsed.Todo = Action::Fail;
    parsed.Error = std::move(message);
    return parsed;
}

// A shown map takes its cells from its file and computes nothing.
constexpr std::string_view NotWithShow[] = {"threads", "daten",      "png",
                                            "svg",     "fortsetzen", "still"};

std::string Shortest(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool IsCellOption(std::string_view name) {
    return std::find(std::begin(CellOptions), std::end(CellOptions), name) != std::end(CellOptions);
}

// The line read into settings, without the checks of what it asks for.
Parsed Read(const cli::ParsedLine& line) {
    if (!line.Fault.empty())
        return Failure(line.Fault);
    Parsed parsed;
    for (const cli::Given& given : line.Line.Items) {
        Apply(parsed.Values, given);
        const std::string_view name = given.Of->Name;
        const auto& seen = parsed.CellOptionsGiven;
        if (IsCellOption(name) && std::find(seen.begin(), seen.end(), name) == seen.end())
            parsed.CellOptionsGiven.push_back(name);
    }
    return parsed;
}

} // namespace

Parsed ParseCellOptions(std::span<const std::string_view> args) {
    const cli::ParsedLine line = cli::Parse(cli::Karte, args);
    for (const cli::Given& given : line.Line.Items) {
        if (!IsCellOption(given.Of->Name))
            return Failure(cli::Say(cli::texts::NotACellOption, {given.Of->Name}));
    }
    return Read(line);
}

Parsed ParseArguments(std::span<const std::string_view> args) {
    const cli::ParsedLine line = cli::Parse(cli::Karte, args);
    Parsed parsed = Read(line);
    if (parsed.Todo == Action::Fail)
        return parsed;
    if (const std::string_view first = line.Line.FirstOf({"help", "version"}); !first.empty()) {
        parsed.Todo = first == "help" ? Action::Help : Action::Version;
        return parsed;
    }
    const Settings& s = parsed.Values;
    if (line.Line.Has("zeigen")) {
        for (const std::string_view other : NotWithShow) {
            // The explorer computes: on as many threads as it is told.
            if (line.Line.Has(other) && !(s.Explore && other == "threads"))
                return Failure(cli::Say(cli::texts::ShowReadsMap, {other}));
        }
        if (s.Explore && std::max(s.Width, s.Height) > LargestExploredSide)
            return Failure(cli::Say(cli::texts::ExploreAtMost, {std::to_string(LargestExploredSide),
                                                                CellOptionText(s, "aufloesung")}));
        parsed.Todo = Action::Show;
        return parsed;
    }
    if (s.DataPath.empty() && s.PngPath.empty() && s.SvgPath.empty())
        return Failure(std::string(cli::Say(cli::texts::NoOutput)));
    if (s.Resume && s.DataPath.empty())
        return Failure(std::string(cli::Say(cli::texts::ResumeNeedsData)));
    // A resumed map may take its measurement from its file: checked once it has.
    if (!s.Resume) {
        if (auto mismatch = MeasureMismatch(s, parsed.CellOptionsGiven))
            return Failure(std::move(*mismatch));
    }
    return parsed;
}

bool DeterminesCells(const CellSettings& s, std::string_view name) {
    if (name == "messung" || name == "pendel")
        return s.Measurement == Measure::Flip;
    if (name == "schwelle")
        return s.Measurement == Measure::Parting;
    return IsCellOption(name);
}

std::optional<std::string> MeasureMismatch(const CellSettings& s,
                                           const std::vector<std::string_view>& given) {
    for (const std::string_view name : {"pendel", "schwelle"}) {
        if (std::find(given.begin(), given.end(), name) != given.end() && !DeterminesCells(s, name))
            return cli::Say(cli::texts::DoesNotFitMeasurement,
                            {name, CellOptionText(s, "messung")});
    }
    return std::nullopt;
}

std::string CellOptionText(const CellSettings& s, std::string_view name) {
    if (name == "messung")
        return s.Measurement == Measure::Flip ? "ueberschlag" : "trennung";
    if (name == "pendel")
        return std::to_string(s.Pendulum);
    if (name == "winkel1")
        return Shortest(s.Angle1.From) + ":" + Shortest(s.Angle1.To);
    if (name == "winkel2")
        return Shortest(s.Angle2.From) + ":" + Shortest(s.Angle2.To);
    if (name == "dwdt1")
        return Shortest(s.Omega1);
    if (name == "dwdt2")
        return Shortest(s.Omega2);
    if (name == "intervall")
        return Shortest(s.Interval);
    if (name == "dauer")
        return Shortest(s.Duration);
    if (name == "variante")
        return s.Mode == run::Mode::Variante1 ? "1" : "2";
    if (name == "schwelle")
        return std::to_string(s.Threshold);
    if (name == "aufloesung")
        return std::to_string(s.Width) + "x" + std::to_string(s.Height);
    return {};
}

} // namespace karte
