#include "karte/explore/View.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace karte::explore {
namespace {

// The plane of start angles: every start once (the angle field takes a turn
// more each way, which shows the same starts again).
constexpr double Lowest = -180;
constexpr double Highest = 180;

double Centre(AngleSpan span) {
    return (span.From + span.To) / 2;
}

AngleSpan Around(double centre, double width) {
    return {centre - width / 2, centre + width / 2};
}

} // namespace

double SixDecimals(double degrees) {
    // The integer of millionths is exact; one division rounds it once.
    return std::nearbyint(degrees * 1e6) / 1e6;
}

CellSettings WholePlane(const CellSettings& view) {
    CellSettings whole = view;
    whole.Angle1 = {Lowest, Highest};
    whole.Angle2 = {Lowest, Highest};
    return whole;
}

AngleSpan FittedSpan(AngleSpan span, int cells) {
    if (!std::isfinite(span.From) || !std::isfinite(span.To))
        return {Lowest, Highest};
    if (span.To < span.From)
        std::swap(span.From, span.To);
    const double narrowest = NarrowestCell * std::max(1, cells);
    const double width = std::clamp(span.To - span.From, narrowest, Highest - Lowest);
    span = Around(Centre(span), width);
    if (span.From < Lowest)
        span = {Lowest, Lowest + width};
    if (span.To > Highest)
        span = {Highest - width, Highest};
    span = {SixDecimals(span.From), SixDecimals(span.To)};
    // Rounding moves each end by half a millionth at most: the span stays
    // wider than its narrowest cells' millionths, and inside the plane.
    return {std::max(Lowest, span.From), std::min(Highest, span.To)};
}

CellSettings ZoomToCells(const CellSettings& view, int left, int top, int right, int bottom) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    left = std::clamp(left, 0, view.Width - 1);
    right = std::clamp(right, 0, view.Width - 1);
    top = std::clamp(top, 0, view.Height - 1);
    bottom = std::clamp(bottom, 0, view.Height - 1);
    const double cell1 = (view.Angle1.To - view.Angle1.From) / view.Width;
    const double cell2 = (view.Angle2.To - view.Angle2.From) / view.Height;
    AngleSpan span1{view.Angle1.From + left * cell1, view.Angle1.From + (right + 1) * cell1};
    AngleSpan span2{view.Angle2.To - (bottom + 1) * cell2, view.Angle2.To - top * cell2};
    // The same shape of cell as before: the narrower side is widened.
    const double across = (right - left + 1.0) / view.Width;
    const double down = (bottom - top + 1.0) / view.Height;
    const double scale = std::max(across, down);
    span1 = Around(Centre(span1), scale * (view.Angle1.To - view.Angle1.From));
    span2 = Around(Centre(span2), scale * (view.Angle2.To - view.Angle2.From));
    CellSettings zoomed = view;
    zoomed.Angle1 = FittedSpan(span1, view.Width);
    zoomed.Angle2 = FittedSpan(span2, view.Height);
    return zoomed;
}

CellSettings ZoomAt(const CellSettings& view, double angle1, double angle2, double factor) {
    if (!(factor > 0) || !std::isfinite(factor))
        return view;
    const auto zoom = [factor](AngleSpan span, double at) {
        at = std::isfinite(at) ? std::clamp(at, span.From, span.To) : Centre(span);
        const double from = at - (at - span.From) / factor;
        return AngleSpan{from, from + (span.To - span.From) / factor};
    };
    CellSettings zoomed = view;
    zoomed.Angle1 = FittedSpan(zoom(view.Angle1, angle1), view.Width);
    zoomed.Angle2 = FittedSpan(zoom(view.Angle2, angle2), view.Height);
    return zoomed;
}

Angles AnglesAt(const CellSettings& view, double column, double row) {
    return {view.Angle1.From + column * (view.Angle1.To - view.Angle1.From) / view.Width,
            view.Angle2.To - row * (view.Angle2.To - view.Angle2.From) / view.Height};
}

bool SameCells(const CellSettings& a, const CellSettings& b) {
    for (const std::string_view name : CellOptions) {
        if (DeterminesCells(a, name) != DeterminesCells(b, name) ||
            (DeterminesCells(a, name) && CellOptionText(a, name) != CellOptionText(b, name)))
            return false;
    }
    return true;
}

} // namespace karte::explore
