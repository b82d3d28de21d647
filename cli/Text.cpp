#include "cli/Text.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace cli {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Calls `literal` for each piece between placeholders and `value` with the
// number of each placeholder.
template <typename Literal, typename Value>
void Walk(std::string_view pattern, Literal literal, Value value) {
    std::size_t next = 0;
    std::size_t at = 0;
    for (;;) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string_view::npos)
            break;
        std::size_t close = open + 1;
        while (close < pattern.size() && IsDigit(pattern[close]))
            ++close;
        if (close == pattern.size() || pattern[close] != '}') {
            literal(pattern.substr(at, close - at));
            at = close;
            continue;
        }
        literal(pattern.substr(at, open - at));
        std::size_t number = next++;
        if (close > open + 1)
            number = std::stoul(std::string(pattern.substr(open + 1, close - open - 1)));
        value(number);
        at = close + 1;
    }
    literal(pattern.substr(at));
}

} // namespace

std::string_view Say(const Text& text) {
    return ProgramLanguage() == Language::English ? text.English : text.German;
}

std::string SayIn(Language language, const Text& text,
                  std::initializer_list<std::string_view> values) {
    const std::string_view pattern = language == Language::English ? text.English : text.German;
    std::string out;
    Walk(
        pattern, [&](std::string_view piece) { out += piece; },
        [&](std::size_t number) {
            if (number < values.size())
                out += values.begin()[number];
        });
    return out;
}

std::string Say(const Text& text, std::initializer_list<std::string_view> values) {
    return SayIn(ProgramLanguage(), text, values);
}

std::size_t ValuesTaken(std::string_view pattern) {
    std::size_t taken = 0;
    Walk(
        pattern, [](std::string_view) {},
        [&](std::size_t number) { taken = std::max(taken, number + 1); });
    return taken;
}

std::string NumberIn(Language language, std::string text) {
    if (language != Language::English)
        return text;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ',' && IsDigit(text[i - 1]) && IsDigit(text[i + 1]))
            text[i] = '.';
    }
    return text;
}

std::string SayNumber(std::string text) {
    return NumberIn(ProgramLanguage(), std::move(text));
}

} // namespace cli
