#include "trennung/EchoedText.h"

namespace trennung {

std::string Echoed(std::string_view text) {
    std::size_t characters = 0, cut = 0;
    for (; cut < text.size(); ++cut) {
        if ((static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80 &&
            characters++ == EchoedCharacters)
            break;
    }
    return "„" + std::string(text.substr(0, cut)) + (cut < text.size() ? "…" : "") + "“";
}

} // namespace trennung
