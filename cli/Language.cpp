#include "cli/Language.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

namespace cli {
namespace {

// Read by the workers of a map too, while their texts are made.
std::atomic<Language> programLanguage{Language::German};

} // namespace

Language LanguageOfEnvironment(const Variables& variable) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (!value || !*value)
            continue;
        std::string_view chosen = value;
        // LANGUAGE is a list of preferences, "en_GB:de".
        if (name == std::string_view("LANGUAGE"))
            chosen = chosen.substr(0, chosen.find(':'));
        if (chosen.empty())
            continue;
        return chosen.starts_with("en") ? Language::English : Language::German;
    }
    return Language::German;
}

std::optional<Language> LanguageOfLine(std::span<const std::string_view> args) {
    std::optional<Language> chosen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--")
            break;
        if (arg.starts_with("--"))
            arg.remove_prefix(2);
        else if (arg.starts_with("-"))
            arg.remove_prefix(1);
        else
            continue;
        std::string_view value;
        if (arg.starts_with("sprache="))
            value = arg.substr(8);
        else if (arg == "sprache" && i + 1 < args.size())
            value = args[++i];
        else
            continue;
        if (value == "de")
            chosen = Language::German;
        else if (value == "en")
            chosen = Language::English;
    }
    return chosen;
}

Language ProgramLanguage() {
    return programLanguage.load(std::memory_order_relaxed);
}

void UseLanguage(Language language) {
    programLanguage.store(language, std::memory_order_relaxed);
}

Language ChooseLanguage(int argc, const char* const* argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const Language language = LanguageOfLine(args).value_or(
        LanguageOfEnvironment([](const char* name) -> const char* { return std::getenv(name); }));
    UseLanguage(language);
    return language;
}

} // namespace cli
