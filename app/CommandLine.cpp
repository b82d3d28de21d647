#include "app/CommandLine.h"

#include "app/CommandLineOptions.h"
#include "app/ProgramVersion.h"
#include "toolkit/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace cli {
namespace {

constexpr std::size_t HelpWidth = 79;
constexpr std::size_t OptionColumn = 15; // "  --echtzeit   " and the help text after it
constexpr std::size_t OptionCount = std::size(Options);

std::array<tk::TCommandLineOption, OptionCount> ToolkitOptions() {
    std::array<tk::TCommandLineOption, OptionCount> options;
    std::transform(std::begin(Options), std::end(Options), options.begin(),
                   [](const OptionText& option) { return tk::TCommandLineOption{option.Name}; });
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

std::string Usage() {
    std::string usage = "Aufruf: " + std::string(ProgramName);
    for (const OptionText& option : Options)
        usage += " [--" + std::string(option.Name) + "]";
    return usage + "\n";
}

std::string Help() {
    std::string help = "Aufruf: " + std::string(ProgramName) + " [Optionen]\n" +
                       std::string(ProgramSummaryGerman) + "\n\nOptionen:\n";
    for (const OptionText& option : Options) {
        std::string name = "  --" + std::string(option.Name);
        name.resize(OptionColumn, ' ');
        help += name + Wrapped(option.German, OptionColumn, HelpWidth) + "\n";
    }
    return help + "\n" +
           Wrapped("Dazu nimmt das Programm die Optionen von Qt an, etwa -platform, -display "
                   "und -style.",
                   0, HelpWidth) +
           "\n";
}

} // namespace

StartUp ReadStartUp(int argc, const char* const* argv) {
    static const auto options = ToolkitOptions();
    const tk::TCommandLine line = tk::ReadCommandLine(argc, argv, options);
    StartUp startUp;
    if (!line.Fault.empty()) {
        startUp.Ends = true;
        startUp.ExitStatus = 2;
        startUp.Output = std::string(ProgramName) + ": " + line.Fault + "\n" + Usage() + "„" +
                         std::string(ProgramName) + " --help“ sagt mehr.\n";
    } else if (line.Has("help")) {
        startUp.Ends = true;
        startUp.Output = Help();
    } else if (line.Has("version")) {
        startUp.Ends = true;
        startUp.Output = std::string(ProgramName) + " " + std::string(ProgramVersion) + "\n";
    }
    startUp.RealTime = line.Has("echtzeit");
    return startUp;
}

} // namespace cli
