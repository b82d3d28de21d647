#pragma once
// A label: plain text, lines broken only where the caption says "\r\n", sized
// to its text unless the description turns that off.
#include <QLabel>
#include <QString>

namespace tk {

class LabelWidget : public QLabel {
  public:
    explicit LabelWidget(QWidget* parent);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetAutoSize(bool autoSize);
    // Fits the label to its text (after a change of caption or font).
    void AdjustBounds();
    // A label that another one names (a value beside its heading) is read out
    // as that name followed by its own caption.
    void SetAccessiblePrefix(const QString& prefix);

  private:
    void UpdateAccessibleName();

    QString caption_;
    QString accessiblePrefix_;
    bool autoSize_ = true;
};

} // namespace tk
