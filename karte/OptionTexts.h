#pragma once
// The one place for the texts of wirrlauf-karte's command line: --help shows
// the German ones, the manual page is made from the English ones.
#include "app/CommandLineOptions.h"

#include <string_view>

namespace karte {

inline constexpr std::string_view ProgramName = "wirrlauf-karte";

inline constexpr cli::OptionText Options[] = {
    {"winkel1", "VON:BIS",
     "Bereich des Winkels von Pendel 1 in Grad, von links nach rechts (Vorgabe -180:180).",
     "Range of the angle of pendulum 1 (the upper arm) in degrees, from left to right "
     "(default -180:180)."},
    {"winkel2", "VON:BIS",
     "Bereich des Winkels von Pendel 2 in Grad, von unten nach oben (Vorgabe -180:180).",
     "Range of the angle of pendulum 2 (the lower arm) in degrees, from bottom to top "
     "(default -180:180)."},
    {"dwdt1", "RAD/S", "Winkelgeschwindigkeit von Pendel 1 in rad/s, -5 bis 5 (Vorgabe 0).",
     "Angular velocity of pendulum 1 in rad/s, -5 to 5 (default 0)."},
    {"dwdt2", "RAD/S", "Winkelgeschwindigkeit von Pendel 2 in rad/s, -5 bis 5 (Vorgabe 0).",
     "Angular velocity of pendulum 2 in rad/s, -5 to 5 (default 0)."},
    {"intervall", "MS", "Zeitschritt in Millisekunden, 5 bis 40 (Vorgabe 10).",
     "Time step in milliseconds, 5 to 40 (default 10)."},
    {"dauer", "SEKUNDEN", "Längste simulierte Zeit in Sekunden, 1 bis 3600 (Vorgabe 100).",
     "Longest simulated time in seconds, 1 to 3600 (default 100)."},
    {"variante", "1|2",
     "1: Pendel 2 unten 0,001 rad/s schneller; 2: Pendel 2 mit extended gerechnet (Vorgabe 1).",
     "1: the second double pendulum's lower arm starts 0.001 rad/s faster; 2: the second is "
     "computed in 80-bit extended precision (default 1)."},
    {"schwelle", "1|10|100",
     "Abstand der unteren Kugeln in Pixeln, ab dem die Pendel getrennt sind (Vorgabe 10).",
     "Distance of the lower balls in pixels at which the pendulums count as parted "
     "(default 10)."},
    {"aufloesung", "BREITExHÖHE", "Zellen der Karte, je 1 bis 16384 (Vorgabe 256x256).",
     "Cells of the map, 1 to 16384 each way (default 256x256)."},
    {"threads", "N", "Rechnet auf N Threads, 1 bis 1024 (Vorgabe: jeder Prozessorkern).",
     "Compute on N threads, 1 to 1024 (default: every processor core)."},
    {"daten", "DATEI",
     "Schreibt je Zelle die Startwinkel, den Durchgang und die Zeit der Trennung als CSV in "
     "DATEI.",
     "Write, for every cell, the start angles, the pass and the time of the parting as CSV to "
     "the file DATEI."},
    {"png", "DATEI", "Schreibt die Karte als PNG in DATEI, ein Pixel je Zelle.",
     "Write the map as PNG to the file DATEI, one pixel per cell."},
    {"svg", "DATEI", "Schreibt die Karte mit Achsen, Farbskala und Titel als SVG in DATEI.",
     "Write the map with axes, colour bar and title as SVG to the file DATEI."},
    {"zeigen", "DATEI",
     "Zeigt die Karte aus DATEI (von --daten) in einem Fenster; ein Klick auf eine Zelle "
     "startet wirrlauf mit ihren Startwerten. --dwdt1, --dwdt2, --intervall, --variante, "
     "--dauer und --schwelle wie bei der Rechnung der Karte.",
     "Show the map of the file DATEI (from --daten) in a window; a click on a cell starts "
     "wirrlauf with its start values. Give --dwdt1, --dwdt2, --intervall, --variante, --dauer "
     "and --schwelle as for the computation of the map."},
    {"fortsetzen", "",
     "Liest die Zellen, die schon in der Datei von --daten stehen, und rechnet nur die "
     "fehlenden.",
     "Read the cells already in the file of --daten and compute only the missing ones."},
    {"still", "", "Zeigt keinen Fortschritt an.", "Show no progress line."},
    cli::HelpOption,
    cli::VersionOption,
};

inline constexpr std::string_view SummaryGerman =
    "Rechnet die Karte der Trennungszeiten über beiden Startwinkeln: jede Zelle ist ein Lauf "
    "wie im Fenster.";
inline constexpr std::string_view SummaryEnglish =
    "Compute the map of parting times over both start angles: every cell is a run as in the "
    "window.";

inline constexpr std::string_view NumbersGerman =
    "Zahlen mit Dezimalkomma oder -punkt; Werte außerhalb des Bereichs gelten als der nächste "
    "Rand, wie in den Feldern des Fensters. Eine unterbrochene Karte (Strg+C, SIGTERM) behält "
    "ihre fertigen Zellen in der Datei von --daten.";
inline constexpr std::string_view NumbersEnglish =
    "Numbers take a decimal comma or point; a value outside its range counts as the nearer "
    "bound, as in the window's fields. A map that is interrupted (Ctrl+C, SIGTERM) keeps its "
    "finished cells in the file of --daten.";

} // namespace karte
