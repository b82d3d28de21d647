#pragma once
// The one place for the texts of wirrlauf's command line: the program's --help
// shows the German ones, the English manual page is made from the English ones.
// Free of Qt, so that tools outside the program can read it too.
#include <string_view>

namespace cli {

struct OptionText {
    std::string_view Name;      // long name without dashes, e.g. "echtzeit"
    std::string_view ValueName; // empty when the option takes no value
    std::string_view German;    // help text in German (the program's --help)
    std::string_view English;   // the same in English (the English manual page)
};

// Every program of the package answers these two alike.
inline constexpr OptionText HelpOption{"help", "", "Zeigt diese Hilfe an und beendet das Programm.",
                                       "Show this help and exit."};
inline constexpr OptionText VersionOption{
    "version", "", "Zeigt Programmnamen und Version an und beendet das Programm.",
    "Show the program name and version and exit."};

inline constexpr OptionText Options[] = {
    {"echtzeit", "",
     "Läuft in Echtzeit: eine simulierte Sekunde dauert eine Sekunde. Ohne diese Option "
     "rechnet das Programm so schnell, wie der Rechner es zulässt.",
     "Run in real time: one simulated second lasts one second. Without this option the "
     "program computes as fast as the computer allows."},
    HelpOption,
    VersionOption,
};

inline constexpr std::string_view ProgramSummaryGerman =
    "Zwei Doppelpendel nebeneinander: deterministisches Chaos zum Ansehen.";
inline constexpr std::string_view ProgramSummaryEnglish =
    "Two double pendulums side by side: deterministic chaos to watch.";

} // namespace cli
