#pragma once
// wirrlauf-trennung's command line.
#include "cli/Option.h"
#include "run/RunStart.h"
#include "trennung/Defaults.h"

#include <string_view>

namespace cli {

inline constexpr Option TrennungOptions[] = {
    {"winkel1", "GRAD", Kind::Number, "Winkel von Pendel 1 in Grad, -360 bis 360 (Vorgabe 45).",
     "Angle of pendulum 1 (the upper arm) in degrees, -360 to 360 (default 45).",
     run::AngleRange.Min, run::AngleRange.Max},
    {"dwdt1", "RAD/S", Kind::Number,
     "Winkelgeschwindigkeit von Pendel 1 in rad/s, -5 bis 5 (Vorgabe 1).",
     "Angular velocity of pendulum 1 in rad/s, -5 to 5 (default 1).", run::AngularVelocityRange.Min,
     run::AngularVelocityRange.Max},
    {"winkel2", "GRAD", Kind::Number, "Winkel von Pendel 2 in Grad, -360 bis 360 (Vorgabe 135).",
     "Angle of pendulum 2 (the lower arm) in degrees, -360 to 360 (default 135).",
     run::AngleRange.Min, run::AngleRange.Max},
    {"dwdt2", "RAD/S", Kind::Number,
     "Winkelgeschwindigkeit von Pendel 2 in rad/s, -5 bis 5 (Vorgabe 0).",
     "Angular velocity of pendulum 2 in rad/s, -5 to 5 (default 0).", run::AngularVelocityRange.Min,
     run::AngularVelocityRange.Max},
    {"intervall", "MS", Kind::Number, "Zeitschritt in Millisekunden, 5 bis 40 (Vorgabe 10).",
     "Time step in milliseconds, 5 to 40 (default 10).", run::IntervalRange.Min,
     run::IntervalRange.Max},
    {"dauer", "SEKUNDEN", Kind::Number, "Simulierte Zeit in Sekunden, 1 bis 3600 (Vorgabe 300).",
     "Simulated time in seconds, 1 to 3600 (default 300).", trennung::DurationRange.Min,
     trennung::DurationRange.Max},
    {"lyapunov-dauer", "SEKUNDEN", Kind::Number,
     "Simulierte Zeit für den größten Lyapunov-Exponenten, 10 bis 100000 (Vorgabe 2000).",
     "Simulated time for the largest Lyapunov exponent, 10 to 100000 (default 2000).",
     trennung::LyapunovDurationRange.Min, trennung::LyapunovDurationRange.Max},
    {"stoerungen", "LISTE", Kind::NumberList,
     "Variante 1 zusätzlich mit diesen Störungen statt 0,001 rad/s, etwa "
     "1e-3,1e-6,1e-9,1e-12 (Dezimalpunkt, durch Kommas getrennt): die Zeit bis 10 Pixel "
     "Abstand je Störung und wie sie mit der Störung wächst.",
     "Also run Variante 1 with these perturbations instead of 0.001 rad/s, such as "
     "1e-3,1e-6,1e-9,1e-12 (decimal point, separated by commas): the time until the balls are "
     "10 pixels apart for each, and how it grows as the perturbation shrinks.",
     trennung::PerturbationRange.Min, trennung::PerturbationRange.Max},
    {"csv", "DATEI", Kind::File,
     "Schreibt je Durchgang die Zeit, beide Abstände im Zustandsraum und beide Abstände der "
     "unteren Kugeln in Pixeln als CSV in DATEI.",
     "Write, for every pass, the time, both state-space separations and both distances of the "
     "lower balls in pixels as CSV to the file DATEI."},
    {"csv-deutsch", "", Kind::Flag,
     "Schreibt die CSV mit Semikolons und Dezimalkommas, für deutsche Tabellenkalkulationen.",
     "Write the CSV with semicolons and decimal commas, for German spreadsheets."},
    {"svg", "DATEI", Kind::File,
     "Zeichnet beide Abstände im Zustandsraum über der Zeit (logarithmische Achse, die Höhe "
     "eines Pixels, die angepassten Geraden und die Trennungen markiert) als SVG in DATEI; "
     "mit --stoerungen daneben die Trennzeit über der Störung.",
     "Plot both state-space separations over time (logarithmic axis, the one-pixel level, the "
     "fitted lines and the partings marked) as SVG to the file DATEI; with --stoerungen, the "
     "parting time against the perturbation beside it."},
    {"json", "DATEI", Kind::File, "Schreibt die Ergebnisse als JSON in DATEI.",
     "Write the results as JSON to the file DATEI."},
    LanguageOption,
    HelpOption,
    VersionOption,
};

inline constexpr Text TrennungNotes[] = {
    {"Zahlen mit Dezimalkomma oder -punkt; Werte außerhalb des Bereichs gelten als der nächste "
     "Rand, wie in den Feldern des Fensters.",
     "Numbers with a decimal comma or point; values outside the range count as the nearest "
     "bound, as in the window's fields."},
    {"Eine Datei - ist die Standardausgabe; sie steht dann statt des Berichts dort. Höchstens "
     "eine Ausgabe darf - sein. Jede Datei wird ganz oder gar nicht geschrieben.",
     "A file - is standard output; it then stands there instead of the report. At most one "
     "output may be -. Every file is written whole or not at all."},
    {"Exit-Status: 0 bei Erfolg, 1 bei einem Schreib- oder Rechenfehler, 2 bei einem Fehler im "
     "Aufruf.",
     "Exit status: 0 on success, 1 on a write or computation error, 2 on an error in the "
     "command line."},
};
inline constexpr Program Trennung{
    "wirrlauf-trennung",
    "Misst, wann sich die beiden Doppelpendel von Wirrlauf trennen: dieselbe Rechnung wie ein "
    "Lauf im Fenster, ohne Fenster.",
    "Measure when Wirrlauf's two double pendulums part: the same computation as a run in the "
    "window, without the window.",
    TrennungOptions,
    TrennungNotes,
};

} // namespace cli
