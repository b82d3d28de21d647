#include "run/NumericFields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace run {
namespace {

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Upper case for a to z only, and a decimal comma made a point; everything
// else, bytes above 127 included, stays as it is.
std::string Normalized(std::string_view text) {
    std::string copy(text);
    for (char& ch : copy) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
        else if (ch == ',')
            ch = '.';
    }
    return copy;
}

// Where the pieces of a matched number lie in the normalised text.
struct NumberParts {
    bool Negative = false;
    std::size_t NumberBegin = 0; // the minus sign, or the first digit or point
    std::string_view IntDigits;
    std::string_view FracDigits;
    std::int64_t Exponent = 0; // saturated far beyond the range of a double
};

// The whole text, blanks (spaces only) first, nothing after the number.
bool MatchNumber(std::string_view text, NumberParts& parts) {
    std::size_t i = 0;
    const auto digitsFrom = [&](std::size_t begin) {
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        return text.substr(begin, i - begin);
    };
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        parts.Negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return false; // empty, blanks only, or a lone sign
    parts.NumberBegin = parts.Negative ? i - 1 : i;
    parts.IntDigits = digitsFrom(i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        parts.FracDigits = digitsFrom(i);
    }
    if (i < text.size() && text[i] == 'E') {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::string_view exponentDigits = digitsFrom(i);
        if (exponentDigits.empty())
            return false;
        constexpr std::int64_t saturation = 1'000'000'000'000;
        for (const char ch : exponentDigits)
            parts.Exponent = std::min(parts.Exponent * 10 + (ch - '0'), saturation);
        if (negativeExponent)
            parts.Exponent = -parts.Exponent;
    }
    return i == text.size();
}

// A number that does not fit a double either overflows (hundreds of orders of
// magnitude above 1) or underflows to zero (hundreds below): its decimal order
// tells which.
double BeyondRange(const NumberParts& parts) {
    std::int64_t order = parts.Exponent;
    const std::size_t firstInt = parts.IntDigits.find_first_not_of('0');
    if (firstInt != std::string_view::npos)
        order += static_cast<std::int64_t>(parts.IntDigits.size() - firstInt);
    else if (const std::size_t firstFrac = parts.FracDigits.find_first_not_of('0');
             firstFrac != std::string_view::npos)
        order -= static_cast<std::int64_t>(firstFrac);
    else
        return 0.0;
    if (order <= 0)
        return 0.0;
    const double infinity = std::numeric_limits<double>::infinity();
    return parts.Negative ? -infinity : infinity;
}

// The double nearest to the number the text denotes; 0 when it is none.
double ReadNumber(const std::string& text) {
    NumberParts parts;
    if (!MatchNumber(text, parts))
        return 0.0;
    if (parts.IntDigits.empty() && parts.FracDigits.empty())
        return 0.0; // ".", "-.", "E5": a number without digits denotes 0
    double value = 0.0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + parts.NumberBegin, last, value);
    if (error == std::errc::result_out_of_range)
        return BeyondRange(parts);
    if (error != std::errc{} || end != last)
        return 0.0;
    return value == 0.0 ? 0.0 : value; // a zero reads as +0, whatever its sign
}

// Fraction digits of the exact decimal expansion of a finite magnitude: the
// place of its lowest significand bit, 2^-1074 for the smallest subnormals.
int ExactFractionDigits(double magnitude) {
    if (magnitude == 0.0)
        return 0;
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const int lowestBit = std::max(exponent - std::numeric_limits<double>::digits, -1074);
    return lowestBit < 0 ? -lowestBit : 0;
}

// Rounds the exact digits up by one unit in their last place; the carry may
// need one more digit in front, which the caller has room for.
char* IncrementDigits(char* begin, char* end) {
    for (char* p = end; p != begin;) {
        --p;
        if (*p == '.')
            continue;
        if (*p != '9') {
            ++*p;
            return begin;
        }
        *p = '0';
    }
    *--begin = '1';
    return begin;
}

constexpr std::size_t MaxWidth = std::numeric_limits<unsigned char>::max();
// Sign, carry, 309 integer digits, point, 1074 fraction digits, and spare.
constexpr std::size_t DigitsCapacity = 1 + 1 + 309 + 1 + 1074 + 16;

} // namespace

std::string WithDecimalComma(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

double FieldTextToValue(std::string_view text, double min, double max) {
    double value = ReadNumber(Normalized(text));
    if (value < min)
        value = min;
    if (value > max)
        value = max;
    return value;
}

bool FieldTextIsNumber(std::string_view text) {
    NumberParts parts;
    return MatchNumber(Normalized(text), parts);
}

// Works in one stack buffer, so that a short result (the time display) costs
// no allocation beyond its own string.
std::string FormatNumber(double value, unsigned char width, unsigned char decimals) {
    std::array<char, MaxWidth + DigitsCapacity> buffer;
    char* const digits = buffer.data() + MaxWidth + 2; // padding, sign and carry go in front
    char* const bufferEnd = buffer.data() + buffer.size();
    char* begin = digits;
    char* end = digits;

    if (!std::isfinite(value)) {
        end = std::to_chars(digits, bufferEnd, value).ptr;
    } else {
        // Exact digits first (the expansion of a double ends), then rounded
        // here half away from zero: printf would round a tie to even.
        const double magnitude = std::fabs(value);
        const int exact = ExactFractionDigits(magnitude);
        const int precision = std::max<int>(decimals, exact);
        end = std::to_chars(digits, bufferEnd, magnitude, std::chars_format::fixed, precision).ptr;
        if (precision > decimals) {
            char* const point = std::find(digits, end, '.');
            const bool roundUp = point[decimals + 1] >= '5';
            end = decimals > 0 ? point + 1 + decimals : point;
            if (roundUp)
                begin = IncrementDigits(begin, end);
        }
        if (std::signbit(value))
            *--begin = '-';
    }
    while (end - begin < width)
        *--begin = ' ';

    if (decimals > 0) {
        while (end - begin >= 2 && end[-1] == '0')
            --end;
        if (end - begin >= 2 && end[-1] == '.')
            --end;
    }
    if (end - begin == 2 && begin[0] == '-' && begin[1] == '0')
        ++begin;
    std::replace(begin, end, '.', ',');
    return std::string(begin, end);
}

} // namespace run
