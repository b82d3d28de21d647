#include "karte/Arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

karte::Parsed Parse(std::vector<std::string_view> args) {
    return karte::ParseArguments(args);
}

TEST(KarteArguments, DefaultsAndEveryOptionRead) {
    const karte::Parsed defaults = Parse({"--png", "a.png"});
    ASSERT_EQ(defaults.Todo, karte::Action::Map) << defaults.Error;
    const karte::Settings& d = defaults.Values;
    EXPECT_EQ(d.Angle1.From, -180);
    EXPECT_EQ(d.Angle2.To, 180);
    EXPECT_EQ(d.Omega1, 0);
    EXPECT_EQ(d.Interval, 10);
    EXPECT_EQ(d.Duration, 100);
    EXPECT_EQ(d.Mode, run::Mode::Variante1);
    EXPECT_EQ(d.Threshold, 10);
    EXPECT_EQ(d.Width, 256);
    EXPECT_EQ(d.Height, 256);
    EXPECT_EQ(d.Threads, 0);

    // Comma or point, "--name=value", clamping as in the fields.
    const karte::Parsed p = Parse({"--winkel1",
                                   "-400:12,5",
                                   "--winkel2=-0.5:0,5",
                                   "--dwdt1",
                                   "7",
                                   "--dwdt2=-1,25",
                                   "--intervall",
                                   "2",
                                   "--dauer",
                                   "5000",
                                   "--variante",
                                   "2",
                                   "--schwelle=100",
                                   "--aufloesung",
                                   "640x4",
                                   "--threads",
                                   "3",
                                   "--daten",
                                   "m.csv",
                                   "--svg",
                                   "m.svg",
                                   "--fortsetzen",
                                   "--still"});
    ASSERT_EQ(p.Todo, karte::Action::Map) << p.Error;
    const karte::Settings& s = p.Values;
    EXPECT_EQ(s.Angle1.From, -360);
    EXPECT_EQ(s.Angle1.To, 12.5);
    EXPECT_EQ(s.Angle2.From, -0.5);
    EXPECT_EQ(s.Angle2.To, 0.5);
    EXPECT_EQ(s.Omega1, 5);
    EXPECT_EQ(s.Omega2, -1.25);
    EXPECT_EQ(s.Interval, 5);
    EXPECT_EQ(s.Duration, 3600);
    EXPECT_EQ(s.Mode, run::Mode::Variante2);
    EXPECT_EQ(s.Threshold, 100);
    EXPECT_EQ(s.Width, 640);
    EXPECT_EQ(s.Height, 4);
    EXPECT_EQ(s.Threads, 3);
    EXPECT_EQ(s.DataPath, "m.csv");
    EXPECT_EQ(s.SvgPath, "m.svg");
    EXPECT_TRUE(s.Resume);
    EXPECT_TRUE(s.Quiet);
}

TEST(KarteArguments, HelpAndVersionWinInTheirOrder) {
    EXPECT_EQ(Parse({"--help", "--version"}).Todo, karte::Action::Help);
    EXPECT_EQ(Parse({"--version", "--help"}).Todo, karte::Action::Version);
    EXPECT_EQ(Parse({"--version"}).Todo, karte::Action::Version); // needs no output
}

// A map to look at takes the options that made it, and nothing that would
// compute or write one.
TEST(KarteArguments, ShowTakesTheOptionsOfTheMap) {
    const karte::Parsed parsed = Parse({"--dwdt2", "1,5", "--zeigen", "k.csv", "--intervall=20",
                                        "--variante", "2", "--dauer", "50", "--schwelle", "100"});
    ASSERT_EQ(parsed.Todo, karte::Action::Show) << parsed.Error;
    EXPECT_EQ(parsed.Values.ShowPath, "k.csv");
    EXPECT_EQ(parsed.Values.Omega2, 1.5);
    EXPECT_EQ(parsed.Values.Interval, 20);
    EXPECT_EQ(parsed.Values.Mode, run::Mode::Variante2);
    EXPECT_EQ(parsed.Values.Duration, 50);
    EXPECT_EQ(parsed.Values.Threshold, 100);
    EXPECT_EQ(Parse({"--zeigen", "k.csv", "--help"}).Todo, karte::Action::Help);
    // A launcher started without a file: the explorer on the options' view.
    const karte::Parsed choose = Parse({"--dauer", "5", "--zeigen"});
    EXPECT_TRUE(Parse({"--zeigen", "--dauer", "5"}).Values.Explore);
    ASSERT_EQ(choose.Todo, karte::Action::Show) << choose.Error;
    EXPECT_TRUE(choose.Values.Explore);
    EXPECT_EQ(choose.Values.ShowPath, "");
    EXPECT_FALSE(parsed.Values.Explore);
    // The explorer computes, on the threads it is given.
    const karte::Parsed threads = Parse({"--zeigen", "--threads", "3"});
    ASSERT_EQ(threads.Todo, karte::Action::Show) << threads.Error;
    EXPECT_EQ(threads.Values.Threads, 3);
    EXPECT_EQ(Parse({"--zeigen", "--aufloesung", "2048x16"}).Todo, karte::Action::Show);
}

TEST(KarteArguments, RefusesWhatIsNotAMapOption) {
    struct Case {
        std::vector<std::string_view> Args;
        std::string Says;
    };
    const Case cases[] = {
        {{"--daten", "a", "--winkel1", "10"}, "kein Bereich"},
        {{"--daten", "a", "--winkel1", "a:10"}, "aus zwei Zahlen"},
        {{"--daten", "a", "--winkel2", "10:10"}, "kleiner"},
        {{"--daten", "a", "--winkel2", "20:-20"}, "kleiner"},
        {{"--daten", "a", "--dwdt1", "schnell"}, "keine Zahl"},
        {{"--daten", "a", "--dauer", ""}, "keine Zahl"},
        {{"--daten", "a", "--variante", "3"}, "weder 1 noch 2"},
        {{"--daten", "a", "--schwelle", "5"}, "nicht 1, 10 oder 100"},
        {{"--daten", "a", "--aufloesung", "256"}, "BREITExHÖHE"},
        {{"--daten", "a", "--aufloesung", "0x4"}, "BREITExHÖHE"},
        {{"--daten", "a", "--aufloesung", "16385x1"}, "BREITExHÖHE"},
        {{"--daten", "a", "--aufloesung", "4x4,5"}, "BREITExHÖHE"},
        {{"--daten", "a", "--threads", "0"}, "1 bis 1024"},
        {{"--daten", "a", "--threads", "2,5"}, "1 bis 1024"},
        {{"--daten", ""}, "Dateinamen"},
        {{"--daten", "a", "--still=ja"}, "keinen Wert"},
        {{"--daten", "a", "--farbe", "rot"}, "Unbekannte Option"},
        {{"--daten", "a", "karte.csv"}, "Unerwartetes Argument"},
        {{"--daten"}, "braucht einen Dateinamen"},
        // A file option never takes the next option as its file.
        {{"--png", "--still"}, "„--png“ braucht einen Dateinamen"},
        {{"--daten", "--fortsetzen"}, "„--daten“ braucht einen Dateinamen"},
        {{"--winkel1", "0:90"}, "Keine Ausgabe"},
        {{"--png", "a.png", "--fortsetzen"}, "braucht --daten"},
        {{"--zeigen", ""}, "Dateinamen"},
        {{"--zeigen", "k.csv", "--daten", "a"}, "--daten passt nicht"},
        {{"--zeigen", "k.csv", "--threads", "2"}, "--threads passt nicht"},
        {{"--zeigen", "--aufloesung", "16x2049"},
         "höchstens 2048 Zellen je Richtung: "
         "--aufloesung 16x2049 ist zu groß"},
    };
    for (const Case& c : cases) {
        const karte::Parsed parsed = Parse(c.Args);
        EXPECT_EQ(parsed.Todo, karte::Action::Fail) << c.Says;
        EXPECT_NE(parsed.Error.find(c.Says), std::string::npos) << parsed.Error;
        EXPECT_EQ(parsed.Error.find('\n'), std::string::npos) << parsed.Error;
    }
}

} // namespace
