#include "karte/Arguments.h"

#include "run/NumericFields.h"
#include "trennung/Defaults.h"

#include <charconv>
#include <optional>

namespace karte {
namespace {

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

struct Refusal {
    std::string Message;
};

std::optional<double> Number(std::string_view text, run::FieldRange range) {
    if (!run::FieldTextIsNumber(text))
        return std::nullopt;
    return run::FieldTextToValue(text, range.Min, range.Max);
}

// A whole number in [min, max], digits only.
std::optional<int> Count(std::string_view text, int min, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min ||
        value > max)
        return std::nullopt;
    return value;
}

// Reads the value of one option into the settings; a message when it is wrong.
std::optional<std::string> Apply(Settings& s, std::string_view name, std::string_view value) {
    const std::string option = "--" + std::string(name) + ": ";
    const auto notANumber = [&] { return option + Quoted(value) + " ist keine Zahl"; };
    if (name == "winkel1" || name == "winkel2") {
        const auto colon = value.find(':');
        if (colon == std::string_view::npos)
            return option + Quoted(value) + " ist kein Bereich VON:BIS";
        const auto from = Number(value.substr(0, colon), run::AngleRange);
        const auto to = Number(value.substr(colon + 1), run::AngleRange);
        if (!from || !to)
            return option + Quoted(value) + " ist kein Bereich aus zwei Zahlen";
        if (!(*from < *to))
            return option + "VON muss kleiner als BIS sein";
        (name == "winkel1" ? s.Angle1 : s.Angle2) = {*from, *to};
        return std::nullopt;
    }
    struct NumberOption {
        std::string_view Name;
        run::FieldRange Range;
        double Settings::*Field;
    };
    static constexpr NumberOption numbers[] = {
        {"dwdt1", run::AngularVelocityRange, &Settings::Omega1},
        {"dwdt2", run::AngularVelocityRange, &Settings::Omega2},
        {"intervall", run::IntervalRange, &Settings::Interval},
        {"dauer", trennung::DurationRange, &Settings::Duration},
    };
    for (const NumberOption& number : numbers) {
        if (number.Name != name)
            continue;
        const auto read = Number(value, number.Range);
        if (!read)
            return notANumber();
        s.*number.Field = *read;
        return std::nullopt;
    }
    if (name == "variante") {
        if (value != "1" && value != "2")
            return option + Quoted(value) + " ist weder 1 noch 2";
        s.Mode = value == "1" ? run::Mode::Variante1 : run::Mode::Variante2;
    } else if (name == "schwelle") {
        if (value != "1" && value != "10" && value != "100")
            return option + Quoted(value) + " ist nicht 1, 10 oder 100";
        s.Threshold = value == "1" ? 1 : value == "10" ? 10 : 100;
    } else if (name == "aufloesung") {
        const auto x = value.find_first_of("xX");
        const auto width =
            x == std::string_view::npos ? std::nullopt : Count(value.substr(0, x), 1, LargestSide);
        const auto height = width ? Count(value.substr(x + 1), 1, LargestSide) : std::nullopt;
        if (!height)
            return option + Quoted(value) + " ist nicht BREITExHÖHE mit je 1 bis " +
                   std::to_string(LargestSide);
        s.Width = *width;
        s.Height = *height;
    } else if (name == "threads") {
        const auto threads = Count(value, 1, MostThreads);
        if (!threads)
            return option + Quoted(value) + " ist keine Zahl von 1 bis " +
                   std::to_string(MostThreads);
        s.Threads = *threads;
    } else {
        if (value.empty())
            return option + "braucht einen Dateinamen";
        (name == "daten" ? s.DataPath
         : name == "png" ? s.PngPath
         : name == "svg" ? s.SvgPath
                         : s.ShowPath) = value;
    }
    return std::nullopt;
}

bool TakesValue(std::string_view name) {
    for (const std::string_view known :
         {"winkel1", "winkel2", "dwdt1", "dwdt2", "intervall", "dauer", "variante", "schwelle",
          "aufloesung", "threads", "daten", "png", "svg", "zeigen"}) {
        if (name == known)
            return true;
    }
    return false;
}

Parsed Failure(std::string message) {
    Parsed parsed;
    parsed.Todo = Action::Fail;
    parsed.Error = std::move(message);
    return parsed;
}

// A shown map takes its grid from its file and computes nothing.
constexpr std::string_view NotWithShow[] = {"winkel1", "winkel2", "aufloesung", "threads", "daten",
                                            "png",     "svg",     "fortsetzen", "still"};

} // namespace

Parsed ParseArguments(std::span<const std::string_view> args) {
    Parsed parsed;
    std::string_view notWithShow;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!arg.starts_with("--") || arg.size() == 2)
            return Failure("unerwartetes Argument " + Quoted(arg));
        std::string_view name = arg.substr(2);
        std::optional<std::string_view> value;
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        for (const std::string_view other : NotWithShow) {
            if (name == other && notWithShow.empty())
                notWithShow = other;
        }
        if (!TakesValue(name)) {
            const bool flag =
                name == "help" || name == "version" || name == "fortsetzen" || name == "still";
            if (!flag)
                return Failure("unbekannte Option " + Quoted(arg));
            if (value)
                return Failure("--" + std::string(name) + " nimmt keinen Wert");
            if (name == "fortsetzen")
                parsed.Values.Resume = true;
            else if (name == "still")
                parsed.Values.Quiet = true;
            else if (parsed.Todo == Action::Map) // the first of the two wins
                parsed.Todo = name == "help" ? Action::Help : Action::Version;
            continue;
        }
        if (!value && i + 1 == args.size() && name == "zeigen") {
            // As a launcher without a file runs it: the window asks for one.
            parsed.Values.ChooseShowPath = true;
            continue;
        }
        if (!value) {
            if (i + 1 == args.size())
                return Failure("--" + std::string(name) + " braucht einen Wert");
            value = args[++i]; // taken as it is, a leading minus included
        }
        if (auto error = Apply(parsed.Values, name, *value))
            return Failure(std::move(*error));
    }
    if (parsed.Todo != Action::Map)
        return parsed;
    const Settings& s = parsed.Values;
    if (!s.ShowPath.empty() || s.ChooseShowPath) {
        if (!notWithShow.empty())
            return Failure("--zeigen liest die Karte aus der Datei: --" + std::string(notWithShow) +
                           " passt nicht dazu");
        parsed.Todo = Action::Show;
        return parsed;
    }
    if (s.DataPath.empty() && s.PngPath.empty() && s.SvgPath.empty())
        return Failure("keine Ausgabe: --daten, --png oder --svg angeben");
    if (s.Resume && s.DataPath.empty())
        return Failure("--fortsetzen braucht --daten");
    return parsed;
}

} // namespace karte
