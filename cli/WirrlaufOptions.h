#pragma once
// wirrlauf's command line: the start values of the window's fields, the pace,
// help and version. Qt's own options are left to Qt.
#include "cli/Option.h"
#include "run/RunStart.h"

#include <string_view>

namespace cli {

inline constexpr Option WirrlaufOptions[] = {
    {"echtzeit", "", Kind::Flag,
     "Läuft in Echtzeit: eine simulierte Sekunde dauert eine Sekunde. Ohne diese Option "
     "rechnet das Programm so schnell, wie der Rechner es zulässt.",
     "Run in real time: one simulated second lasts one second. Without this option the "
     "program computes as fast as the computer allows."},
    {"zeitlupe", "", Kind::Flag,
     "Läuft in Zeitlupe: eine simulierte Sekunde dauert vier Sekunden. Im Fenster wählt das "
     "Kontextmenü der Szene die Geschwindigkeit auch während eines Laufs.",
     "Run in slow motion: one simulated second lasts four seconds. In the window, the scene's "
     "context menu chooses the speed, during a run too."},
    {"winkel1", "GRAD", Kind::Number,
     "Startwinkel des oberen Arms in Grad (Pendel 1, Winkel °), -360 bis 360.",
     "Start angle of the upper arm in degrees (Pendel 1, Winkel °), -360 to 360.",
     run::AngleRange.Min, run::AngleRange.Max},
    {"dwdt1", "RAD/S", Kind::Number,
     "Startwinkelgeschwindigkeit des oberen Arms in rad/s (Pendel 1, dW/dt), -5 bis 5.",
     "Start angular velocity of the upper arm in rad/s (Pendel 1, dW/dt), -5 to 5.",
     run::AngularVelocityRange.Min, run::AngularVelocityRange.Max},
    {"winkel2", "GRAD", Kind::Number,
     "Startwinkel des unteren Arms in Grad (Pendel 2, Winkel °), -360 bis 360.",
     "Start angle of the lower arm in degrees (Pendel 2, Winkel °), -360 to 360.",
     run::AngleRange.Min, run::AngleRange.Max},
    {"dwdt2", "RAD/S", Kind::Number,
     "Startwinkelgeschwindigkeit des unteren Arms in rad/s (Pendel 2, dW/dt), -5 bis 5.",
     "Start angular velocity of the lower arm in rad/s (Pendel 2, dW/dt), -5 to 5.",
     run::AngularVelocityRange.Min, run::AngularVelocityRange.Max},
    {"intervall", "MS", Kind::Number,
     "Zeitschritt in Millisekunden (Intervall), 5 bis 40 in Schritten von 1; ein Wert "
     "dazwischen wird zum nächsten Schritt gerundet.",
     "Time step in milliseconds (Intervall), 5 to 40 in steps of 1; a value in between is "
     "rounded to the nearest step.",
     run::IntervalRange.Min, run::IntervalRange.Max},
    {"spurlaenge", "ANZAHL", Kind::Number,
     "Spurlänge der Diagramme, 25 bis 1000 in Schritten von 25; ein Wert dazwischen wird zum "
     "nächsten Schritt gerundet.",
     "Trail length of the diagrams, 25 to 1000 in steps of 25; a value in between is rounded "
     "to the nearest step.",
     run::TrailLengthRange.Min, run::TrailLengthRange.Max},
    {"variante", "1|2", Kind::Choice,
     "Variante 1: das zweite Doppelpendel startet um 0,001 rad/s schneller; Variante 2: es "
     "rechnet mit extended.",
     "Mode 1: the second double pendulum starts 0.001 rad/s faster; mode 2: it computes in "
     "extended precision."},
    {"vergroessern", "FAKTOR", Kind::Bounded,
     "Zeigt das Fenster um FAKTOR größer, 1 bis 4 (etwa 1,5), wie ein skalierter Bildschirm; "
     "passt es so nicht auf den Bildschirm, wird es so weit verkleinert, dass es passt. Im "
     "Fenster zeigt F11 (oder „Vollbild“ im Kontextmenü der Szene) den ganzen Inhalt "
     "bildschirmfüllend vergrößert; Esc oder F11 kehren zum Fenster zurück.",
     "Show the window FAKTOR times larger, 1 to 4 (such as 1.5), as a scaled screen does; "
     "where it does not fit the screen so, it is made just small enough to fit. In the "
     "window, F11 (or \"Full screen\" in the scene's context menu) shows its whole content "
     "enlarged to fill the screen; Escape or F11 return to the window.",
     1, 4},
    LanguageOption,
    HelpOption,
    VersionOption,
};

inline constexpr Text WirrlaufNotes[] = {
    {"Dazu nimmt das Programm die Optionen von Qt an, etwa -platform, -display und -style.",
     "The program also takes Qt's options, such as -platform, -display and -style."},
    {"Zum Paket gehören zwei Programme für die Kommandozeile: wirrlauf-trennung misst, wann "
     "sich die beiden Doppelpendel eines Starts trennen, und schreibt Bericht, Tabelle und "
     "Bild; wirrlauf-karte rechnet das für viele Startwinkel zugleich und zeigt die Karte mit "
     "--zeigen in einem Fenster, aus dem ein Klick wirrlauf startet.",
     "The package holds two command-line programs: wirrlauf-trennung measures when the two "
     "double pendulums of one start part and writes a report, a table and a picture; "
     "wirrlauf-karte computes that for many start angles at once and with --zeigen shows the "
     "map in a window, from which a click starts wirrlauf."},
};

inline constexpr Program Wirrlauf{
    "wirrlauf",
    "Zwei Doppelpendel nebeneinander: deterministisches Chaos zum Ansehen.",
    "Two double pendulums side by side: deterministic chaos to watch.",
    WirrlaufOptions,
    WirrlaufNotes,
    true,
};

} // namespace cli
