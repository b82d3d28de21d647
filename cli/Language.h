#pragma once
// Which language the program speaks: German, the program's own, or English.
// The user's environment decides, the command line's --sprache overrides; no
// Qt, so that the companions choose as the window does.
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace cli {

enum class Language { German, English };

// A variable of the environment, null when it is not set.
using Variables = std::function<const char*(const char*)>;

// LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG: the first that is set
// and not empty. English when it begins with "en", German otherwise, C and
// POSIX included, and German when none is set.
Language LanguageOfEnvironment(const Variables& variable);

// The value of the last "--sprache de|en" (or "--sprache=", or with one dash)
// among the arguments after the program's name; nothing when none is given
// or its value is neither, which the parser then reports.
std::optional<Language> LanguageOfLine(std::span<const std::string_view> args);

// The language every text of the program is said in; German until chosen.
Language ProgramLanguage();
void UseLanguage(Language language);

// At the very start of a program: the environment's language, or the line's.
Language ChooseLanguage(int argc, const char* const* argv);

} // namespace cli
