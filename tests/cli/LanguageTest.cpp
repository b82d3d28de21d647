// Which language the programs speak, and that every text has both.
#include "cli/Language.h"
#include "cli/Help.h"
#include "cli/KarteOptions.h"
#include "cli/Texts.h"
#include "cli/TrennungOptions.h"
#include "cli/WirrlaufOptions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using cli::Language;

TEST(Language, TheFirstVariableSetAndNotEmptyDecides) {
    struct Case {
        std::map<std::string, std::string> variables;
        Language expected;
    };
    const Case cases[] = {
        {{}, Language::German},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::German},
        {{{"LANG", "C"}}, Language::German},
        {{{"LANG", "POSIX"}}, Language::German},
        {{{"LANG", "C.UTF-8"}}, Language::German},
        {{{"LANG", "fr_FR.UTF-8"}}, Language::German},
        {{{"LANG", "en"}}, Language::English},
        // The order: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
        {{{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, Language::English},
        {{{"LC_MESSAGES", "de_AT.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, Language::German},
        {{{"LC_ALL", "de_CH.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, Language::German},
        {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Language::German},
        {{{"LANGUAGE", "en_GB:de"}, {"LC_ALL", "de_DE.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}}, Language::German},
        // Set but empty counts as not set, a list without a first entry too.
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANGUAGE", ":de"}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LC_ALL", "english"}}, Language::English},
        {{{"LC_ALL", "EN_US"}}, Language::German},
    };
    for (const Case& c : cases) {
        std::string described;
        for (const auto& [name, value] : c.variables)
            described += name + "=" + value + " ";
        SCOPED_TRACE(described);
        const auto variable = [&](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(cli::LanguageOfEnvironment(variable), c.expected);
    }
}

TEST(Language, TheCommandLineOverridesWithItsLastWord) {
    struct Case {
        std::vector<std::string_view> args;
        std::optional<Language> expected;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--sprache", "en"}, Language::English},
        {{"--sprache=en"}, Language::English},
        {{"-sprache", "en"}, Language::English},
        {{"--sprache", "de"}, Language::German},
        {{"--sprache", "en", "--winkel1", "3", "--sprache=de"}, Language::German},
        // A wrong value is the parser's to report; the environment decides meanwhile.
        {{"--sprache", "fr"}, std::nullopt},
        {{"--sprache"}, std::nullopt},
        // A file called "en" is no language, nor is anything after "--".
        {{"--csv", "--sprache", "en"}, Language::English},
        {{"--", "--sprache", "en"}, std::nullopt},
        {{"sprache", "en"}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string described;
        for (const std::string_view arg : c.args)
            described += std::string(arg) + " ";
        SCOPED_TRACE(described);
        EXPECT_EQ(cli::LanguageOfLine(c.args), c.expected);
    }
}

// A text without its English, or whose English takes other values than its
// German, would say something else or drop a value.
void ExpectBoth(std::string_view name, const cli::Text& text) {
    EXPECT_FALSE(text.German.empty()) << name;
    EXPECT_FALSE(text.English.empty()) << name << " has no English";
    EXPECT_EQ(cli::ValuesTaken(text.German), cli::ValuesTaken(text.English)) << name;
}

TEST(Language, EveryTextHasItsEnglishWithTheSameValues) {
    for (const cli::texts::Named& text : cli::texts::All)
        ExpectBoth(text.Name, text.Said);
    for (const cli::Program* program : {&cli::Wirrlauf, &cli::Trennung, &cli::Karte}) {
        ExpectBoth(program->Name, {program->SummaryGerman, program->SummaryEnglish});
        for (const cli::Option& option : program->Options)
            ExpectBoth(option.Name, {option.German, option.English});
        for (const cli::Text& note : program->Notes)
            ExpectBoth(note.German.substr(0, 30), note);
    }
}

TEST(Language, ValuesGoWhereEachLanguagePutsThem) {
    const cli::Text text{"{} vor {}", "{1} after {0}"};
    EXPECT_EQ(cli::SayIn(Language::German, text, {"a", "b"}), "a vor b");
    EXPECT_EQ(cli::SayIn(Language::English, text, {"a", "b"}), "b after a");
    EXPECT_EQ(cli::ValuesTaken("{} {} {}"), 3u);
    EXPECT_EQ(cli::ValuesTaken("{2} {0}"), 3u);
    EXPECT_EQ(cli::ValuesTaken("{x} {"), 0u);
}

TEST(Language, EnglishNumbersHaveADecimalPointAndListsKeepTheirCommas) {
    EXPECT_EQ(cli::NumberIn(Language::English, "0,3409 ± 0,0096"), "0.3409 ± 0.0096");
    EXPECT_EQ(cli::NumberIn(Language::English, "45°, 1,5 s, 1, 10, 100"), "45°, 1.5 s, 1, 10, 100");
    EXPECT_EQ(cli::NumberIn(Language::German, "0,3409"), "0,3409");
}

TEST(Language, TheEnglishHelpFitsEightyColumnsToo) {
    cli::UseLanguage(Language::English);
    for (const cli::Program* program : {&cli::Wirrlauf, &cli::Trennung, &cli::Karte}) {
        SCOPED_TRACE(program->Name);
        const std::string text = cli::Help(*program);
        EXPECT_TRUE(text.starts_with("Usage: ")) << text.substr(0, 40);
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            EXPECT_LE(cli::Columns(text.substr(start, end - start)), cli::HelpWidth);
    }
    cli::UseLanguage(Language::German);
}

} // namespace
