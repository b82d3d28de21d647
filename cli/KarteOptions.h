#pragma once
// wirrlauf-karte's command line.
#include "cli/Option.h"
#include "run/RunStart.h"
#include "trennung/Defaults.h"

#include <string_view>

namespace cli {

inline constexpr int LargestMapSide = 16384;
inline constexpr int MostThreads = 1024;

inline constexpr Option KarteOptions[] = {
    {"messung", "trennung|ueberschlag", Kind::Choice,
     "trennung: wann sich die beiden Doppelpendel trennen; ueberschlag: wann ein Arm eines "
     "Doppelpendels zum ersten Mal über den höchsten Punkt geht (Vorgabe trennung).",
     "trennung: when the two double pendulums part; ueberschlag: when an arm of one double "
     "pendulum first goes over the top (default trennung)."},
    {"winkel1", "VON:BIS", Kind::Range,
     "Bereich des Winkels von Pendel 1 in Grad, von links nach rechts (Vorgabe -180:180).",
     "Range of the angle of pendulum 1 (the upper arm) in degrees, from left to right "
     "(default -180:180).",
     run::AngleRange.Min, run::AngleRange.Max},
    {"winkel2", "VON:BIS", Kind::Range,
     "Bereich des Winkels von Pendel 2 in Grad, von unten nach oben (Vorgabe -180:180).",
     "Range of the angle of pendulum 2 (the lower arm) in degrees, from bottom to top "
     "(default -180:180).",
     run::AngleRange.Min, run::AngleRange.Max},
    {"dwdt1", "RAD/S", Kind::Number,
     "Winkelgeschwindigkeit von Pendel 1 in rad/s, -5 bis 5 (Vorgabe 0).",
     "Angular velocity of pendulum 1 in rad/s, -5 to 5 (default 0).", run::AngularVelocityRange.Min,
     run::AngularVelocityRange.Max},
    {"dwdt2", "RAD/S", Kind::Number,
     "Winkelgeschwindigkeit von Pendel 2 in rad/s, -5 bis 5 (Vorgabe 0).",
     "Angular velocity of pendulum 2 in rad/s, -5 to 5 (default 0).", run::AngularVelocityRange.Min,
     run::AngularVelocityRange.Max},
    {"intervall", "MS", Kind::Number, "Zeitschritt in Millisekunden, 5 bis 40 (Vorgabe 10).",
     "Time step in milliseconds, 5 to 40 (default 10).", run::IntervalRange.Min,
     run::IntervalRange.Max},
    {"dauer", "SEKUNDEN", Kind::Number,
     "Längste simulierte Zeit in Sekunden, 1 bis 3600 (Vorgabe 100).",
     "Longest simulated time in seconds, 1 to 3600 (default 100).", trennung::DurationRange.Min,
     trennung::DurationRange.Max},
    {"variante", "1|2", Kind::Choice,
     "1: Pendel 2 unten 0,001 rad/s schneller; 2: Pendel 2 mit extended gerechnet (Vorgabe 1).",
     "1: the second double pendulum's lower arm starts 0.001 rad/s faster; 2: the second is "
     "computed in 80-bit extended precision (default 1)."},
    {"pendel", "1|2", Kind::Choice,
     "Nur mit --messung ueberschlag: der Überschlag von Doppelpendel 1 oder 2 der --variante "
     "(Vorgabe 1).",
     "With --messung ueberschlag only: the flip of double pendulum 1 or 2 of the --variante "
     "(default 1)."},
    {"schwelle", "1|10|100", Kind::Choice,
     "Nur mit --messung trennung: Abstand der unteren Kugeln in Pixeln, ab dem die Pendel "
     "getrennt sind (Vorgabe 10).",
     "With --messung trennung only: distance of the lower balls in pixels at which the "
     "pendulums count as parted (default 10)."},
    {"aufloesung", "BREITExHÖHE", Kind::Size, "Zellen der Karte, je 1 bis 16384 (Vorgabe 256x256).",
     "Cells of the map, 1 to 16384 each way (default 256x256).", 1, LargestMapSide},
    {"farben", "stufenlos|dekaden", Kind::Choice,
     "stufenlos: Farben stufenlos über dem Logarithmus der Zeit; dekaden: eine Farbe je "
     "Dekade (unter 1 s, 1-10 s, 10-100 s, 100-1000 s, mehr) (Vorgabe stufenlos).",
     "stufenlos: colours smoothly over the logarithm of the time; dekaden: one colour per "
     "decade (under 1 s, 1-10 s, 10-100 s, 100-1000 s, more) (default stufenlos)."},
    {"threads", "N", Kind::Whole,
     "Rechnet auf N Threads, 1 bis 1024 (Vorgabe: jeder Prozessorkern).",
     "Compute on N threads, 1 to 1024 (default: every processor core).", 1, MostThreads},
    {"daten", "DATEI", Kind::File,
     "Schreibt je Zelle die Startwinkel, den Durchgang und die Zeit der Trennung (oder des "
     "Überschlags und den Arm) als CSV in DATEI; die erste Zeile nennt das Programm und die "
     "Optionen, die die Zellen bestimmen.",
     "Write, for every cell, the start angles, the pass and the time of the parting (or of "
     "the flip, and the arm) as CSV to the file DATEI; its first line names the program and "
     "the options that determine the cells."},
    {"png", "DATEI", Kind::File, "Schreibt die Karte als PNG in DATEI, ein Pixel je Zelle.",
     "Write the map as PNG to the file DATEI, one pixel per cell."},
    {"svg", "DATEI", Kind::File,
     "Schreibt die Karte mit Achsen, Farbskala und Titel als SVG in DATEI.",
     "Write the map with axes, colour bar and title as SVG to the file DATEI."},
    {"zeigen", "DATEI", Kind::File,
     "Zeigt die Karte aus DATEI (von --daten) in einem Fenster, mit den Optionen aus ihrer "
     "ersten Zeile; ein Klick auf eine Zelle startet wirrlauf mit ihren Startwerten. Ohne DATEI "
     "rechnet das Fenster die Karte der Optionen gleich selbst; ein gezogenes Rechteck, das "
     "Mausrad oder +/- zoomt, und jede neue Ansicht wird gerechnet.",
     "Show the map of the file DATEI (from --daten) in a window, with the options of its first "
     "line; a click on a cell starts wirrlauf with its start values. Without DATEI the window "
     "computes the map of the options itself; a dragged rectangle, the mouse wheel or +/- "
     "zooms, and every new view is computed.",
     0, 0, true},
    {"fortsetzen", "", Kind::Flag,
     "Liest die Zellen, die schon in der Datei von --daten stehen, und rechnet nur die "
     "fehlenden; ohne weitere Optionen mit denen aus der ersten Zeile der Datei.",
     "Read the cells already in the file of --daten and compute only the missing ones; "
     "without other options, with those of the file's first line."},
    {"sicherung", "SEKUNDEN", Kind::Number,
     "Sichert die fertigen Zellen alle SEKUNDEN in die Datei von --daten, damit ein Absturz "
     "höchstens so viel Arbeit kostet; 0 schaltet es ab (Vorgabe 60).",
     "Save the finished cells to the file of --daten every SEKUNDEN seconds, so that a crash "
     "loses at most that much work; 0 turns it off (default 60).",
     0, 86400},
    {"still", "", Kind::Flag, "Zeigt keinen Fortschritt an.", "Show no progress line."},
    LanguageOption,
    HelpOption,
    VersionOption,
};

inline constexpr Text KarteNotes[] = {
    {"Zahlen mit Dezimalkomma oder -punkt; Werte außerhalb des Bereichs gelten als der nächste "
     "Rand, wie in den Feldern des Fensters. Eine unterbrochene Karte (Strg+C, SIGTERM, SIGHUP) "
     "behält ihre fertigen Zellen in der Datei von --daten.",
     "Numbers with a decimal comma or point; values outside the range count as the nearest "
     "bound, as in the window's fields. An interrupted map (Ctrl+C, SIGTERM, SIGHUP) keeps its "
     "finished cells in the file of --daten."},
    {"Eine Datei - ist die Standardausgabe; höchstens eine Ausgabe darf - sein. Jede Datei wird "
     "ganz oder gar nicht geschrieben.",
     "A file - is standard output; at most one output may be -. Every file is written whole or "
     "not at all."},
    {"Ein Lauf hält seine Datei von --daten gesperrt: ein zweiter Lauf auf dieselbe Datei wird "
     "abgelehnt.",
     "A run keeps its file of --daten locked: a second run on the same file is refused."},
    {"Exit-Status: 0 bei Erfolg, 1 bei einem Schreib- oder Rechenfehler, 2 bei einem Fehler im "
     "Aufruf.",
     "Exit status: 0 on success, 1 on a write or computation error, 2 on an error in the "
     "command line."},
};

inline constexpr Program Karte{
    "wirrlauf-karte",
    "Rechnet die Karte der Trennungs- oder Überschlagszeiten über beiden Startwinkeln: jede "
    "Zelle ist ein Lauf wie im Fenster.",
    "Compute the map of parting or flip times over both start angles: every cell is a run as "
    "in the window.",
    KarteOptions,
    KarteNotes,
};

} // namespace cli
