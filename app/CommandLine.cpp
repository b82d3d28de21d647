#include "app/CommandLine.h"

#include "app/CommandLineOptions.h"
#include "app/ProgramVersion.h"
#include "run/NumericFields.h"
#include "toolkit/CommandLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

namespace cli {
namespace {

constexpr std::size_t HelpWidth = 79;
constexpr std::size_t OptionColumn = 23; // "  --spurlaenge ANZAHL   " and the help text after it
constexpr std::size_t OptionCount = std::size(Options);

std::array<tk::TCommandLineOption, OptionCount> ToolkitOptions() {
    std::array<tk::TCommandLineOption, OptionCount> options;
    std::transform(std::begin(Options), std::end(Options), options.begin(),
                   [](const OptionText& option) {
                       return tk::TCommandLineOption{option.Name, !option.ValueName.empty()};
                   });
    return options;
}

// Characters, not bytes: the German texts hold umlauts.
std::size_t Columns(std::string_view text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// The text broken into lines at blanks, each line after the first indented.
std::string Wrapped(std::string_view text, std::size_t indent, std::size_t width) {
    std::string out;
    std::size_t column = indent;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!first && column + 1 + Columns(word) > width) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (!first) {
            out += ' ';
            ++column;
        }
        out += word;
        column += Columns(word);
        first = false;
    }
    return out;
}

// "--name" or "--name VALUE".
std::string Written(const OptionText& option) {
    std::string written = "--" + std::string(option.Name);
    if (!option.ValueName.empty())
        written += " " + std::string(option.ValueName);
    return written;
}

// Broken between options, never inside one.
std::string Usage() {
    constexpr std::size_t Indent = 8; // under the first option, after "Aufruf: "
    std::string usage = "Aufruf: " + std::string(ProgramName);
    std::size_t column = Columns(usage);
    for (const OptionText& option : Options) {
        const std::string item = "[" + Written(option) + "]";
        if (column + 1 + Columns(item) > HelpWidth) {
            usage += "\n" + std::string(Indent - 1, ' ');
            column = Indent - 1;
        }
        usage += " " + item;
        column += 1 + Columns(item);
    }
    return usage + "\n";
}

std::string Help() {
    std::string help = "Aufruf: " + std::string(ProgramName) + " [Optionen]\n" +
                       std::string(ProgramSummaryGerman) + "\n\nOptionen:\n";
    for (const OptionText& option : Options) {
        std::string name = "  " + Written(option);
        name.resize(std::max(OptionColumn, Columns(name) + 2), ' ');
        help += name + Wrapped(option.German, OptionColumn, HelpWidth) + "\n";
    }
    return help + "\n" +
           Wrapped("Dazu nimmt das Programm die Optionen von Qt an, etwa -platform, -display "
                   "und -style.",
                   0, HelpWidth) +
           "\n";
}

constexpr double Unbounded = std::numeric_limits<double>::infinity();

// What a start-value field shows for a given text: the text as typed, or the
// bound it is clamped to when a run reads it.
std::string StartFieldText(const std::string& text, run::FieldRange range) {
    const double value = run::FieldTextToValue(text, range.Min, range.Max);
    if (value == run::FieldTextToValue(text, -Unbounded, Unbounded))
        return text;
    return run::FormatNumber(value, 0, 0);
}

// What a spinner's field shows: the nearest multiple of its step within its
// range (both ends are multiples), halves to even.
std::string SpinnerText(const std::string& text, run::FieldRange range, int step) {
    const double value = run::FieldTextToValue(text, range.Min, range.Max);
    return std::to_string(static_cast<int>(std::nearbyint(value / step)) * step);
}

struct FieldOption {
    std::string_view Name;
    std::optional<std::string> FieldTexts::*Field;
    run::FieldRange Range;
    int Step; // 0: a plain field
};

constexpr FieldOption FieldOptions[] = {
    {"winkel1", &FieldTexts::Angle1, run::AngleRange, 0},
    {"dwdt1", &FieldTexts::Omega1, run::AngularVelocityRange, 0},
    {"winkel2", &FieldTexts::Angle2, run::AngleRange, 0},
    {"dwdt2", &FieldTexts::Omega2, run::AngularVelocityRange, 0},
    {"intervall", &FieldTexts::Interval, run::IntervalRange, 1},
    {"spurlaenge", &FieldTexts::TrailLength, run::TrailLengthRange, 25},
};

// An echoed value is cut, at a character, to what one line of a message holds.
std::string Quoted(std::string_view text) {
    constexpr std::size_t Echoed = 60;
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size(); ++end) {
        const bool starts = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (starts && characters++ == Echoed)
            break;
    }
    return "„" + std::string(text.substr(0, end)) + (end < text.size() ? "…" : "") + "“";
}

// The start values of the line, or what is wrong with one of them.
std::string ReadFields(const tk::TCommandLine& line, FieldTexts& fields) {
    for (const FieldOption& option : FieldOptions) {
        const std::string* text = line.Value(option.Name);
        if (!text)
            continue;
        if (!run::FieldTextIsNumber(*text))
            return "--" + std::string(option.Name) + ": " + Quoted(*text) + " ist keine Zahl.";
        fields.*option.Field = option.Step == 0 ? StartFieldText(*text, option.Range)
                                                : SpinnerText(*text, option.Range, option.Step);
    }
    if (const std::string* mode = line.Value("variante")) {
        if (*mode != "1" && *mode != "2")
            return "--variante: " + Quoted(*mode) + " ist weder 1 noch 2.";
        fields.Mode = *mode == "1" ? run::Mode::Variante1 : run::Mode::Variante2;
    }
    return {};
}

StartUp Fails(const std::string& fault) {
    StartUp startUp;
    startUp.Ends = true;
    startUp.ExitStatus = 2;
    startUp.Output = std::string(ProgramName) + ": " + fault + "\n" + Usage() + "„" +
                     std::string(ProgramName) + " --help“ sagt mehr.\n";
    return startUp;
}

} // namespace

StartUp ReadStartUp(int argc, const char* const* argv) {
    static const auto options = ToolkitOptions();
    const tk::TCommandLine line = tk::ReadCommandLine(argc, argv, options);
    if (!line.Fault.empty())
        return Fails(line.Fault);
    StartUp startUp;
    if (line.Has("help")) {
        startUp.Ends = true;
        startUp.Output = Help();
    } else if (line.Has("version")) {
        startUp.Ends = true;
        startUp.Output = std::string(ProgramName) + " " + std::string(ProgramVersion) + "\n";
    }
    startUp.RealTime = line.Has("echtzeit");
    if (const std::string fault = ReadFields(line, startUp.Fields); !fault.empty() && !startUp.Ends)
        return Fails(fault);
    return startUp;
}

} // namespace cli
