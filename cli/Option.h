#pragma once
// What a program's command line is made of: one table of options per program,
// read by the one parser, the --help printer and the manual pages alike.
#include <span>
#include <string_view>

namespace cli {

enum class Kind {
    Flag,       // no value
    Number,     // a field's number, decimal comma or point, clamped to [Min, Max]
    Bounded,    // a number written so, refused outside [Min, Max] (whole bounds)
    Range,      // VON:BIS, two numbers clamped to [Min, Max], VON below BIS
    Choice,     // one of the words of ValueName, separated by '|'
    Whole,      // a whole number in [Min, Max], digits only
    Size,       // BREITExHÖHE, each a whole number in [Min, Max]
    NumberList, // numbers separated by commas, each with a decimal point, clamped
    File,       // a path; "-" is standard output; never a word that begins with "--"
};

struct Option {
    std::string_view Name;      // long name without dashes
    std::string_view ValueName; // empty for a flag
    Kind Type = Kind::Flag;
    std::string_view German;  // --help
    std::string_view English; // the English manual page
    double Min = 0;
    double Max = 0;
    // A file option that may stand without its file: then it takes the next
    // word only when that does not begin with "--".
    bool FileOptional = false;
};

struct Program {
    std::string_view Name;
    std::string_view SummaryGerman;
    std::string_view SummaryEnglish;
    std::span<const Option> Options;
    // Closing paragraphs of --help, German.
    std::span<const std::string_view> NotesGerman;
    // The window program: options may be written with one dash, and Qt's own
    // options with their values are passed over for Qt to take.
    bool QtCommandLine = false;
};

constexpr Option HelpOption{"help", "", Kind::Flag,
                            "Zeigt diese Hilfe an und beendet das Programm.",
                            "Show this help and exit."};
constexpr Option VersionOption{"version", "", Kind::Flag,
                               "Zeigt Programmnamen und Version an und beendet das Programm.",
                               "Show the program name and version and exit."};

} // namespace cli
