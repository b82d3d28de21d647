#pragma once
// An up-down spinner bound to an edit: two arrow buttons beside the edit, and
// the edit's own up and down keys, move the position within Min..Max without
// wrapping; Page Up and Page Down move it ten steps. The position is written
// into the edit as plain digits.
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tk {

struct UpDownSettings {
    int Min = 0;
    int Max = 100;
    int Increment = 1;
    int Position = 0;
    bool Wrap = false;
};

class UpDownWidget : public QWidget {
  public:
    explicit UpDownWidget(QWidget* parent);
    void Configure(const UpDownSettings& settings, QLineEdit* associate);
    const UpDownSettings& Settings() const { return settings_; }
    QLineEdit* Associate() const { return associate_; }
    void SetPosition(int position);
    void Step(int direction);
    // Ten steps at once, stopping at Min or Max.
    void Page(int direction);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    UpDownSettings settings_;
    QPointer<QLineEdit> associate_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace tk
