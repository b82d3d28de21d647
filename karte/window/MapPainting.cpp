/*
 * Lays out and paints the map with its axes, colour bar and legend, and handles the keys of a view
 * with a cell cursor. MapAreaIn alone decides where the map lies; painting and CellAtPoint both
 * start from it, so a point hits the cell drawn there as long as both get the same room and grid.
 * Cells are numbered row by row from the top left, as row * width + column, in the cursor, the hit
 * test and the painting alike.
 */
#include "karte/window/MapPainting.h"

#include <QWidget>

#include "karte/window/MapWindow.h"

#include "karte/AxisTicks.h"
#include "karte/Colours.h"
#include "run/NumericFields.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace karte {
namespace {

// Room around the map for the axes and beside it for the colour bar.
constexpr double Left = 72, Top = 16, Bottom = 52, Right = 150;
// BarTitle and Legend are heights kept free above and below the bar. The bar with its gap, ticks
// and label spacing takes 24 + 20 + 5 + 3 = 52 of the 150 on the right, which leaves room for
// labels 80 wide.
constexpr double BarGap = 24, BarWidth = 20, BarTitle = 28, Legend = 64;
constexpr double TickLength = 5;
constexpr int BarSlices = 128;

QColor ColourOf(Rgb rgb) {
    return QColor(rgb.R, rgb.G, rgb.B);
}

} // namespace

QString MapNumber(double value, int decimals) {
    return QString::fromStdString(run::FormatNumber(value, 1, static_cast<unsigned char>(decimals)))
        .replace(QLatin1Char('-'), QChar(0x2212));
}

// Stops at the edges instead of wrapping: at width 10, cursor 19 is column 9 of row 1, so Right
// leaves it at 19 and Down gives 29 if there is a row 2. An arrow at the edge still returns a
// value, so the caller treats the key as used. The width must not be zero.
std::optional<std::size_t> MovedCursor(int key, std::size_t cursor, int width, int height) {
    int column = static_cast<int>(cursor % width);
    int row = static_cast<int>(cursor / width);
    switch (key) {
    case Qt::Key_Left:
        column = std::max(0, column - 1);
        break;
    case Qt::Key_Right:
        column = std::min(width - 1, column + 1);
        break;
    case Qt::Key_Up:
        row = std::max(0, row - 1);
        break;
    case Qt::Key_Down:
        row = std::min(height - 1, row + 1);
        break;
    default:
        return std::nullopt;
    }
    return static_cast<std::size_t>(row) * width + column;
}

bool TakeMapKey(QWidget& view, int key, bool hasMap, std::size_t& cursor, int width, int height,
                const std::function<void(std::size_t)>& onPoint,
                const std::function<void(std::size_t)>& onChoose) {
    // Escape is tested before hasMap, so the window can be closed while there is no picture yet.
    if (key == Qt::Key_Escape) {
        view.window()->close();
        return true;
    }
    if (!hasMap)
        return false;
    if (const auto moved = MovedCursor(key, cursor, width, height)) {
        // The cursor is stored before the callback runs, so a handler that reads it back sees the
        // new cell.
        cursor = *moved;
        view.update();
        if (onPoint)
            onPoint(cursor);
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (onChoose)
        onChoose(cursor);
    return true;
}

QRectF MapAreaIn(QSizeF room, int cellsAcross, int cellsDown) {
    const double width = std::max(0.0, room.width() - Left - Right);
    const double height = std::max(0.0, room.height() - Top - Bottom);
    // Square cells, as large as the room allows.
    const double cell = std::min(width / cellsAcross, height / cellsDown);
    // A room of 822 by 468 leaves 600 by 400. A grid of 300 by 100 then gets cells of side min(2,
    // 4) = 2 and a map of 600 by 200, centred at left 72 and top 116. A room smaller than the
    // margins gives an empty rectangle, which callers test for.
    const double mapWidth = cell * cellsAcross, mapHeight = cell * cellsDown;
    return {Left + (width - mapWidth) / 2, Top + (height - mapHeight) / 2, mapWidth, mapHeight};
}

std::optional<std::size_t> CellAtPoint(QSizeF room, int width, int height, QPointF point) {
    const QRectF area = MapAreaIn(room, width, height);
    if (area.isEmpty() || !area.contains(point))
        return std::nullopt;
    // QRectF::contains accepts the right and bottom edges. At width 100 the right edge computes to
    // column 100, and min brings it back to 99.
    const int column =
        std::min(width - 1, static_cast<int>((point.x() - area.left()) * width / area.width()));
    const int row =
        std::min(height - 1, static_cast<int>((point.y() - area.top()) * height / area.height()));
    return static_cast<std::size_t>(row) * width + column;
}

void PaintMap(QPainter& painter, QSizeF room, const QFont& font, const Settings& s,
              const std::vector<double>& times, const QImage& image, std::size_t cursor) {
    const QRectF area = MapAreaIn(room, s.Width, s.Height);
    if (area.isEmpty())
        return;
    painter.drawImage(area, image);
    painter.drawRect(area);

    // The cursor of the keyboard: a black frame with a white one inside, so
    // that it shows on every colour.
    const double cellSide = area.width() / s.Width;
    // One side length serves both directions because MapAreaIn makes the cells square.
    const QRectF cell(area.left() + cellSide * static_cast<double>(cursor % s.Width),
                      area.top() + cellSide * static_cast<double>(cursor / s.Width), cellSide,
                      cellSide);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(cell.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(Qt::black);

    const QFontMetricsF metrics(font);
    const double line = metrics.height();
    for (const double angle : AngleTicks(s.Angle1.From, s.Angle1.To)) {
        const double x =
            area.left() + area.width() * (angle - s.Angle1.From) / (s.Angle1.To - s.Angle1.From);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + TickLength));
        painter.drawText(QRectF(x - 40, area.bottom() + TickLength + 1, 80, line),
                         Qt::AlignHCenter | Qt::AlignTop, MapNumber(angle, 6));
    }
    for (const double angle : AngleTicks(s.Angle2.From, s.Angle2.To)) {
        // Angle 2 grows upwards while y grows downwards, so the distance is measured from To: in a
        // range of −180 to 180, the angle 90 lies a quarter of the height below the top.
        const double y =
            area.top() + area.height() * (s.Angle2.To - angle) / (s.Angle2.To - s.Angle2.From);
        painter.drawLine(QPointF(area.left() - TickLength, y), QPointF(area.left(), y));
        painter.drawText(QRectF(0, y - line / 2, area.left() - TickLength - 3, line),
                         Qt::AlignRight | Qt::AlignVCenter, MapNumber(angle, 6));
    }
    painter.drawText(QRectF(area.left(), area.bottom() + TickLength + line + 4, area.width(), line),
                     Qt::AlignHCenter, QCoreApplication::translate(MapTexts, "Winkel 1 (°)"));
    // After the turn by −90 degrees the text runs up along the map, so its rectangle is as wide as
    // the map is high. Without the restore, everything painted later would be turned as well.
    painter.save();
    painter.translate(line / 2 + 2, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, -line / 2, area.height(), line), Qt::AlignCenter,
                     QCoreApplication::translate(MapTexts, "Winkel 2 (°)"));
    painter.restore();

    // The colour bar: the logarithmic scale from the first pass to the
    // duration, bottom to top.
    const double first = times.front(), last = times.back();
    const double barX = area.right() + BarGap, barTop = Top + BarTitle;
    // The height follows the room, not the map, so a flat map keeps a tall bar: a room 700 high
    // gives 700 - 52 - 64 - 44 = 540.
    const double barHeight = std::max(0.0, room.height() - Bottom - Legend - barTop);
    const bool flips = s.Measurement == Measure::Flip;
    const QString barTitle = flips ? QCoreApplication::translate(MapTexts, "Überschlag nach … s")
                                   : QCoreApplication::translate(MapTexts, "Trennung nach … s");
    // A title too long for the space beside the map is moved left until it ends 4 before the
    // room's edge.
    painter.drawText(QPointF(std::min(barX, room.width() - metrics.horizontalAdvance(barTitle) - 4),
                             Top + metrics.ascent()),
                     barTitle);
    for (int slice = 0; slice < BarSlices; ++slice) {
        // Slice 0 lies at the bottom. The extra 0.5 reaches down over the slice painted just
        // before and closes the seams that fractional heights would leave. The colour is taken at
        // the middle of the slice.
        const QRectF piece(barX, barTop + barHeight * (BarSlices - 1 - slice) / BarSlices, BarWidth,
                           barHeight / BarSlices + 0.5);
        painter.fillRect(piece,
                         ColourOf(BarColour(s.Colours, (slice + 0.5) / BarSlices, first, last)));
    }
    painter.drawRect(QRectF(barX, barTop, BarWidth, barHeight));
    for (const double t : TimeTicks(first, last)) {
        // Position 0, the first pass, belongs at the bottom of the bar, hence the 1 minus.
        const double y = barTop + barHeight * (1 - ScalePosition(t, first, last));
        painter.drawLine(QPointF(barX + BarWidth, y), QPointF(barX + BarWidth + TickLength, y));
        painter.drawText(QRectF(barX + BarWidth + TickLength + 3, y - line / 2, 80, line),
                         Qt::AlignLeft | Qt::AlignVCenter, MapNumber(t, 3));
    }
    const double legendTop = barTop + barHeight + 12;
    // The swatch has the same colour for both measures; only the wording beside it depends on
    // `flips`.
    painter.fillRect(QRectF(barX, legendTop, BarWidth, BarWidth), ColourOf(NotPartedColour));
    painter.drawRect(QRectF(barX, legendTop, BarWidth, BarWidth));
    painter.drawText(QRectF(barX, legendTop + BarWidth + 2, room.width() - barX, 2 * line),
                     Qt::AlignLeft | Qt::AlignTop,
                     (flips ? QCoreApplication::translate(MapTexts, "kein Überschlag\nbis %1 s")
                            : QCoreApplication::translate(MapTexts, "trennt sich nicht\nin %1 s"))
                         .arg(MapNumber(s.Duration, 6)));
}

} // namespace karte
