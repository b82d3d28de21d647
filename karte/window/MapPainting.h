#pragma once
// A map as both map windows draw it: the cells scaled to square ones, the
// keyboard's cursor, the axes of both start angles and the colour bar.
#include "karte/Arguments.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QFont;
class QWidget;

namespace karte {

// Where a map of width × height cells lies in a widget of this size.
QRectF MapAreaIn(QSizeF room, int width, int height);

// The cell under a point of the widget, if any.
std::optional<std::size_t> CellAtPoint(QSizeF room, int width, int height, QPointF point);

// The cursor moved by an arrow key within a map of width × height cells;
// nothing for another key.
std::optional<std::size_t> MovedCursor(int key, std::size_t cursor, int width, int height);

// The keys both map views answer alike: Escape closes the view's window
// (with no map too), an arrow moves the cursor and points at its cell, Enter
// chooses it. Whether the key was one of them.
bool TakeMapKey(QWidget& view, int key, bool hasMap, std::size_t& cursor, int width, int height,
                const std::function<void(std::size_t)>& onPoint,
                const std::function<void(std::size_t)>& onChoose);

// A number with a decimal comma and a true minus.
QString MapNumber(double value, int decimals);

// Paints the map `image` (one pixel a cell) of these options with the
// times of its passes onto a widget of size `room` in its font.
void PaintMap(QPainter& painter, QSizeF room, const QFont& font, const Settings& options,
              const std::vector<double>& times, const QImage& image, std::size_t cursor);

} // namespace karte
