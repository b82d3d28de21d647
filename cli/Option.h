#pragma once
// What a program's command line is made of: one table of options per program,
// read by the one parser, the --help printer and the manual pages alike.
#include "cli/Text.h"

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
    std::string_view German;  // --help and the manual page, in German
    std::string_view English; // and in English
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
    // Closing paragraphs of --help.
    std::span<const Text> Notes;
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

constexpr Option LanguageOption{
    "sprache", "de|en", Kind::Choice,
    "Sprache der Texte und Berichte: de (Deutsch) oder en (Englisch). Ohne diese Option "
    "entscheidet die Umgebung (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, die erste gesetzte): "
    "Englisch, wenn sie mit en beginnt, sonst Deutsch. Dateien für andere Programme bleiben "
    "in jeder Sprache gleich.",
    "Language of the texts and reports: de (German) or en (English). Without this option the "
    "environment decides (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, the first that is set): "
    "English when it begins with en, German otherwise. Files for other programs stay the same "
    "in every language."};

} // namespace cli
