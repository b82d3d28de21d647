#pragma once
// The window around a fixed-size form on Wayland. There the client draws its
// own title bar, and Qt's shows a maximise button on every window: pressed on
// a window whose size cannot change, it asks the compositor for a size the
// window never takes, which weston punishes by ending the connection and
// mutter answers with a "maximised" window in the corner. Framed here, the
// form gets a title bar of ours with the buttons its flags ask for, never a
// maximise button, and the compositor is told the size as both minimum and
// maximum.
#include <QWidget>

class QToolButton;

namespace tk {

// Whether a window of this size and these flags gets our frame on the
// platform Qt runs on.
bool NeedsOwnTitleBar(const QWidget& window);

class TitleFrame : public QWidget {
  public:
    // Takes `content` (a window until now) in below the title bar. The caller
    // keeps owning it and must destroy it before the frame.
    explicit TitleFrame(QWidget* content);
    static constexpr int kTitleHeight = 30;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* content_;
};

} // namespace tk
