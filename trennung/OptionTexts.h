#pragma once
// The one place for the texts of wirrlauf-trennung's command line: --help
// shows the German ones, the manual page is made from the English ones.
#include "app/CommandLineOptions.h"

#include <string_view>

namespace trennung {

inline constexpr std::string_view ProgramName = "wirrlauf-trennung";

inline constexpr cli::OptionText Options[] = {
    {"winkel1", "GRAD", "Winkel von Pendel 1 in Grad, -360 bis 360 (Vorgabe 45).",
     "Angle of pendulum 1 (the upper arm) in degrees, -360 to 360 (default 45)."},
    {"dwdt1", "RAD/S", "Winkelgeschwindigkeit von Pendel 1 in rad/s, -5 bis 5 (Vorgabe 1).",
     "Angular velocity of pendulum 1 in rad/s, -5 to 5 (default 1)."},
    {"winkel2", "GRAD", "Winkel von Pendel 2 in Grad, -360 bis 360 (Vorgabe 135).",
     "Angle of pendulum 2 (the lower arm) in degrees, -360 to 360 (default 135)."},
    {"dwdt2", "RAD/S", "Winkelgeschwindigkeit von Pendel 2 in rad/s, -5 bis 5 (Vorgabe 0).",
     "Angular velocity of pendulum 2 in rad/s, -5 to 5 (default 0)."},
    {"intervall", "MS", "Zeitschritt in Millisekunden, 5 bis 40 (Vorgabe 10).",
     "Time step in milliseconds, 5 to 40 (default 10)."},
    {"dauer", "SEKUNDEN", "Simulierte Zeit in Sekunden, 1 bis 3600 (Vorgabe 300).",
     "Simulated time in seconds, 1 to 3600 (default 300)."},
    {"lyapunov-dauer", "SEKUNDEN",
     "Simulierte Zeit für den größten Lyapunov-Exponenten, 10 bis 100000 (Vorgabe 2000).",
     "Simulated time for the largest Lyapunov exponent, 10 to 100000 (default 2000)."},
    {"stoerungen", "LISTE",
     "Variante 1 zusätzlich mit diesen Störungen statt 0,001 rad/s, etwa "
     "1e-3,1e-6,1e-9,1e-12 (Dezimalpunkt, durch Kommas getrennt): die Zeit bis 10 Pixel "
     "Abstand je Störung und wie sie mit der Störung wächst.",
     "Also run Variante 1 with these perturbations instead of 0.001 rad/s, such as "
     "1e-3,1e-6,1e-9,1e-12 (decimal point, separated by commas): the time until the balls are "
     "10 pixels apart for each, and how it grows as the perturbation shrinks."},
    {"csv", "DATEI",
     "Schreibt je Durchgang die Zeit, beide Abstände im Zustandsraum und beide Abstände der "
     "unteren Kugeln in Pixeln als CSV in DATEI.",
     "Write, for every pass, the time, both state-space separations and both distances of the "
     "lower balls in pixels as CSV to the file DATEI."},
    {"csv-deutsch", "",
     "Schreibt die CSV mit Semikolons und Dezimalkommas, für deutsche Tabellenkalkulationen.",
     "Write the CSV with semicolons and decimal commas, for German spreadsheets."},
    {"svg", "DATEI",
     "Zeichnet beide Abstände im Zustandsraum über der Zeit (logarithmische Achse, die Höhe "
     "eines Pixels, die angepassten Geraden und die Trennungen markiert) als SVG in DATEI; "
     "mit --stoerungen daneben die Trennzeit über der Störung.",
     "Plot both state-space separations over time (logarithmic axis, the one-pixel level, the "
     "fitted lines and the partings marked) as SVG to the file DATEI; with --stoerungen, the "
     "parting time against the perturbation beside it."},
    {"json", "DATEI",
     "Schreibt die Ergebnisse als JSON in DATEI; mit - auf die Standardausgabe, statt des "
     "Berichts.",
     "Write the results as JSON to the file DATEI; with -, to standard output instead of the "
     "report."},
    cli::HelpOption,
    cli::VersionOption,
};

inline constexpr std::string_view SummaryGerman =
    "Misst, wann sich die beiden Doppelpendel von Wirrlauf trennen: dieselbe Rechnung wie ein "
    "Lauf im Fenster, ohne Fenster.";
inline constexpr std::string_view SummaryEnglish =
    "Measure when Wirrlauf's two double pendulums part: the same computation as a run in the "
    "window, without the window.";

// Said once under the options in --help and in the manual page.
inline constexpr std::string_view NumbersGerman =
    "Zahlen mit Dezimalkomma oder -punkt; Werte außerhalb des Bereichs gelten als der nächste "
    "Rand, wie in den Feldern des Fensters.";
inline constexpr std::string_view NumbersEnglish =
    "Numbers take a decimal comma or point; a value outside its range counts as the nearer "
    "bound, as in the window's fields.";

} // namespace trennung
