#pragma once
// The numbers in the window's text fields: read with a decimal comma or point,
// shown with a decimal comma. Both routines ignore the process locale.
#include <string>
#include <string_view>

namespace run {

// The number a field's text denotes, as the nearest double, clamped to
// [min, max] (min applied first). Text that is not a number reads as 0 before
// the clamping. Accepted: leading blanks, an optional sign, digits with an
// optional point or comma, an optional exponent (E or e, optional sign, at
// least one digit), nothing after. A number beyond the range of a double is
// clamped by its sign; one too small for a double reads as 0.
double FieldTextToValue(std::string_view text, double min, double max);

// Whether the text is a number by the syntax above; FieldTextToValue reads
// every other text as 0.
bool FieldTextIsNumber(std::string_view text);

// The value in fixed-point form with the given decimals, rounded half away
// from zero on its exact binary value, padded on the left with blanks to
// width; then trailing fraction zeros and a bare point removed, "-0" shown as
// "0", and a decimal comma.
std::string FormatNumber(double value, unsigned char width, unsigned char decimals);

// A number written with a decimal point, as the fields write it: with a
// decimal comma.
std::string WithDecimalComma(std::string text);

} // namespace run
