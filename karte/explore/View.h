#pragma once
// The explorer's views: which part of the plane of start angles a map shows,
// and how a view becomes the next one when the user zooms. A view's ranges
// are decimal numbers of at most 6 decimals within −180…180, so that the
// view written as options (--winkel1 VON:BIS) reads back as exactly its
// cells. No Qt.
#include "karte/Arguments.h"

namespace karte::explore {

// The narrowest cell a view may have, in degrees: ten times the last decimal
// of a cell's angle text, so that neighbouring cells never share a text.
inline constexpr double NarrowestCell = 1e-5;

// The nearest number of at most 6 decimals (as a double, the one nearest to it).
double SixDecimals(double degrees);

// The whole plane with the view's other options.
CellSettings WholePlane(const CellSettings& view);

// A span made a view's: at least `cells` narrowest cells wide, at most the
// whole circle, moved inside −180…180 where it reaches beyond, its ends
// rounded to 6 decimals.
AngleSpan FittedSpan(AngleSpan span, int cells);

// The view of the cells from column `left` to `right` and from row `top` to
// `bottom` (both ends included, in any order, clipped to the view), widened
// about its centre to the shape of the view's cells, so that the number of
// cells across and down stays.
CellSettings ZoomToCells(const CellSettings& view, int left, int top, int right, int bottom);

// The view `factor` times closer (below 1: farther), the point at these start
// angles staying where it is in the picture (a point outside: at the nearest
// edge; no point: at the centre).
CellSettings ZoomAt(const CellSettings& view, double angle1, double angle2, double factor);

// The start angles of a point of the picture, in cells from the top left
// corner (fractions allowed).
struct Angles {
    double Angle1;
    double Angle2;
};
Angles AnglesAt(const CellSettings& view, double column, double row);

// Whether two views give the same cells.
bool SameCells(const CellSettings& a, const CellSettings& b);

} // namespace karte::explore
