// libFuzzer target: number to display text. Input: a double, a width byte and
// a decimals byte. Any value and any decimals must format without a fault.
// For finite values below 1e15 with 0 to 6 decimals the text read back must be
// the value rounded half away from zero at that place, computed exactly here
// in integers: v·10^d = m·10^d·2^e with the significand m and exponent e of v.
#include "run/NumericFields.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Wide = unsigned __int128;

// round(|v|·10^decimals), halves away from zero, exactly.
Wide RoundedScaled(double magnitude, int decimals) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    Wide scaled = static_cast<Wide>(std::ldexp(fraction, 53)); // exact: 53 bits
    for (int i = 0; i < decimals; ++i)
        scaled *= 10;
    const int shift = 53 - exponent; // |v| < 2^50, so shift > 0
    if (shift >= 100)
        return 0; // scaled < 2^73 lies far below half of 2^shift
    return (scaled + (Wide{1} << (shift - 1))) >> shift;
}

void Check(bool ok) {
    if (!ok)
        std::abort();
}

// Reads the text back: blanks, an optional sign, digits, optionally a comma
// and at most `decimals` digits that do not end in 0.
void CheckText(const std::string& text, double value, int width, int decimals) {
    std::size_t i = text.find_first_not_of(' ');
    Check(i != std::string::npos);
    const std::size_t blanks = i;
    Check(blanks == 0 || text.size() <= static_cast<std::size_t>(width));
    const bool negative = text[i] == '-';
    i += negative;
    Wide read = 0;
    int intDigits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++intDigits)
        read = read * 10 + (text[i] - '0');
    Check(intDigits > 0 && (intDigits == 1 || text[i - intDigits] != '0'));
    int fracDigits = 0;
    if (i < text.size()) {
        Check(text[i] == ',' && decimals > 0);
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++fracDigits)
            read = read * 10 + (text[i] - '0');
        Check(fracDigits > 0 && fracDigits <= decimals && text.back() != '0');
    }
    Check(i == text.size());
    for (int k = fracDigits; k < decimals; ++k)
        read *= 10;

    Check(read == RoundedScaled(std::fabs(value), decimals));
    if (read != 0)
        Check(negative == std::signbit(value));
    else if (negative) // "-0" survives only behind padding blanks
        Check(blanks > 0 && std::signbit(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double) + 2)
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const unsigned char width = data[sizeof value];
    const unsigned char decimalsByte = data[sizeof value + 1];

    const std::string anyText = run::FormatNumber(value, width, decimalsByte);
    Check(!anyText.empty());

    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return 0;
    const int decimals = decimalsByte % 7;
    CheckText(run::FormatNumber(value, width, static_cast<unsigned char>(decimals)), value, width,
              decimals);
    return 0;
}
