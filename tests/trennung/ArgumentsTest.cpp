#include "trennung/Arguments.h"
#include "cli/TrennungOptions.h"
#include "run/NumericFields.h"
#include "trennung/Defaults.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

trennung::Parsed Parse(std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> list(args);
    return trennung::ParseArguments(list);
}

TEST(Arguments, ReadAsTheWindowsFieldsAndRefuseWhatIsNoNumber) {
    using trennung::Action;
    struct Case {
        std::vector<std::string_view> Args;
        Action Todo;
        run::StartValues Start;
        double Duration;
        std::string Error;
    };
    const run::StartValues d = trennung::DefaultStart;
    const Case cases[] = {
        {{}, Action::Measure, d, 300, ""},
        {{"--winkel1", "30,5", "--dwdt2=-0.25"},
         Action::Measure,
         {30.5, 1, 135, -0.25, 10},
         300,
         ""},
        {{"--winkel2", "-400", "--dwdt1", "7"}, Action::Measure, {45, 5, -360, 0, 10}, 300, ""},
        {{"--intervall", "2", "--dauer", "9999"}, Action::Measure, {45, 1, 135, 0, 5}, 3600, ""},
        {{"--intervall", "41", "--dauer", "0,5"}, Action::Measure, {45, 1, 135, 0, 40}, 1, ""},
        {{"--winkel1", " 1E1", "--winkel1", "20"}, Action::Measure, {20, 1, 135, 0, 10}, 300, ""},
        {{"--dauer", "1e999"}, Action::Measure, d, 3600, ""},
        {{"--winkel1", "4x5"}, Action::Fail, d, 300, "--winkel1: „4x5“ ist keine Zahl."},
        {{"--dwdt1="}, Action::Fail, d, 300, "--dwdt1: „“ ist keine Zahl."},
        {{"--dwdt2", "-"}, Action::Fail, d, 300, "--dwdt2: „-“ ist keine Zahl."},
        {{"--dauer", "1,5,0"}, Action::Fail, d, 300, "--dauer: „1,5,0“ ist keine Zahl."},
        {{"--intervall", "10 "}, Action::Fail, d, 300, "--intervall: „10 “ ist keine Zahl."},
        {{"--winkel2"}, Action::Fail, d, 300, "Die Option „--winkel2“ braucht einen Wert."},
        {{"--csv="}, Action::Fail, d, 300, "Die Option „--csv“ braucht einen Dateinamen."},
        {{"--farbe", "rot"}, Action::Fail, d, 300, "Unbekannte Option „--farbe“."},
        {{"45"}, Action::Fail, d, 300, "Unerwartetes Argument „45“."},
        {{"--"}, Action::Fail, d, 300, "Unerwartetes Argument „--“."},
        {{"--help=ja"}, Action::Fail, d, 300, "Die Option „--help“ nimmt keinen Wert an."},
        {{"--dauer", "5", "--help", "--version"}, Action::Help, {45, 1, 135, 0, 10}, 5, ""},
        {{"--version"}, Action::Version, d, 300, ""},
        // A file option does not swallow the option after it as its file name.
        {{"--csv", "--help"}, Action::Fail, d, 300, "Die Option „--csv“ braucht einen Dateinamen."},
        {{"--json", "--dauer", "5"},
         Action::Fail,
         d,
         300,
         "Die Option „--json“ braucht einen Dateinamen."},
        {{"--csv-deutsch=ja"},
         Action::Fail,
         d,
         300,
         "Die Option „--csv-deutsch“ nimmt keinen Wert an."},
        {{"--stoerungen", "1e-3,,1e-6"},
         Action::Fail,
         d,
         300,
         "--stoerungen: „1e-3,,1e-6“ ist keine Liste von Zahlen (mit Dezimalpunkt, durch Kommas "
         "getrennt)."},
        // A long argument is echoed cut, so that the message stays one line.
        {{"--winkel1", std::string_view("12345678901234567890123456789012345678901234567890"
                                        "1234567890abcdefghij")},
         Action::Fail,
         d,
         300,
         "--winkel1: „123456789012345678901234567890123456789012345678901234567890…“ ist keine "
         "Zahl."},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto arg : c.Args)
            line += std::string(arg) + ' ';
        const trennung::Parsed parsed = trennung::ParseArguments(c.Args);
        EXPECT_EQ(parsed.Todo, c.Todo) << line;
        EXPECT_EQ(parsed.Error, c.Error) << line;
        if (c.Todo == Action::Fail)
            continue;
        const run::StartValues& s = parsed.Values.Start;
        EXPECT_EQ(s.Angle1, c.Start.Angle1) << line;
        EXPECT_EQ(s.Omega1, c.Start.Omega1) << line;
        EXPECT_EQ(s.Angle2, c.Start.Angle2) << line;
        EXPECT_EQ(s.Omega2, c.Start.Omega2) << line;
        EXPECT_EQ(s.Interval, c.Start.Interval) << line;
        EXPECT_EQ(parsed.Values.Duration, c.Duration) << line;
    }
}

TEST(Arguments, FileOptionsKeepTheirPaths) {
    const auto parsed = Parse({"--csv", "-a.csv", "--svg=b c.svg", "--json", "-", "--csv-deutsch"});
    ASSERT_EQ(parsed.Todo, trennung::Action::Measure);
    EXPECT_EQ(parsed.Values.CsvPath, "-a.csv");
    EXPECT_EQ(parsed.Values.SvgPath, "b c.svg");
    EXPECT_EQ(parsed.Values.JsonPath, "-");
    EXPECT_TRUE(parsed.Values.CsvGerman);
    // Given with "=", a value that looks like an option is taken as meant.
    EXPECT_EQ(Parse({"--csv=--x"}).Values.CsvPath, "--x");
}

TEST(Arguments, TheLyapunovDurationAndThePerturbations) {
    const auto none = Parse({});
    EXPECT_EQ(none.Values.LyapunovDuration, trennung::DefaultLyapunovDuration);
    EXPECT_TRUE(none.Values.Perturbations.empty());
    const auto given =
        Parse({"--lyapunov-dauer", "5e5", "--stoerungen", "1e-3,0.5,7,1E-20", "--stoerungen=2e-6"});
    ASSERT_EQ(given.Todo, trennung::Action::Measure);
    EXPECT_EQ(given.Values.LyapunovDuration, trennung::LyapunovDurationRange.Max);
    EXPECT_EQ(given.Values.Perturbations, std::vector<double>{2e-6});
    // Clamped to their range as every number is.
    const auto list = Parse({"--stoerungen", "1e-3,0.5,7,1E-20"});
    EXPECT_EQ(list.Values.Perturbations,
              (std::vector<double>{1e-3, 0.5, trennung::PerturbationRange.Max,
                                   trennung::PerturbationRange.Min}));
}

// The help text and the manual page come from the option table: every option
// it lists must be one the tool takes, and its default and range must be the
// ones the tool uses.
TEST(Arguments, TheOptionTableDescribesWhatTheToolTakes) {
    struct Numeric {
        std::string_view Name;
        double Default;
        run::FieldRange Range;
    };
    const Numeric numeric[] = {
        {"winkel1", trennung::DefaultStart.Angle1, run::AngleRange},
        {"dwdt1", trennung::DefaultStart.Omega1, run::AngularVelocityRange},
        {"winkel2", trennung::DefaultStart.Angle2, run::AngleRange},
        {"dwdt2", trennung::DefaultStart.Omega2, run::AngularVelocityRange},
        {"intervall", trennung::DefaultStart.Interval, run::IntervalRange},
        {"dauer", trennung::DefaultDuration, trennung::DurationRange},
        {"lyapunov-dauer", trennung::DefaultLyapunovDuration, trennung::LyapunovDurationRange},
    };
    for (const cli::Option& option : cli::TrennungOptions) {
        const std::string name(option.Name);
        const std::string arg = "--" + name;
        // A choice takes its first word, everything else a number.
        const std::string value =
            option.Type == cli::Kind::Choice
                ? std::string(option.ValueName.substr(0, option.ValueName.find('|')))
                : "1";
        const auto parsed = option.ValueName.empty() ? Parse({arg}) : Parse({arg, value});
        EXPECT_NE(parsed.Todo, trennung::Action::Fail) << name << ": " << parsed.Error;
        for (const Numeric& n : numeric) {
            if (n.Name != option.Name)
                continue;
            const auto number = [](double v) { return run::FormatNumber(v, 1, 6); };
            const std::string range = number(n.Range.Min) + " bis " + number(n.Range.Max) +
                                      " (Vorgabe " + number(n.Default) + ")";
            EXPECT_NE(std::string(option.German).find(range), std::string::npos)
                << name << " should say " << range;
            const std::string english = number(n.Range.Min) + " to " + number(n.Range.Max) +
                                        " (default " + number(n.Default) + ")";
            EXPECT_NE(std::string(option.English).find(english), std::string::npos)
                << name << " should say " << english;
        }
    }
}

} // namespace
