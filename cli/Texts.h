#pragma once
// The texts the three programs say on the command line, in their reports and
// in the map window's status line, each in German and in English; "{}" marks
// where a value goes, in order. What a file holds for other programs or for
// print (CSV headers, JSON members, a map file's first line) is no text of
// this table: it stays the same in every language. The pictures' labels are:
// a picture is read by people.
//
// One list, so that a test can go through every text of it.
#include "cli/Text.h"

// clang-format off
#define WIRRLAUF_TEXTS(X)                                                                          \
    /* Quotes around an argument or a path. */                                                     \
    X(OpeningQuote, "„", "“")                                                                      \
    X(ClosingQuote, "“", "”")                                                                      \
    /* --help and a line that was not understood. */                                               \
    X(Usage, "Aufruf:", "Usage:")                                                                  \
    X(OptionsWord, "[Optionen]", "[options]")                                                      \
    X(OptionsHeading, "Optionen:", "Options:")                                                     \
    X(MoreHelp, "„{} --help“ sagt mehr.", "“{} --help” tells more.")                               \
    X(CannotWriteOutput, "kann die Ausgabe nicht schreiben: {}", "cannot write the output: {}")    \
    /* The parser's faults. */                                                                     \
    X(UnexpectedArgument, "Unerwartetes Argument {}.", "Unexpected argument {}.")                  \
    X(UnknownOption, "Unbekannte Option {}.", "Unknown option {}.")                                \
    X(TakesNoValue, "Die Option {} nimmt keinen Wert an.", "The option {} takes no value.")        \
    X(NeedsFileName, "Die Option {} braucht einen Dateinamen.", "The option {} needs a file name.")\
    X(NeedsValue, "Die Option {} braucht einen Wert.", "The option {} needs a value.")             \
    X(NotANumber, "{} ist keine Zahl.", "{} is not a number.")                                     \
    X(NotARange, "{} ist kein Bereich {}.", "{} is not a range {}.")                               \
    X(NotTwoNumbers, "{} ist kein Bereich aus zwei Zahlen.", "{} is not a range of two numbers.")  \
    X(FromBelowTo, "{}: VON muss kleiner als BIS sein, nicht {}.",                                 \
      "{}: VON must be less than BIS, not {}.")                                                    \
    X(NotAChoice, "{} ist {}.", "{} is {}.")                                                       \
    X(NeitherNor, "weder {} noch {}", "neither {} nor {}")                                         \
    X(NotOneOf, "nicht {}", "not {}")                                                              \
    X(Or, " oder ", " or ")                                                                        \
    X(NotAWholeNumber, "{} ist keine ganze Zahl von {} bis {}.",                                   \
      "{} is not a whole number from {} to {}.")                                                   \
    X(NotANumberFromTo, "{} ist keine Zahl von {} bis {}.", "{} is not a number from {} to {}.")   \
    X(NotASize, "{} ist nicht {} mit je {} bis {}.", "{} is not {} with {} to {} each.")           \
    X(NotANumberList, "{} ist keine Liste von Zahlen (mit Dezimalpunkt, durch Kommas getrennt).",  \
      "{} is not a list of numbers (with a decimal point, separated by commas).")                  \
    /* Writing files. */                                                                           \
    X(CannotWriteStandardOutput, "kann die Standardausgabe nicht schreiben: {}",                   \
      "cannot write standard output: {}")                                                          \
    X(CannotWriteFile, "kann {} nicht schreiben: {}", "cannot write {}: {}")                       \
    X(CannotReadFile, "kann {} nicht lesen", "cannot read {}")                                     \
    X(LockedByOtherRun, "{} wird schon von einem anderen Lauf geschrieben{}.",                     \
      "{} is already being written by another run{}.")                                             \
    X(LockHolder, " (Prozess {})", " (process {})")                                                \
    X(BothWriteToStandardOutput, "--{} und --{} schreiben beide auf die Standardausgabe.",         \
      "--{} and --{} both write to standard output.")                                              \
    X(BothWriteTo, "--{} und --{} schreiben beide nach {}.", "--{} and --{} both write to {}.")    \
    X(IsReportOutput, "--{}: {} ist die Standardausgabe, auf die der Bericht geht.",               \
      "--{}: {} is the standard output the report goes to.")                                       \
    /* Why a file could not be written. */                                                         \
    X(NoSpace, "kein Platz mehr auf dem Gerät", "no space left on the device")                     \
    X(QuotaExceeded, "Speicherkontingent überschritten", "disk quota exceeded")                    \
    X(NoPermission, "keine Berechtigung", "permission denied")                                     \
    X(ReadOnlyFileSystem, "das Dateisystem ist nur lesbar", "the file system is read-only")        \
    X(NotFound, "Datei oder Ordner nicht gefunden", "no such file or folder")                      \
    X(NotAFolder, "ein Teil des Pfades ist kein Ordner", "a part of the path is not a folder")     \
    X(IsAFolder, "ist ein Ordner", "is a folder")                                                  \
    X(NameTooLong, "der Name ist zu lang", "the name is too long")                                 \
    X(TooManyLinks, "zu viele symbolische Verknüpfungen", "too many symbolic links")               \
    X(InputOutputError, "Ein-/Ausgabefehler", "input/output error")                                \
    X(FileTooLarge, "die Datei wird zu groß", "the file grows too large")                          \
    X(TooManyOpenFiles, "zu viele offene Dateien", "too many open files")                          \
    X(OutOfMemory, "nicht genug Speicher", "not enough memory")                                    \
    X(ReaderClosedPipe, "der Leser hat die Leitung geschlossen", "the reader closed the pipe")     \
    X(FileBusy, "die Datei ist in Benutzung", "the file is in use")                                \
    X(DeviceBusy, "das Gerät ist belegt", "the device is busy")                                    \
    X(OtherFileSystem, "Ziel auf einem anderen Dateisystem", "target on another file system")      \
    X(TryAgain, "vorübergehend nicht verfügbar", "temporarily unavailable")                        \
    /* Both companions. */                                                                         \
    X(ComputationFault, "Rechenfehler in der Pendelrechnung: {}",                                  \
      "computation fault in the pendulum arithmetic: {}")                                          \
    /* The report of wirrlauf-trennung. */                                                         \
    X(StartValues, "Winkel 1 = {}°, dW/dt 1 = {} rad/s, Winkel 2 = {}°, dW/dt 2 = {} rad/s, "      \
      "Intervall {} ms", "Angle 1 = {}°, dW/dt 1 = {} rad/s, Angle 2 = {}°, dW/dt 2 = {} rad/s, "  \
      "interval {} ms")                                                                            \
    X(ReportStart, "Startwerte: {}\n", "Start values: {}\n")                                       \
    X(ReportComputed, "Gerechnet: {} Durchgänge bis {} s, wie ein Lauf im Fenster; die Zeiten "    \
      "sind die der Zeitanzeige in dem Durchgang,\nder den Abstand zuerst zeigt.\n",               \
      "Computed: {} passes up to {} s, as a run in the window does; the times are those of the "   \
      "time display in the pass\nthat first shows the distance.\n")                                \
    X(ReportPass, "{} s (Durchgang {})", "{} s (pass {})")                                         \
    X(PartedAfter, "nach {}", "after {}")                                                          \
    X(NotPartedWithin, "nicht innerhalb von {} s", "not within {} s")                              \
    X(ReportModel, "Modell: zwei gleiche Massen m an zwei gleich langen Armen l, g/l = {} 1/s², "  \
      "√(g/l) = {} 1/s.\nEin Arm ist {} Pixel lang; ein Pixel entspricht einem Abstand von {} im " \
      "Zustandsraum.\nEnergie des Starts: {} m·g·l (in Ruhe hängend {}, ein Arm kann ab {} "       \
      "überschlagen), das {}-Fache der Energie über der Ruhe, ab der ein Arm überschlagen kann.\n" \
      "\n",                                                                                        \
      "Model: two equal masses m on two arms of equal length l, g/l = {} 1/s², √(g/l) = {} 1/s.\n" \
      "An arm is {} pixels long; one pixel stands for a distance of {} in state space.\n"         \
      "Energy of the start: {} m·g·l (hanging at rest {}, an arm can flip over from {}), {} "      \
      "times the energy above rest from which an arm can flip over.\n\n")                          \
    X(ReportLyapunov, "Größter Lyapunov-Exponent (zwei benachbarte Läufe, der Nachbar alle {} s "  \
      "auf den Abstand {} zurückgesetzt, über {} s):\n  {} pro Sekunde = {} ± {} √(g/l)\n"         \
      "  (Unsicherheit: Standardfehler der Schätzungen aus {} gleich langen Abschnitten)\n"       \
      "  Urteil: {} (chaotisch heißt: der Exponent ist größer als das {}-Fache seiner "            \
      "Unsicherheit,\n  und der Nachbar wuchs über die ganze Zeit T stärker, als eine Potenz t^{} "\
      "es könnte: λ·T > {}·ln(T/{} s);\n  hier λ·T = {})\n\n",                                     \
      "Largest Lyapunov exponent (two neighbouring runs, the neighbour reset to the distance {1} " \
      "every {0} s, over {2} s):\n  {3} per second = {4} ± {5} √(g/l)\n"                           \
      "  (uncertainty: standard error of the estimates from {6} sections of equal length)\n"       \
      "  Verdict: {7} (chaotic means: the exponent is greater than {8} times its uncertainty,\n"   \
      "  and the neighbour grew over the whole time T more than a power t^{9} could: "             \
      "λ·T > {10}·ln(T/{11} s);\n  here λ·T = {12})\n\n")                                          \
    X(Chaotic, "chaotisch", "chaotic")                                                             \
    X(Regular, "regulär", "regular")                                                               \
    X(ModeOneTitle, "Variante 1 (Doppelpendel 2 unten 0,001 rad/s schneller):",                    \
      "Variant 1 (double pendulum 2 0.001 rad/s faster below):")                                  \
    X(ModeTwoTitle, "Variante 2 (Doppelpendel 2 mit extended gerechnet):",                         \
      "Variant 2 (double pendulum 2 computed in extended):")                                      \
    X(ReportLowerBalls, "  Untere Kugeln wie gezeichnet (auf ganze Pixel gerundet), daneben ihr "  \
      "wahrer Abstand:\n",                                                                         \
      "  Lower balls as drawn (rounded to whole pixels), beside it their true distance:\n")        \
    X(ReportPixelLevel, "  mindestens {} Pixel auseinander: {}; wahrer Abstand: {}\n",             \
      "  at least {} pixels apart: {}; true distance: {}\n")                                       \
    X(ReportGrowth, "  Exponentielles Wachstum des Abstands im Zustandsraum: ",                    \
      "  Exponential growth of the distance in state space: ")                                     \
    X(GrowthRegular, "nicht bestimmt (die Bewegung ist regulär: der Abstand wächst nicht "         \
      "exponentiell)\n",                                                                           \
      "not determined (the motion is regular: the distance does not grow exponentially)\n")        \
    X(GrowthNoStretch, "nicht bestimmt (keine Strecke von mindestens {} Dekaden nach dem Anlauf "  \
      "und unter der Sättigung, auf der der Logarithmus eine Gerade ist)\n",                       \
      "not determined (no stretch of at least {} decades after the start-up and below the "       \
      "saturation on which the logarithm is a straight line)\n")                                   \
    X(GrowthFit, "{} pro Sekunde (verzehnfacht sich alle {} s)\n    Gerade durch den "             \
      "Logarithmus von {}\n    bis {}, Abstand von {} bis {}: {} Dekaden, R² = {}\n",              \
      "{} per second (grows tenfold every {} s)\n    straight line through the logarithm from {}\n"\
      "    to {}, distance from {} to {}: {} decades, R² = {}\n")                                  \
    X(FitRatio, "    Das {}-Fache des Lyapunov-Exponenten", "    {} times the Lyapunov exponent")  \
    X(FitFaster, ": auf dieser einen Strecke wuchs der Abstand schneller als im Mittel der ganzen "\
      "Bewegung, das der Exponent misst",                                                          \
      ": on this one stretch the distance grew faster than on average over the whole motion, "     \
      "which the exponent measures")                                                               \
    X(FitSlower, ": auf dieser einen Strecke wuchs der Abstand langsamer als im Mittel der "       \
      "ganzen Bewegung, das der Exponent misst",                                                   \
      ": on this one stretch the distance grew more slowly than on average over the whole "        \
      "motion, which the exponent measures")                                                       \
    X(ReportPerturbations, "\nTrennung gegen die Störung (Variante 1, Doppelpendel 2 unten um δ "  \
      "rad/s schneller, mindestens {} Pixel auseinander):\n",                                      \
      "\nParting against the perturbation (Variant 1, double pendulum 2 δ rad/s faster below, "   \
      "at least {} pixels apart):\n")                                                              \
    X(TrendUndetermined, "  Verlauf: nicht bestimmt (weniger als zwei verschiedene Störungen "     \
      "trennen sich in der Zeit)\n",                                                               \
      "  Trend: not determined (fewer than two different perturbations part within the time)\n")  \
    X(TrendRise, "  Anstieg: {} s mehr je Faktor e kleinerer Störung; die Zeit wächst wie "        \
      "(1/δ)^{}\n  Also: ",                                                                        \
      "  Rise: {} s more per factor e of smaller perturbation; the time grows like (1/δ)^{}\n"     \
      "  So: ")                                                                                    \
    X(TrendLogarithmic, "wie ln(1/δ), wie bei Chaos (dort ist der Anstieg 1/λ = {} s)\n",          \
      "like ln(1/δ), as with chaos (there the rise is 1/λ = {} s)\n")                              \
    X(TrendPower, "wie eine Potenz von 1/δ, wie bei regulärer Bewegung (dort wie 1/δ)\n",          \
      "like a power of 1/δ, as with regular motion (there like 1/δ)\n")                            \
    X(NoFlip, "keiner", "none")                                                                    \
    X(BothArmsAfter, "beide Arme nach {}", "both arms after {}")                                   \
    X(ArmAfter, "Arm {} nach {}", "arm {} after {}")                                               \
    X(ReportFlips, "\nErster Überschlag: Doppelpendel 1 {}; Doppelpendel 2 in Variante 1 {}, in "  \
      "Variante 2 {}.\n",                                                                          \
      "\nFirst flip: double pendulum 1 {}; double pendulum 2 in Variant 1 {}, in Variant 2 {}.\n")\
    /* wirrlauf-karte. */                                                                          \
    X(OtherMeasurement, "--messung {} passt nicht zur Karte in {}, deren Spalten die von "         \
      "--messung {} sind.",                                                                        \
      "--messung {} does not fit the map in {}, whose columns are those of --messung {}.")         \
    X(ShowReadsGrid, "--zeigen liest das Raster aus der Datei: --{} passt nicht dazu.",            \
      "--zeigen reads the grid from the file: --{} does not fit.")                                 \
    X(ShowReadsMap, "--zeigen liest die Karte aus der Datei: --{} passt nicht dazu.",              \
      "--zeigen reads the map from the file: --{} does not fit.")                                  \
    X(ExploreAtMost, "--zeigen ohne Datei rechnet höchstens {} Zellen je Richtung: "               \
      "--aufloesung {} ist zu groß.",                                                              \
      "--zeigen without a file computes at most {} cells each way: --aufloesung {} is too large.") \
    X(NoOutput, "Keine Ausgabe: --daten, --png oder --svg angeben.",                               \
      "No output: give --daten, --png or --svg.")                                                  \
    X(ResumeNeedsData, "--fortsetzen braucht --daten.", "--fortsetzen needs --daten.")             \
    X(NotACellOption, "--{} bestimmt keine Zellen.", "--{} determines no cells.")                  \
    X(DoesNotFitMeasurement, "--{} passt nicht zu --messung {}.",                                  \
      "--{} does not fit --messung {}.")                                                           \
    X(OptionDoesNotFitMap, "--{} {} passt nicht zur Karte in {}, die mit --{} {} gerechnet ist.",  \
      "--{} {} does not fit the map in {}, which was computed with --{} {}.")                      \
    X(NoThread, "kann keinen Thread starten", "cannot start a thread")                             \
    X(FewerThreads, "rechnete auf {} statt {} Threads: mehr gab das System nicht",                 \
      "computed on {} instead of {} threads: the system gave no more")                             \
    X(InterruptedSaved, "unterbrochen: {} von {} Zellen stehen in {}, weiter mit --fortsetzen",    \
      "interrupted: {} of {} cells are in {}, go on with --fortsetzen")                            \
    X(Interrupted, "unterbrochen", "interrupted")                                                  \
    X(MapTooLarge, "nicht genug Speicher für die Karte: sie braucht etwa {} MB",                   \
      "not enough memory for the map: it needs about {} MB")                                       \
    X(NoWindowHere, "diese Fassung für Open MPI hat kein Fenster; die Karte zeigt "                \
      "„wirrlauf-karte --zeigen DATEI“ aus dem Paket wirrlauf",                                    \
      "this build for Open MPI has no window; the map is shown by "                                \
      "“wirrlauf-karte --zeigen DATEI” from the package wirrlauf")                                 \
    X(Progress, "Zellen {} von {} ({} %)", "cells {} of {} ({} %)")                                \
    X(ProgressRate, ", {} Zellen/s, noch {}", ", {} cells/s, {} to go")                            \
    /* A map file that cannot be read. */                                                          \
    X(NotAMap, "keine Karte: {}", "no map: {}")                                                    \
    X(LineTooLong, "keine Karte: Zeile {} ist zu lang", "no map: line {} is too long")             \
    X(NoHeader, "keine Karte: die erste Zeile nach den Kommentaren ist nicht {}",                  \
      "no map: the first line after the comments is not {}")                                       \
    X(BadLine, "keine Karte: Zeile {} {}", "no map: line {} {}")                                   \
    X(LineUnterminated, "endet nicht mit einem Zeilenende", "does not end with a line end")        \
    X(NotFourFields, "hat nicht vier Felder", "does not have four fields")                         \
    X(NotFiveFields, "hat nicht fünf Felder", "does not have five fields")                         \
    X(NoAngles, "hat keine Winkel", "has no angles")                                               \
    X(PassWithoutTime, "hat einen Durchgang ohne Zeit oder eine Zeit ohne Durchgang",              \
      "has a pass without a time or a time without a pass")                                        \
    X(NoPass, "hat keinen Durchgang", "has no pass")                                               \
    X(NoTime, "hat keine Zeit", "has no time")                                                     \
    X(NoArm, "hat keinen Arm (1, 2 oder beide) zum Durchgang",                                     \
      "has no arm (1, 2 or beide) to its pass")                                                    \
    X(OutOfGrid, "keine ganze Karte: Zeile {} passt nicht in das Raster (fehlen Zeilen?)",         \
      "no whole map: line {} does not fit the grid (are lines missing?)")                          \
    X(TooManyCells, "keine Karte: mehr als {} Zellen in einer Richtung",                           \
      "no map: more than {} cells in one direction")                                               \
    X(LineOtherOptions, "Zeile {} der Datei passt nicht zu diesen Optionen (anderes Intervall "    \
      "oder andere Dauer?)",                                                                       \
      "line {} of the file does not fit these options (another interval or another duration?)")   \
    X(LineNoCell, "Zeile {} der Datei ist keine Zelle dieser Karte (andere Winkel oder "           \
      "Auflösung?)",                                                                               \
      "line {} of the file is no cell of this map (other angles or resolution?)")                  \
    X(NoCells, "keine Karte: die Datei hat keine Zellen", "no map: the file has no cells")         \
    X(LinesMissing, "keine ganze Karte: Zeilen fehlen (unterbrochen? weiter mit --fortsetzen)",    \
      "no whole map: lines are missing (interrupted? go on with --fortsetzen)")                    \
    X(UnevenAngles, "keine ganze Karte: die Winkel der Zellen liegen nicht in gleichen Abständen " \
      "(fehlen Zeilen?)",                                                                          \
      "no whole map: the angles of the cells are not evenly spaced (are lines missing?)")          \
    X(OtherResolution, "keine ganze Karte: die Zeilen bilden kein Raster der Auflösung, die die "  \
      "erste Zeile nennt",                                                                         \
      "no whole map: the lines form no grid of the resolution that the first line names")         \
    X(ColumnsOtherMeasurement, "keine Karte: die Spalten passen nicht zur Messung, die die erste " \
      "Zeile nennt",                                                                               \
      "no map: the columns do not fit the measurement that the first line names")                  \
    X(CommentNamesNoOptions, "die erste Zeile nennt nicht die Optionen einer Karte: {}",           \
      "the first line does not name the options of a map: {}")                                     \
    /* The picture of wirrlauf-trennung. */                                                        \
    X(PlotTitle, "Wie schnell sich die beiden Doppelpendel trennen",                               \
      "How fast the two double pendulums part")                                                    \
    X(PlotStart, "Start: {}", "Start: {}")                                                         \
    X(PlotLyapunov, "Lyapunov-Exponent {} 1/s: {}", "Lyapunov exponent {} 1/s: {}")                \
    X(PlotFittedLine, "gestrichelt schräg: angepasste Gerade", "dashed, sloping: the fitted line") \
    X(PlotModeOne, "Variante 1: 0,001 rad/s schneller", "Variant 1: 0.001 rad/s faster")           \
    X(PlotModeTwo, "Variante 2: extended statt double", "Variant 2: extended, not double")         \
    X(PlotCircles, "Kreise: wo die gezeichneten Kugeln zuerst 1, 10, 100 Pixel auseinander "      \
      "stehen. Gezeichnet wird auf ganze Pixel gerundet,",                                         \
      "Circles: where the drawn balls first stand 1, 10, 100 pixels apart. Drawing rounds to "     \
      "whole pixels,")                                                                             \
    X(PlotCirclesOffLine, "daher liegen die Kreise nicht auf der waagrechten Linie für 1 Pixel "   \
      "wahren, ungerundeten Abstand.",                                                             \
      "so the circles do not lie on the level line of 1 pixel of true, unrounded distance.")       \
    X(PlotPixelsDrawn, "{} Pixel gezeichnet", "{} px drawn")                                       \
    X(PlotOnePixel, "1 Pixel wahrer Abstand (ungerundet)", "1 pixel of true distance (unrounded)") \
    X(PlotTimeAxis, "Zeit t (s)", "Time t (s)")                                                    \
    X(PlotDistanceAxis, "Abstand im Zustandsraum (rad, rad/s)",                                    \
      "Distance in state space (rad, rad/s)")                                                      \
    X(PlotPanelTitle, "Trennzeit gegen die Störung (Variante 1, bis {} Pixel)",                    \
      "Parting time against the perturbation (Variant 1, up to {} pixels)")                        \
    X(PlotPerturbationAxis, "Störung δ des unteren Arms (rad/s)",                                  \
      "Perturbation δ of the lower arm (rad/s)")                                                   \
    X(PlotPartingAxis, "Trennzeit (s)", "Parting time (s)")                                        \
    X(PlotTrend, "{} s je Faktor e, Zeit ∝ (1/δ)^{}: {}", "{} s per factor e, time ∝ (1/δ)^{}: {}")\
    X(PlotTrendLogarithmic, "wie ln(1/δ), Chaos", "like ln(1/δ), chaos")                           \
    X(PlotTrendPower, "wie eine Potenz, regulär", "like a power, regular")                         \
    X(PlotUnparted, "offene Kreise am oberen Rand: keine Trennung in {} s",                        \
      "open circles on the top edge: no parting within {} s")                                      \
    /* The poster of wirrlauf-karte. */                                                            \
    X(PosterFlipTitle, "Überschlag von Doppelpendel {}, ", "Flip of double pendulum {}, ")         \
    X(PosterPartingTitle, "Trennung der Doppelpendel, ", "Parting of the pendulums, ")             \
    X(PosterModeOne, "Variante 1 (0,001 rad/s schneller)", "Variant 1 (0.001 rad/s faster)")       \
    X(PosterModeTwo, "Variante 2 (extended statt double)", "Variant 2 (extended, not double)")     \
    X(PosterThreshold, "Schwelle {} Pixel, ", "Threshold {} pixels, ")                             \
    X(PosterSettings, "dW/dt 1 = {} rad/s, dW/dt 2 = {} rad/s, Intervall {} ms, {} × {} Zellen",   \
      "dW/dt 1 = {} rad/s, dW/dt 2 = {} rad/s, interval {} ms, {} × {} cells")                     \
    X(PosterEnergyBound, "Energie reicht nicht zum Überschlag", "Energy too low to flip over")     \
    X(PosterAngleOne, "Winkel 1 (°)", "Angle 1 (°)")                                               \
    X(PosterAngleTwo, "Winkel 2 (°)", "Angle 2 (°)")                                               \
    X(PosterFlipBar, "Überschlag nach … s", "Flip after … s")                                      \
    X(PosterPartingBar, "Trennung nach … s", "Parting after … s")                                  \
    X(PosterNoFlip, "kein Überschlag", "no flip")                                                  \
    X(PosterNoFlipUntil, "bis {} s", "up to {} s")                                                 \
    X(PosterNoParting, "trennt sich nicht", "does not part")                                       \
    X(PosterNoPartingIn, "in {} s", "in {} s")                                                     \
    /* The map window's status line. */                                                            \
    X(CellPlace, "Winkel 1 = {}°, Winkel 2 = {}°", "angle 1 = {}°, angle 2 = {}°")                 \
    X(NoFlipUntil, "kein Überschlag bis {} s", "no flip up to {} s")                               \
    X(NoPartingIn, "trennt sich nicht in {} s", "does not part in {} s")                           \
    X(PartingAfter, "Trennung nach {} s", "parting after {} s")                                    \
    X(FlipAfter, "Überschlag nach {} s", "flip after {} s")                                        \
    X(FlipBothArms, ", beide Arme", ", both arms")                                                 \
    X(FlipArm, ", Arm {}", ", arm {}")                                                             \
    X(RunsWholeInterval, "wirrlauf rechnet mit {} ms statt {} ms.",                                \
      "wirrlauf computes with {} ms instead of {} ms.")                                            \
    X(WindowLowered, "{}: Das Fenster passt bei {} % nicht auf den Bildschirm und wird mit {} % "  \
      "gezeigt.", "{}: The window does not fit the screen at {} % and is shown at {} %.")          \
    /* The window's start-up without a display. */                                                 \
    X(NoDisplay, "{}: Keine Anzeige erreichbar – ", "{}: No display reachable – ")                 \
    X(CheckOption, "bitte die Option {} prüfen (steht auf {}).",                                   \
      "please check the option {} (it is {}).")                                                    \
    X(CheckVariable, "bitte {} prüfen (steht auf {}).", "please check {} (it is {}).")             \
    X(NoDisplaySet, "DISPLAY ist nicht gesetzt (unter Wayland: WAYLAND_DISPLAY).",                 \
      "DISPLAY is not set (on Wayland: WAYLAND_DISPLAY).")
// clang-format on

namespace cli::texts {

#define WIRRLAUF_TEXT_CONSTANT(name, german, english) inline constexpr Text name{german, english};
WIRRLAUF_TEXTS(WIRRLAUF_TEXT_CONSTANT)
#undef WIRRLAUF_TEXT_CONSTANT

struct Named {
    std::string_view Name;
    Text Said;
};

#define WIRRLAUF_TEXT_ENTRY(name, german, english) Named{#name, name},
inline constexpr Named All[] = {WIRRLAUF_TEXTS(WIRRLAUF_TEXT_ENTRY)};
#undef WIRRLAUF_TEXT_ENTRY

} // namespace cli::texts
