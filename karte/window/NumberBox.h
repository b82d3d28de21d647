#pragma once
// A number field of the explorer's panel that reads and shows its number as
// the command line and the program's other texts do: a decimal comma (a
// point in English), no trailing zeros, and a typed text taken as the same
// double the command line takes from it, clamped to the field's range.
#include "run/RunStart.h"

#include <QDoubleSpinBox>

namespace karte {

class NumberBox : public QDoubleSpinBox {
  public:
    NumberBox(QWidget* parent, run::FieldRange range, const QString& unit);

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;

  private:
    QString Number(const QString& text) const;
    run::FieldRange range_;
};

// The shortest text that reads back as `value`, in fixed form.
QString FieldNumberText(double value);

} // namespace karte
