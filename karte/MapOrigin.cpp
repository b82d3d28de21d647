#include "karte/MapOrigin.h"

#include "cli/KarteOptions.h"
#include "cli/ProgramVersion.h"
#include "cli/Quoting.h"
#include "cli/Texts.h"

#include <algorithm>
#include <cctype>

namespace karte {
namespace {

constexpr std::string_view Lead = "# ";

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const auto start = text.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        const auto end = std::min(text.find(' '), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

} // namespace

namespace {

// A word as a POSIX shell reads it back: plain where it has nothing the
// shell would take apart, else in single quotes.
std::string ShellWord(std::string_view word) {
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("_./-+:,=").find(c) != std::string_view::npos;
    });
    if (plain)
        return std::string(word);
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string CellOptionWords(const Settings& settings) {
    std::string words;
    for (const std::string_view name : CellOptions) {
        if (DeterminesCells(settings, name))
            words += " --" + std::string(name) + " " + CellOptionText(settings, name);
    }
    return words;
}

} // namespace

std::string CommentLine(const Settings& settings) {
    return std::string(Lead) + std::string(cli::Karte.Name) + " " +
           std::string(cli::ProgramVersion) + CellOptionWords(settings);
}

std::string CommandLine(const Settings& settings, const std::string& dataPath) {
    return std::string(cli::Karte.Name) + CellOptionWords(settings) + " --daten " +
           ShellWord(dataPath);
}

std::variant<std::optional<Settings>, std::string> SettingsOfCommentLine(std::string_view line) {
    const std::string program = std::string(Lead) + std::string(cli::Karte.Name) + " ";
    if (!line.starts_with(program))
        return std::optional<Settings>();
    const std::vector<std::string_view> words = Words(line.substr(program.size()));
    // The version that wrote the line comes first; any version reads.
    const std::vector<std::string_view> options(words.begin() + (words.empty() ? 0 : 1),
                                                words.end());
    const Parsed parsed = ParseCellOptions(options);
    if (words.empty() || parsed.Todo == Action::Fail)
        return cli::Say(cli::texts::CommentNamesNoOptions, {cli::Quoted(line.substr(Lead.size()))});
    return std::optional<Settings>(parsed.Values);
}

std::optional<std::string> AdoptCellOptions(Settings& settings,
                                            const std::vector<std::string_view>& given,
                                            const CellSettings& file, const std::string& path) {
    for (const std::string_view name : CellOptions) {
        const std::string mine = CellOptionText(settings, name);
        const std::string theirs = CellOptionText(file, name);
        if (std::find(given.begin(), given.end(), name) != given.end() && mine != theirs)
            return cli::Say(cli::texts::OptionDoesNotFitMap,
                            {name, mine, cli::Quoted(path), name, theirs});
    }
    static_cast<CellSettings&>(settings) = file;
    return std::nullopt;
}

} // namespace karte
