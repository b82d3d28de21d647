#pragma once
// A form shown full screen for a projector: the form's window, controls and
// all, moves into a full-screen graphics view that scales it up as one
// picture, keeping its aspect ratio, centred on black. Every control keeps
// working, as the view maps clicks and keys to it. On return the form goes
// back into its own window at the place it had.
#include <QGraphicsView>
#include <QPointer>
#include <QRect>

#include <functional>

class QGraphicsProxyWidget;

namespace tk {

class FullScreenView : public QGraphicsView {
  public:
    // For `form` (the form's widget); `leave` is asked for on Escape and F11
    // full screen. Made once and kept: a run started by a click full screen
    // runs inside this view's event, which must outlive it.
    FullScreenView(QWidget* form, std::function<void()> leave);
    // Puts the form back into its window, unseen: the program ends.
    ~FullScreenView() override;

    // Takes the form out of its window and shows it full screen.
    void Enter();
    // Puts the form back where it was and shows its window again.
    void Leave();
    bool Holds() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Fit();
    void PutFormBack(bool showHome);

    QPointer<QWidget> form_;
    QPointer<QWidget> home_; // the form's window: the form itself or a frame around it
    QRect homeGeometry_;
    QPoint placeInHome_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    std::function<void()> leave_;
};

// Where a dialog of the form goes: over the form's window, or, full
// screen, over the view. A dialog over the form itself would be drawn into
// the view's scene, scaled, while parts of it opened windows of their own.
QWidget* DialogParent(QWidget* form);

} // namespace tk
