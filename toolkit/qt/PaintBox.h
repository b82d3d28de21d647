#pragma once
// A paint box keeps the picture drawn on it: its canvas writes a retained image
// and shows it. Qt keeps its own backing store and asks for hardly any
// repaint, so the picture must not depend on paint requests; those that the
// window system does make are handed to the program as OnPaint, posted so that
// the handler never runs inside Qt's paint handling.
#include "toolkit/Controls.h"

#include <QImage>
#include <QWidget>

#include <chrono>

namespace tk {

class PaintBoxWidget : public QWidget {
  public:
    explicit PaintBoxWidget(QWidget* parent);
    void SetOwner(TPaintBox* owner) { owner_ = owner; }
    TCanvas& Canvas();
    // The window is shown again by the toolkit itself, as it was: its paints
    // for a while are no requests of the window system's.
    void SkipPaintRequests();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FitImage();
    void ShowDrawing();
    bool RaisesOnPaint() const;
    bool InFullScreenView() const;

    TPaintBox* owner_ = nullptr;
    QImage image_;
    TCanvas canvas_;
    bool drawing_ = false;     // a repaint of our own runs
    bool paintPosted_ = false; // an OnPaint waits in the event queue
    bool painted_ = false;     // the box has been on the screen
    std::chrono::steady_clock::time_point quietUntil_;
};

} // namespace tk
