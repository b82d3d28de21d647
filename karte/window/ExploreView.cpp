/*
 * Shows a finished picture of the map and turns mouse, wheel and key events into calls of the
 * owner's callbacks; the angles on show change only when the owner hands in a new picture. A left
 * press on the map opens a gesture, a long enough move makes it a drag, and the release decides
 * between choosing the pressed cell and asking for a zoom to the rectangle. Hit tests and painting
 * use the same map layout, so they agree at any widget size.
 */
#include "karte/window/ExploreView.h"

#include "karte/window/MapPainting.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace karte {
namespace {

// A press that moves less than this is a click, not a rectangle.
constexpr double DragStart = 5;
// The zoom of one notch of the wheel, and of + and −.
constexpr double NotchFactor = 2;
constexpr double WheelNotch = 120;

} // namespace

ExploreView::ExploreView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(360, 240);
}

void ExploreView::SetPicture(const Settings& view, const std::vector<double>& times,
                             QImage picture) {
    // The cursor is an index into one grid, so another width or height resets it. With an equal
    // grid it stays on its index, even if the angles differ.
    if (view.Width != view_.Width || view.Height != view_.Height)
        cursor_ = 0;
    view_ = view;
    times_ = times;
    picture_ = std::move(picture);
    update();
}

QRectF ExploreView::MapArea() const {
    return MapAreaIn(size(), view_.Width, view_.Height);
}

std::optional<std::size_t> ExploreView::CellAt(QPointF point) const {
    if (picture_.isNull())
        return std::nullopt;
    return CellAtPoint(size(), view_.Width, view_.Height, point);
}

std::optional<QPointF> ExploreView::InCells(QPointF point) const {
    const QRectF area = MapArea();
    if (area.isEmpty() || !area.contains(point))
        return std::nullopt;
    return QPointF((point.x() - area.left()) * view_.Width / area.width(),
                   (point.y() - area.top()) * view_.Height / area.height());
}

void ExploreView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    // PaintMap reads the first and the last time, so an empty list must not reach it.
    if (picture_.isNull() || times_.empty())
        return;
    PaintMap(painter, size(), font(), view_, times_, picture_, cursor_);
    if (dragging_ && dragFrom_) {
        const QRectF band = QRectF(*dragFrom_, dragTo_).normalized();
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(band);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(band);
    }
}

void ExploreView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !CellAt(event->position()))
        return;
    dragFrom_ = event->position();
    dragTo_ = event->position();
    dragging_ = false;
}

void ExploreView::mouseMoveEvent(QMouseEvent* event) {
    if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
        dragTo_ = event->position();
        const QPointF moved = dragTo_ - *dragFrom_;
        // The flag holds until the release: a drag that comes back to its start is still a
        // rectangle. A move by (3, 4) has length 5 and just counts.
        dragging_ = dragging_ || std::hypot(moved.x(), moved.y()) >= DragStart;
        update();
    }
    if (const auto cell = CellAt(event->position()); cell && OnPoint)
        OnPoint(*cell);
}

void ExploreView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragFrom_)
        return;
    // The gesture is closed before a callback runs, so a callback that sets a new picture finds no
    // drag under way.
    const QPointF from = *dragFrom_;
    dragFrom_.reset();
    if (!dragging_) {
        // The pressed cell counts, not the one under the release, which can be a neighbour after a
        // few pixels of movement.
        if (const auto cell = CellAt(from)) {
            cursor_ = *cell;
            update();
            if (OnChoose)
                OnChoose(*cell);
        }
        return;
    }
    dragging_ = false;
    update();
    // The rectangle's corners as cells, clipped to the map.
    const QRectF area = MapArea();
    const auto cellOf = [&](QPointF point) {
        // The release may lie outside the map, where InCells gives nothing to dereference.
        // QRectF::contains also accepts the right edge, which would yield Width itself; stopping
        // just short of it makes the last column Width - 1.
        const QPointF inside(std::clamp(point.x(), area.left(), area.right() - 1e-9),
                             std::clamp(point.y(), area.top(), area.bottom() - 1e-9));
        return *InCells(inside);
    };
    const QPointF a = cellOf(from), b = cellOf(event->position());
    if (OnZoomToCells)
        OnZoomToCells(static_cast<int>(a.x()), static_cast<int>(a.y()), static_cast<int>(b.x()),
                      static_cast<int>(b.y()));
}

void ExploreView::wheelEvent(QWheelEvent* event) {
    // Fine wheels send parts of a notch: 60 gives 0.5 and a factor of about 1.41, while -120 gives
    // 0.5 as the factor.
    const double notches = event->angleDelta().y() / WheelNotch;
    if (notches == 0 || !OnZoom)
        return;
    OnZoom(InCells(event->position()), std::pow(NotchFactor, notches));
}

void ExploreView::keyPressEvent(QKeyEvent* event) {
    if (TakeMapKey(*this, event->key(), !picture_.isNull(), cursor_, view_.Width, view_.Height,
                   OnPoint, OnChoose))
        return;
    if (picture_.isNull()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (OnZoom)
            OnZoom(std::nullopt, NotchFactor);
        return;
    case Qt::Key_Minus:
        if (OnZoom)
            OnZoom(std::nullopt, 1 / NotchFactor);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
}

} // namespace karte
