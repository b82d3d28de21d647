// The rules every program's command line follows, on a small table of one
// option of each kind.
#include "cli/Parser.h"

#include "cli/Language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cli::Kind;

constexpr cli::Option Options[] = {
    {"zahl", "N", Kind::Number, "", "", -5, 5},
    {"faktor", "F", Kind::Bounded, "", "", 1, 4},
    {"bereich", "VON:BIS", Kind::Range, "", "", -360, 360},
    {"wahl", "1|10|100", Kind::Choice, "", ""},
    {"paar", "1|2", Kind::Choice, "", ""},
    {"ganz", "N", Kind::Whole, "", "", 1, 8},
    {"groesse", "BxH", Kind::Size, "", "", 1, 64},
    {"liste", "LISTE", Kind::NumberList, "", "", 1e-15, 1},
    {"datei", "DATEI", Kind::File, "", ""},
    {"zeigen", "DATEI", Kind::File, "", "", 0, 0, true},
    {"still", "", Kind::Flag, "", ""},
};
constexpr cli::Program Tool{"tool", "", "", Options, {}};
constexpr cli::Program Window{"fenster", "", "", Options, {}, true};

cli::ParsedLine Parse(const cli::Program& program, std::vector<std::string_view> args) {
    return cli::Parse(program, args);
}

TEST(Parser, ReadsEveryKindAndRefusesWhatItCannotTake) {
    struct Case {
        std::vector<std::string_view> Args;
        std::string Fault; // empty: understood
    };
    const Case cases[] = {
        {{"--zahl", "3"}, ""},
        {{"--zahl=-3,5"}, ""},
        {{"--zahl", "-3"}, ""}, // a single minus begins a number
        {{"--bereich", "-180:90"}, ""},
        {{"--bereich=-1e3:0,5"}, ""}, // clamped, then still below
        {{"--zahl", "drei"}, "--zahl: „drei“ ist keine Zahl."},
        {{"--zahl", "--still"}, "--zahl: „--still“ ist keine Zahl."},
        {{"--zahl"}, "Die Option „--zahl“ braucht einen Wert."},
        // A factor out of its range is refused, not clamped as a field's number is.
        {{"--faktor", "1"}, ""},
        {{"--faktor=1,5"}, ""},
        {{"--faktor", "4.0"}, ""},
        {{"--faktor", "0,99"}, "--faktor: „0,99“ ist keine Zahl von 1 bis 4."},
        {{"--faktor", "4,001"}, "--faktor: „4,001“ ist keine Zahl von 1 bis 4."},
        {{"--faktor", "-2"}, "--faktor: „-2“ ist keine Zahl von 1 bis 4."},
        {{"--faktor", "zwei"}, "--faktor: „zwei“ ist keine Zahl von 1 bis 4."},
        {{"--faktor", "nan"}, "--faktor: „nan“ ist keine Zahl von 1 bis 4."},
        {{"--faktor", "inf"}, "--faktor: „inf“ ist keine Zahl von 1 bis 4."},
        {{"--faktor"}, "Die Option „--faktor“ braucht einen Wert."},
        {{"--bereich", "10"}, "--bereich: „10“ ist kein Bereich VON:BIS."},
        {{"--bereich", "a:10"}, "--bereich: „a:10“ ist kein Bereich aus zwei Zahlen."},
        {{"--bereich", "10:10"}, "--bereich: VON muss kleiner als BIS sein, nicht „10:10“."},
        {{"--bereich", "400:500"}, "--bereich: VON muss kleiner als BIS sein, nicht „400:500“."},
        {{"--wahl", "10"}, ""},
        {{"--wahl", "5"}, "--wahl: „5“ ist nicht 1, 10 oder 100."},
        {{"--paar", "3"}, "--paar: „3“ ist weder 1 noch 2."},
        {{"--ganz", "8"}, ""},
        {{"--ganz", "9"}, "--ganz: „9“ ist keine ganze Zahl von 1 bis 8."},
        {{"--ganz", "2,5"}, "--ganz: „2,5“ ist keine ganze Zahl von 1 bis 8."},
        {{"--groesse", "4x64"}, ""},
        {{"--groesse", "4X3"}, ""},
        {{"--groesse", "0x4"}, "--groesse: „0x4“ ist nicht BxH mit je 1 bis 64."},
        {{"--groesse", "4"}, "--groesse: „4“ ist nicht BxH mit je 1 bis 64."},
        {{"--liste", "1e-3,0.5"}, ""},
        {{"--liste", "1e-3,,2"},
         "--liste: „1e-3,,2“ ist keine Liste von Zahlen (mit Dezimalpunkt, durch Kommas "
         "getrennt)."},
        // A file option never takes the next option as its file.
        {{"--datei", "a.csv"}, ""},
        {{"--datei", "-"}, ""},
        {{"--datei", "-a.csv"}, ""},
        {{"--datei", "--still"}, "Die Option „--datei“ braucht einen Dateinamen."},
        {{"--datei"}, "Die Option „--datei“ braucht einen Dateinamen."},
        {{"--datei="}, "Die Option „--datei“ braucht einen Dateinamen."},
        {{"--datei=--still"}, ""}, // given with "=", as meant
        {{"--zeigen"}, ""},
        {{"--zeigen", "--still"}, ""},
        {{"--still=ja"}, "Die Option „--still“ nimmt keinen Wert an."},
        {{"--laut"}, "Unbekannte Option „--laut“."},
        {{"--laut=3"}, "Unbekannte Option „--laut“."},
        {{"-still"}, "Unerwartetes Argument „-still“."},
        {{"karte.csv"}, "Unerwartetes Argument „karte.csv“."},
        {{"--"}, "Unerwartetes Argument „--“."},
        {{"--datei", "a\nb"}, ""},
        {{"--zahl", "\033[31m"}, "--zahl: „\\e[31m“ ist keine Zahl."},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto arg : c.Args)
            line += std::string(arg) + ' ';
        EXPECT_EQ(Parse(Tool, c.Args).Fault, c.Fault) << line;
    }
}

// Every refusal speaks the program's language, the factor's bounds included.
TEST(Parser, RefusesInEnglishToo) {
    cli::UseLanguage(cli::Language::English);
    EXPECT_EQ(Parse(Tool, {"--faktor", "5"}).Fault, "--faktor: “5” is not a number from 1 to 4.");
    EXPECT_EQ(Parse(Tool, {"--ganz", "9"}).Fault, "--ganz: “9” is not a whole number from 1 to 8.");
    cli::UseLanguage(cli::Language::German);
}

TEST(Parser, ValuesReadByTheirKindInTheOrderGiven) {
    const auto parsed =
        Parse(Tool, {"--zahl", "9", "--bereich", "-400:12,5", "--groesse", "3x4", "--liste",
                     "7,1E-20", "--zahl=-1,5", "--zeigen", "--faktor", "2,25"});
    ASSERT_EQ(parsed.Fault, "");
    const cli::CommandLine& line = parsed.Line;
    ASSERT_EQ(line.Items.size(), 7u);
    EXPECT_EQ(cli::NumberValue(*line.Last("faktor")), 2.25);
    EXPECT_EQ(cli::NumberValue(line.Items[0]), 5); // clamped
    EXPECT_EQ(cli::NumberValue(*line.Last("zahl")), -1.5);
    EXPECT_EQ(cli::RangeValue(*line.Last("bereich")), (std::pair<double, double>{-360, 12.5}));
    EXPECT_EQ(cli::SizeValue(*line.Last("groesse")), (std::pair<int, int>{3, 4}));
    EXPECT_EQ(cli::NumberListValue(*line.Last("liste")), (std::vector<double>{1, 1e-15}));
    EXPECT_EQ(line.Last("zeigen")->Value, "");
    EXPECT_FALSE(line.Has("datei"));
    EXPECT_EQ(Parse(Tool, {"--still", "--zahl", "1"}).Line.FirstOf({"zahl", "still"}), "still");
}

// The window program leaves Qt's own options to Qt and takes one dash too.
TEST(Parser, TheWindowPassesQtsOptionsOver) {
    const auto parsed = Parse(Window, {"-platform", "offscreen", "-style=fusion", "-reverse",
                                       "-still", "--zahl", "2", "-display", ":1"});
    ASSERT_EQ(parsed.Fault, "");
    ASSERT_EQ(parsed.Line.Items.size(), 2u);
    EXPECT_TRUE(parsed.Line.Has("still"));
    EXPECT_EQ(Parse(Window, {"--", "--still"}).Fault, "Unerwartetes Argument „--still“.");
    EXPECT_EQ(Parse(Window, {"-x"}).Fault, "Unbekannte Option „-x“.");
    EXPECT_EQ(Parse(Tool, {"-platform", "xcb"}).Fault, "Unerwartetes Argument „-platform“.");
}

} // namespace
