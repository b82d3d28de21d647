// libFuzzer target: field text to a clamped number. Input: two doubles (min
// and max, swapped into order) followed by the text; shorter inputs are all
// text in the angle range. The result must lie within [min, max] and equal a
// reference: the C library's strtod of the normalised text for texts made only
// of the characters of the number syntax, and 0 for any other text. A text
// that FieldTextIsNumber refuses must read as 0.
#include "run/NumericFields.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace {

// strtod in the "C" locale (the fuzzer never sets one); no match reads as 0.
double Reference(std::string_view text) {
    std::string normalised(text);
    for (char& ch : normalised) {
        if (ch == ',')
            ch = '.';
        else if (ch == 'e')
            ch = 'E';
    }
    char* end = nullptr;
    const double value = std::strtod(normalised.c_str(), &end);
    const bool whole = end == normalised.c_str() + normalised.size() && end != normalised.c_str();
    return whole ? value : 0.0;
}

bool OnlySyntaxCharacters(std::string_view text) {
    return text.find_first_not_of(" +-0123456789.,eE") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double min = -360;
    double max = 360;
    if (size >= 2 * sizeof(double)) {
        std::memcpy(&min, data, sizeof min);
        std::memcpy(&max, data + sizeof min, sizeof max);
        if (!std::isfinite(min) || !std::isfinite(max))
            return 0;
        if (min > max)
            std::swap(min, max);
        data += 2 * sizeof(double);
        size -= 2 * sizeof(double);
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = run::FieldTextToValue(text, min, max);
    if (std::isnan(value) || value < min || value > max)
        std::abort();
    double expected = OnlySyntaxCharacters(text) ? Reference(text) : 0.0;
    if (expected < min)
        expected = min;
    if (expected > max)
        expected = max;
    if (value != expected)
        std::abort();
    // What the field routines call a number: nothing outside the syntax's
    // characters, and every other text reads as 0.
    const bool number = run::FieldTextIsNumber(text);
    if (number && !OnlySyntaxCharacters(text))
        std::abort();
    if (!number && value != std::min(std::max(0.0, min), max))
        std::abort();
    return 0;
}
