#include "karte/Mirror.h"

#include "run/NumericFields.h"

#include <cmath>
#include <string>

namespace karte {
namespace {

// The angles the field reads from the two texts are exact negations.
bool Negated(const std::string& a, const std::string& b) {
    const double x = run::FieldTextToValue(a, run::AngleRange.Min, run::AngleRange.Max);
    const double y = run::FieldTextToValue(b, run::AngleRange.Min, run::AngleRange.Max);
    return x == -y;
}

bool SpanMirrored(AngleSpan span, int count, CountFrom countFrom) {
    for (int index = 0; index < count; ++index) {
        if (!Negated(CellAngleText(span, count, index, countFrom),
                     CellAngleText(span, count, count - 1 - index, countFrom)))
            return false;
    }
    return true;
}

bool PositiveZero(double value) {
    return value == 0 && !std::signbit(value);
}

} // namespace

bool IsMirrored(const CellSettings& settings, const Grid& grid) {
    if (settings.Measurement != Measure::Flip)
        return false;
    if (settings.Pendulum == 2 && settings.Mode == run::Mode::Variante1)
        return false;
    if (!PositiveZero(settings.Omega1) || !PositiveZero(settings.Omega2))
        return false;
    return SpanMirrored(settings.Angle1, grid.Width(), CountFrom::Start) &&
           SpanMirrored(settings.Angle2, grid.Height(), CountFrom::End);
}

} // namespace karte
