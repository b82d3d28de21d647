<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Wirrlauf</name>
    <message>
        <source>Parameter</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Pendel 1</source>
        <translation>Arm 1</translation>
    </message>
    <message>
        <source>Pendel 2</source>
        <translation>Arm 2</translation>
    </message>
    <message>
        <source>dW/dt</source>
        <translation>dW/dt</translation>
    </message>
    <message>
        <source>Winkel °</source>
        <translation>Angle °</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Zeit (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>Das 2.Doppelpendel &#xd;
wird mit extended &#xd;
berechnet,&#xd;
das erste mit real.</source>
        <translation>The 2nd double &#xd;
pendulum computes &#xd;
in extended,&#xd;
the first in real.</translation>
    </message>
    <message>
        <source>2.Doppelpendel</source>
        <translation>2nd pendulum</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Stopp !!!</source>
        <translation>Stop !!!</translation>
    </message>
    <message>
        <source>Spurlänge</source>
        <translation>Trail</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Diagrams</translation>
    </message>
    <message>
        <source>Doppelpendel 1</source>
        <translation>Double pendulum 1</translation>
    </message>
    <message>
        <source>Doppelpendel 2</source>
        <translation>Double pendulum 2</translation>
    </message>
    <message>
        <source>Variante 1</source>
        <translation>Variant 1</translation>
    </message>
    <message>
        <source>Variante 2</source>
        <translation>Variant 2</translation>
    </message>
    <message>
        <source>Das 2.Doppelpendel &#xd;
hat eine um 0,001&#xd;
höhere Winkel-&#xd;
geschwindigkeit.</source>
        <translation>The 2nd double &#xd;
pendulum has an &#xd;
angular velocity&#xd;
higher by 0.001.</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Echtzeit</source>
        <translation>Real time</translation>
    </message>
    <message>
        <source>Zeitlupe</source>
        <translation>Slow motion</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save picture …</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Pendel 1: Winkel %1°, dW/dt %2 rad/s     Pendel 2: Winkel %3°, dW/dt %4 rad/s</source>
        <translation>Arm 1: angle %1°, dW/dt %2 rad/s     Arm 2: angle %3°, dW/dt %4 rad/s</translation>
    </message>
    <message>
        <source>Intervall %1 ms, %2, Zeit %3 s</source>
        <translation>Interval %1 ms, %2, time %3 s</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht öffnen.</source>
        <translation>The printer cannot be opened.</translation>
    </message>
    <message>
        <source>Das Drucken ist misslungen.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>Das Bild lässt sich nicht als PNG schreiben.</source>
        <translation>The picture cannot be written as PNG.</translation>
    </message>
    <message>
        <source>Minimieren</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Die Pfeiltasten nach oben und unten ändern den Wert um einen Schritt, Bild auf und Bild ab um zehn Schritte.</source>
        <translation>The up and down arrow keys change the value by one step, Page Up and Page Down by ten steps.</translation>
    </message>
    <message>
        <source>Erreichbar mit %1.</source>
        <translation>Reached with %1.</translation>
    </message>
</context>
<context>
    <name>Wirrlauf-Karte</name>
    <message>
        <source>Winkel 1 (°)</source>
        <translation>Angle 1 (°)</translation>
    </message>
    <message>
        <source>Winkel 2 (°)</source>
        <translation>Angle 2 (°)</translation>
    </message>
    <message>
        <source>Überschlag nach … s</source>
        <translation>Flip after … s</translation>
    </message>
    <message>
        <source>Trennung nach … s</source>
        <translation>Parting after … s</translation>
    </message>
    <message>
        <source>kein Überschlag
bis %1 s</source>
        <translation>no flip
up to %1 s</translation>
    </message>
    <message>
        <source>trennt sich nicht
in %1 s</source>
        <translation>does not part
in %1 s</translation>
    </message>
    <message>
        <source>Ein Klick auf eine Zelle startet wirrlauf mit ihren Startwerten (Pfeiltasten und Eingabe ebenso).</source>
        <translation>A click on a cell starts wirrlauf with its start values (so do the arrow keys and Enter).</translation>
    </message>
    <message>
        <source>wirrlauf ist weder neben diesem Programm noch im PATH zu finden.</source>
        <translation>wirrlauf is neither beside this program nor on the PATH.</translation>
    </message>
    <message>
        <source>wirrlauf lässt sich nicht starten: </source>
        <translation>wirrlauf cannot be started: </translation>
    </message>
    <message>
        <source>wirrlauf gestartet – </source>
        <translation>wirrlauf started – </translation>
    </message>
    <message>
        <source>Karte öffnen</source>
        <translation>Open map</translation>
    </message>
    <message>
        <source>Karten von wirrlauf-karte (*.csv);;Alle Dateien (*)</source>
        <translation>Maps of wirrlauf-karte (*.csv);;All files (*)</translation>
    </message>
</context>
<context>
    <name>karte::ExploreWindow</name>
    <message>
        <source>Karte öffnen</source>
        <translation>Open map</translation>
    </message>
    <message>
        <source>Karten von wirrlauf-karte (*.csv);;Alle Dateien (*)</source>
        <translation>Maps of wirrlauf-karte (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Open …</translation>
    </message>
    <message>
        <source>kann die Datei nicht lesen</source>
        <translation>cannot read the file</translation>
    </message>
    <message>
        <source>Geöffnet: </source>
        <translation>Opened: </translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Wirrlauf-Karte – Winkel 1 %1…%2°, Winkel 2 %3…%4°</source>
        <translation>Wirrlauf-Karte – angle 1 %1…%2°, angle 2 %3…%4°</translation>
    </message>
    <message>
        <source>Ansicht speichern</source>
        <translation>Save view</translation>
    </message>
    <message>
        <source>Daten (*.csv);;Bild (*.png);;Poster (*.svg)</source>
        <translation>Data (*.csv);;Picture (*.png);;Poster (*.svg)</translation>
    </message>
    <message>
        <source>Karte</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>&amp;Karte</source>
        <translation>&amp;Map</translation>
    </message>
    <message>
        <source>&amp;Speichern …</source>
        <translation>&amp;Save …</translation>
    </message>
    <message>
        <source>Befehl &amp;kopieren</source>
        <translation>&amp;Copy command</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Vor</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Ganze Ebene</source>
        <translation>&amp;Whole plane</translation>
    </message>
    <message>
        <source>&amp;Näher (+)</source>
        <translation>Zoom &amp;in (+)</translation>
    </message>
    <message>
        <source>&amp;Ferner (−)</source>
        <translation>Zoom &amp;out (−)</translation>
    </message>
    <message>
        <source>Ziehen, Mausrad oder +/− zoomt; Alt+← zurück; Klick startet wirrlauf</source>
        <translation>Drag, wheel or +/− zooms; Alt+← back; a click starts wirrlauf</translation>
    </message>
    <message>
        <source>Rechteck ziehen, Mausrad oder +/− zoomt; Alt+← zurück, Pos1 ganze Ebene; ein Klick oder Eingabe startet wirrlauf mit der Zelle.</source>
        <translation>Drag a rectangle, the mouse wheel or +/− zooms; Alt+← back, Home the whole plane; a click or Enter starts wirrlauf with the cell.</translation>
    </message>
    <message>
        <source>Wirrlauf-Karte – </source>
        <translation>Wirrlauf-Karte – </translation>
    </message>
    <message>
        <source>Rechenfehler in der Pendelrechnung: </source>
        <translation>Computation fault in the pendulum arithmetic: </translation>
    </message>
    <message>
        <source>alle %1 Zellen fertig</source>
        <translation>all %1 cells done</translation>
    </message>
    <message>
        <source>: noch nicht gerechnet</source>
        <translation>: not computed yet</translation>
    </message>
    <message>
        <source>Noch keine Ansicht.</source>
        <translation>No view yet.</translation>
    </message>
    <message>
        <source>Die Endung sagt, was gespeichert wird: .csv, .png oder .svg.</source>
        <translation>The ending says what is saved: .csv, .png or .svg.</translation>
    </message>
    <message>
        <source>Die Ansicht ist noch nicht fertig: als .csv gespeichert, rechnet wirrlauf-karte --fortsetzen sie fertig.</source>
        <translation>The view is not finished yet: saved as .csv, wirrlauf-karte --fortsetzen computes the rest.</translation>
    </message>
    <message>
        <source>Gespeichert: %1 (%2 von %3 Zellen)</source>
        <translation>Saved: %1 (%2 of %3 cells)</translation>
    </message>
    <message>
        <source>Befehl kopiert: </source>
        <translation>Command copied: </translation>
    </message>
</context>
<context>
    <name>karte::SettingsPanel</name>
    <message>
        <source>Trennung</source>
        <translation>Parting</translation>
    </message>
    <message>
        <source>Überschlag</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>stufenlos</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>Dekaden</source>
        <translation>decades</translation>
    </message>
    <message>
        <source>&amp;Messung</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <source>&amp;Pendel</source>
        <translation>&amp;Pendulum</translation>
    </message>
    <message>
        <source>&amp;Variante</source>
        <translation>&amp;Variant</translation>
    </message>
    <message>
        <source>&amp;Dauer</source>
        <translation>&amp;Duration</translation>
    </message>
    <message>
        <source>&amp;Intervall</source>
        <translation>&amp;Interval</translation>
    </message>
    <message>
        <source>dω/dt &amp;1</source>
        <translation>dω/dt &amp;1</translation>
    </message>
    <message>
        <source>dω/dt &amp;2</source>
        <translation>dω/dt &amp;2</translation>
    </message>
    <message>
        <source>&amp;Schwelle (Pixel)</source>
        <translation>&amp;Threshold (pixels)</translation>
    </message>
    <message>
        <source>&amp;Zellen quer</source>
        <translation>&amp;Cells across</translation>
    </message>
    <message>
        <source>&amp;Farben</source>
        <translation>C&amp;olours</translation>
    </message>
</context>
</TS>
