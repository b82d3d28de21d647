/*
 * Looks up window texts by their German wording, which Qt hands back unchanged when no translation
 * is installed, and fills in numbered placeholders.
 */
#include "toolkit/Translation.h"

#include <QCoreApplication>

namespace tk {

std::string Translated(const char* german) {
    return QCoreApplication::translate(WindowTexts, german).toStdString();
}

std::string Translated(const char* german, std::initializer_list<std::string> values) {
    // In one pass: a value that holds "%2" itself stays as it is.
    const std::string pattern = Translated(german);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // "%1" takes the first value. A placeholder without a value, such as "%3" with two values,
        // stays in the text.
        const auto number = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number < values.size()) {
            text += values.begin()[number];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace tk
