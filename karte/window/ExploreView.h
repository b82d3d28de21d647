#pragma once
// The explorer's map: it paints the picture it was last given and turns the
// user's moves into requests: a rectangle dragged, the wheel or + and −
// turned into a zoom, a click or Enter on a cell into its run, the arrows
// into a cell cursor. It never computes.
#include "karte/Arguments.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace karte {

class ExploreView : public QWidget {
  public:
    explicit ExploreView(QWidget* parent);

    // The picture of a view, one pixel a cell, with the times of its passes.
    // A new grid puts the cursor back on the top left cell.
    void SetPicture(const Settings& view, const std::vector<double>& times, QImage picture);

    std::function<void(std::size_t cell)> OnPoint;
    std::function<void(std::size_t cell)> OnChoose;
    // The cells from (left, top) to (right, bottom), both included.
    std::function<void(int left, int top, int right, int bottom)> OnZoomToCells;
    // A zoom by `factor` at a point given in cells from the top left corner;
    // none: at the centre.
    std::function<void(std::optional<QPointF> at, double factor)> OnZoom;

    std::optional<std::size_t> CellAt(QPointF point) const;
    QRectF MapArea() const;
    std::size_t Cursor() const { return cursor_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::optional<QPointF> InCells(QPointF point) const;

    Settings view_;
    std::vector<double> times_;
    QImage picture_;
    std::size_t cursor_ = 0;
    std::optional<QPointF> dragFrom_;
    QPointF dragTo_;
    bool dragging_ = false;
};

} // namespace karte
