#include "cli/Quoting.h"

#include "cli/Texts.h"

namespace cli {
namespace {

bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

std::string Escape(char c) {
    switch (c) {
    case '\n':
        return "\\n";
    case '\t':
        return "\\t";
    case '\r':
        return "\\r";
    case '\033':
        return "\\e";
    case '\\':
        return "\\\\";
    default:
        break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
        constexpr char Hex[] = "0123456789abcdef";
        return std::string("\\x") + Hex[byte >> 4] + Hex[byte & 0xF];
    }
    return std::string(1, c);
}

} // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text)
        out += Escape(c);
    return out;
}

std::string Quoted(std::string_view text) {
    std::size_t characters = 0, cut = 0;
    for (; cut < text.size(); ++cut) {
        if (StartsCharacter(text[cut]) && characters++ == QuotedCharacters)
            break;
    }
    return std::string(Say(texts::OpeningQuote)) + Escaped(text.substr(0, cut)) +
           (cut < text.size() ? "…" : "") + std::string(Say(texts::ClosingQuote));
}

} // namespace cli
