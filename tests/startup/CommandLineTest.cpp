// The command line as the program reads it before any window exists: its
// own options, Qt's options passed over, and every line it cannot take.
#include "app/CommandLine.h"
#include "cli/ProgramVersion.h"
#include "cli/WirrlaufOptions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

cli::StartUp Read(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "/usr/bin/wirrlauf");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    return cli::ReadStartUp(static_cast<int>(argv.size()), argv.data());
}

const std::string Usage =
    "Aufruf: wirrlauf [--echtzeit] [--zeitlupe] [--winkel1 GRAD] [--dwdt1 RAD/S]\n"
    "        [--winkel2 GRAD] [--dwdt2 RAD/S] [--intervall MS] [--spurlaenge ANZAHL]\n"
    "        [--variante 1|2] [--vergroessern FAKTOR] [--sprache de|en] [--help]\n"
    "        [--version]\n"
    "„wirrlauf --help“ sagt mehr.\n";

struct Case {
    std::vector<std::string> arguments;
    bool realTime;
    bool ends;
    int exitStatus;
    std::string output; // for a fault: its line; the usage follows
};

TEST(CommandLine, EachLineAndWhatTheProgramDoes) {
    const std::string version = "wirrlauf " + std::string(cli::ProgramVersion) + "\n";
    const Case cases[] = {
        {{}, false, false, 0, ""},
        {{"--echtzeit"}, true, false, 0, ""},
        {{"-echtzeit"}, true, false, 0, ""},
        {{"--version"}, false, true, 0, version},
        {{"--echtzeit", "--version"}, true, true, 0, version},
        // Qt's own options and their values are left to Qt.
        {{"-platform", "offscreen", "--echtzeit"}, true, false, 0, ""},
        {{"--platform", "xcb"}, false, false, 0, ""},
        {{"-display", ":1", "-style", "fusion", "-reverse"}, false, false, 0, ""},
        {{"-style=fusion", "-qwindowgeometry", "800x600+0+0"}, false, false, 0, ""},
        {{"-qmljsdebugger=port:3768", "--echtzeit"}, true, false, 0, ""},
        {{"-stylesheet", "a.qss", "-platformtheme", "gtk3", "-widgetcount"}, false, false, 0, ""},
        // Faults: one line, then the usage, status 2.
        {{"--bogus"}, false, true, 2, "wirrlauf: Unbekannte Option „--bogus“.\n"},
        {{"-x"}, false, true, 2, "wirrlauf: Unbekannte Option „-x“.\n"},
        {{"--help", "--Echtzeit"}, false, true, 2, "wirrlauf: Unbekannte Option „--Echtzeit“.\n"},
        {{"--echtzeit=ja"},
         false,
         true,
         2,
         "wirrlauf: Die Option „--echtzeit“ nimmt keinen Wert an.\n"},
        {{"--version="},
         false,
         true,
         2,
         "wirrlauf: Die Option „--version“ nimmt keinen Wert an.\n"},
        {{"pendel.txt"}, false, true, 2, "wirrlauf: Unerwartetes Argument „pendel.txt“.\n"},
        {{"--echtzeit", "-"}, false, true, 2, "wirrlauf: Unerwartetes Argument „-“.\n"},
        {{"--", "--echtzeit"}, false, true, 2, "wirrlauf: Unerwartetes Argument „--echtzeit“.\n"},
        // A long argument is echoed cut, so that the message stays one line.
        {{std::string(200, 'x')},
         false,
         true,
         2,
         "wirrlauf: Unerwartetes Argument „" + std::string(60, 'x') + "…“.\n"},
        {{"--" + std::string(100, 'y')},
         false,
         true,
         2,
         "wirrlauf: Unbekannte Option „--" + std::string(58, 'y') + "…“.\n"},
        {{"-style", "fusion", "fusion"},
         false,
         true,
         2,
         "wirrlauf: Unerwartetes Argument „fusion“.\n"},
        // Start values: a text that is no number, a missing value, an unknown mode.
        {{"--winkel1", "abc"}, false, true, 2, "wirrlauf: --winkel1: „abc“ ist keine Zahl.\n"},
        {{"--dwdt2=1,5x"}, false, true, 2, "wirrlauf: --dwdt2: „1,5x“ ist keine Zahl.\n"},
        {{"--intervall", ""}, false, true, 2, "wirrlauf: --intervall: „“ ist keine Zahl.\n"},
        {{"--winkel2"}, false, true, 2, "wirrlauf: Die Option „--winkel2“ braucht einen Wert.\n"},
        {{"--spurlaenge", "--echtzeit"},
         false,
         true,
         2,
         "wirrlauf: --spurlaenge: „--echtzeit“ ist keine Zahl.\n"},
        {{"--variante", "3"}, false, true, 2, "wirrlauf: --variante: „3“ ist weder 1 noch 2.\n"},
        {{"--winkel1", "ä" + std::string(70, 'x')},
         false,
         true,
         2,
         "wirrlauf: --winkel1: „ä" + std::string(59, 'x') + "…“ ist keine Zahl.\n"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& argument : c.arguments)
            line += " " + argument;
        SCOPED_TRACE("wirrlauf" + line);
        const cli::StartUp startUp = Read(c.arguments);
        EXPECT_EQ(startUp.Ends, c.ends);
        EXPECT_EQ(startUp.ExitStatus, c.exitStatus);
        if (c.exitStatus == 2) {
            EXPECT_EQ(startUp.Output, c.output + Usage);
        } else {
            EXPECT_EQ(startUp.RealTime, c.realTime);
            EXPECT_EQ(startUp.Output, c.output);
        }
    }
}

// What each start-value field shows for a value given on the command line.
TEST(CommandLine, StartValuesAsTheirFieldsShowThem) {
    struct FieldCase {
        std::vector<std::string> arguments;
        std::optional<std::string> cli::FieldTexts::*field;
        std::optional<std::string> shown;
    };
    using F = cli::FieldTexts;
    const FieldCase cases[] = {
        {{"--winkel1", "120"}, &F::Angle1, "120"},
        {{"--winkel1=37.5"}, &F::Angle1, "37.5"}, // as typed: the field reads a point too
        {{"--winkel2", "-30"}, &F::Angle2, "-30"},
        {{"--winkel2", "999"}, &F::Angle2, "360"}, // clamped as a run reads the field
        {{"--winkel1", "-1e9"}, &F::Angle1, "-360"},
        {{"--dwdt1", "1,5"}, &F::Omega1, "1,5"},
        {{"--dwdt2", "-7"}, &F::Omega2, "-5"},
        {{"--intervall", "20"}, &F::Interval, "20"},
        {{"--intervall", "12,5"}, &F::Interval, "12"}, // the nearest step, halves to even
        {{"--intervall", "13.5"}, &F::Interval, "14"},
        {{"--intervall", "1"}, &F::Interval, "5"},
        {{"--spurlaenge", "500"}, &F::TrailLength, "500"},
        {{"--spurlaenge", "130"}, &F::TrailLength, "125"},
        {{"--spurlaenge", "140"}, &F::TrailLength, "150"},
        {{"--spurlaenge", "5000"}, &F::TrailLength, "1000"},
        {{"--winkel1", "1", "--winkel1", "2"}, &F::Angle1, "2"}, // the last one counts
        {{"--echtzeit"}, &F::Angle1, std::nullopt},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
        const cli::StartUp startUp = Read(c.arguments);
        EXPECT_FALSE(startUp.Ends) << startUp.Output;
        EXPECT_EQ(startUp.Fields.*c.field, c.shown);
    }
    EXPECT_EQ(Read({"--variante", "2"}).Fields.Mode, run::Mode::Variante2);
    EXPECT_EQ(Read({"-variante=1"}).Fields.Mode, run::Mode::Variante1);
    EXPECT_FALSE(Read({}).Fields.Mode);
}

// A break followed by an indent of three or more blanks becomes one blank.
std::string Unwrapped(const std::string& text) {
    std::string unwrapped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t indent = text.find_first_not_of(' ', i + 1);
        if (text[i] == '\n' && indent != std::string::npos && indent - i - 1 >= 3) {
            unwrapped += ' ';
            i = indent - 1;
        } else {
            unwrapped += text[i];
        }
    }
    return unwrapped;
}

TEST(CommandLine, HelpShowsEveryOptionWithItsTextInLinesThatFitATerminal) {
    for (const char* help : {"--help", "-help"}) {
        const cli::StartUp startUp = Read({help, "--echtzeit"});
        EXPECT_TRUE(startUp.Ends);
        EXPECT_EQ(startUp.ExitStatus, 0);
        const std::string& text = startUp.Output;
        EXPECT_EQ(text.rfind("Aufruf: wirrlauf [Optionen]\n", 0), 0u) << text;
        // The wrapped texts read as the table has them once the breaks are undone.
        const std::string unwrapped = Unwrapped(text);
        for (const cli::Option& option : cli::WirrlaufOptions) {
            EXPECT_NE(unwrapped.find("  --" + std::string(option.Name) + " "), std::string::npos)
                << option.Name;
            EXPECT_NE(unwrapped.find(std::string(option.German) + "\n"), std::string::npos)
                << option.Name;
        }
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            const std::string lineText = text.substr(start, end - start);
            std::size_t columns = 0;
            for (unsigned char c : lineText)
                columns += (c & 0xC0) != 0x80;
            EXPECT_LE(columns, 79u) << lineText;
        }
    }
}

// The speeds and the enlargement chosen at start, and the help that names the
// package's other two programs, so that whoever starts from the window learns of them.
TEST(CommandLine, SpeedsEnlargementAndTheCompanionsInTheHelp) {
    struct SpeedCase {
        std::vector<std::string> arguments;
        bool realTime, slowMotion;
    };
    const SpeedCase cases[] = {
        {{}, false, false},
        {{"--zeitlupe"}, false, true},
        {{"-zeitlupe"}, false, true},
        {{"--echtzeit", "--zeitlupe"}, true, true},
    };
    for (const SpeedCase& c : cases) {
        const cli::StartUp startUp = Read(c.arguments);
        EXPECT_FALSE(startUp.Ends);
        EXPECT_EQ(startUp.RealTime, c.realTime);
        EXPECT_EQ(startUp.SlowMotion, c.slowMotion);
    }
    // The enlargement reaches the start-up as the number written, either way.
    const std::pair<std::vector<std::string>, double> enlargements[] = {
        {{}, 1},
        {{"--vergroessern", "1,5"}, 1.5},
        {{"-vergroessern=4"}, 4},
        {{"--vergroessern", "2", "--vergroessern", "2.5"}, 2.5}};
    for (const auto& [arguments, enlargement] : enlargements)
        EXPECT_EQ(Read(arguments).Enlargement, enlargement) << arguments.size();
    const cli::StartUp refused = Read({"--vergroessern", "5"});
    EXPECT_TRUE(refused.Ends);
    EXPECT_EQ(refused.ExitStatus, 2);
    EXPECT_NE(refused.Output.find("„5“ ist keine Zahl von 1 bis 4."), std::string::npos)
        << refused.Output;
    std::string help = Read({"--help"}).Output; // the notes read as one line each
    std::replace(help.begin(), help.end(), '\n', ' ');
    for (const char* companion : {" wirrlauf-trennung misst, wann ", " wirrlauf-karte rechnet "})
        EXPECT_NE(help.find(companion), std::string::npos) << companion;
}

} // namespace
