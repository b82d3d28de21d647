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
    // The start values, written into their fields as if typed before the first picture.
    {"winkel1", "GRAD", "Startwinkel des oberen Arms in Grad (Pendel 1, Winkel °), -360 bis 360.",
     "Start angle of the upper arm in degrees (Pendel 1, Winkel °), -360 to 360."},
    {"dwdt1", "RAD/S",
     "Startwinkelgeschwindigkeit des oberen Arms in rad/s (Pendel 1, dW/dt), -5 bis 5.",
     "Start angular velocity of the upper arm in rad/s (Pendel 1, dW/dt), -5 to 5."},
    {"winkel2", "GRAD", "Startwinkel des unteren Arms in Grad (Pendel 2, Winkel °), -360 bis 360.",
     "Start angle of the lower arm in degrees (Pendel 2, Winkel °), -360 to 360."},
    {"dwdt2", "RAD/S",
     "Startwinkelgeschwindigkeit des unteren Arms in rad/s (Pendel 2, dW/dt), -5 bis 5.",
     "Start angular velocity of the lower arm in rad/s (Pendel 2, dW/dt), -5 to 5."},
    {"intervall", "MS",
     "Zeitschritt in Millisekunden (Intervall), 5 bis 40 in Schritten von 1; ein Wert "
     "dazwischen wird zum nächsten Schritt gerundet.",
     "Time step in milliseconds (Intervall), 5 to 40 in steps of 1; a value in between is "
     "rounded to the nearest step."},
    {"spurlaenge", "ANZAHL",
     "Spurlänge der Diagramme, 25 bis 1000 in Schritten von 25; ein Wert dazwischen wird zum "
     "nächsten Schritt gerundet.",
     "Trail length of the diagrams, 25 to 1000 in steps of 25; a value in between is rounded "
     "to the nearest step."},
    {"variante", "1|2",
     "Variante 1: das zweite Doppelpendel startet um 0,001 rad/s schneller; Variante 2: es "
     "rechnet mit extended.",
     "Mode 1: the second double pendulum starts 0.001 rad/s faster; mode 2: it computes in "
     "extended precision."},
    HelpOption,
    VersionOption,
};

inline constexpr std::string_view ProgramSummaryGerman =
    "Zwei Doppelpendel nebeneinander: deterministisches Chaos zum Ansehen.";
inline constexpr std::string_view ProgramSummaryEnglish =
    "Two double pendulums side by side: deterministic chaos to watch.";

} // namespace cli
