#include "cli/Help.h"

#include "cli/ProgramVersion.h"
#include "cli/Texts.h"

#include <algorithm>

namespace cli {
namespace {

constexpr std::size_t OptionColumn = 23; // "  --spurlaenge ANZAHL   " and the text after it

// "--name" or "--name VALUE".
std::string Written(const Option& option) {
    std::string written = "--" + std::string(option.Name);
    if (!option.ValueName.empty())
        written += " " + std::string(option.ValueName);
    return written;
}

} // namespace

std::size_t Columns(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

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

std::string Usage(const Program& program) {
    std::string usage = std::string(Say(texts::Usage)) + " " + std::string(program.Name);
    std::size_t column = Columns(usage);
    const std::size_t indent = Columns(Say(texts::Usage)) + 1; // under the name
    for (const Option& option : program.Options) {
        const std::string item = "[" + Written(option) + "]";
        if (column + 1 + Columns(item) > HelpWidth) {
            usage += "\n" + std::string(indent - 1, ' ');
            column = indent - 1;
        }
        usage += " " + item;
        column += 1 + Columns(item);
    }
    return usage + "\n";
}

std::string Help(const Program& program) {
    std::string help = std::string(Say(texts::Usage)) + " " + std::string(program.Name) + " " +
                       std::string(Say(texts::OptionsWord)) + "\n" +
                       Wrapped(Say({program.SummaryGerman, program.SummaryEnglish}), 0) + "\n\n" +
                       std::string(Say(texts::OptionsHeading)) + "\n";
    for (const Option& option : program.Options) {
        std::string head = "  " + Written(option);
        // A head too long for its column has its text on the next line.
        if (Columns(head) + 2 > OptionColumn)
            head += "\n";
        head.resize(head.back() == '\n' ? head.size() + OptionColumn : OptionColumn, ' ');
        help += head + Wrapped(Say({option.German, option.English}), OptionColumn) + "\n";
    }
    if (!program.Notes.empty())
        help += "\n";
    for (const Text& note : program.Notes)
        help += Wrapped(Say(note), 0) + "\n";
    return help;
}

std::string FaultText(const Program& program, std::string_view fault) {
    const std::string name(program.Name);
    return name + ": " + std::string(fault) + "\n" + Usage(program) + Say(texts::MoreHelp, {name}) +
           "\n";
}

std::string VersionText(const Program& program) {
    return std::string(program.Name) + " " + std::string(ProgramVersion) + "\n";
}

} // namespace cli
