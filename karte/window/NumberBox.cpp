#include "karte/window/NumberBox.h"

#include "cli/Text.h"
#include "run/NumericFields.h"

#include <charconv>
#include <string>

namespace karte {
namespace {

// The spin box rounds every value it is given to its decimals; with this
// many its rounding gives back every double of the fields' ranges unchanged.
constexpr int KeepEveryDigit = 320;

} // namespace

QString FieldNumberText(double value) {
    if (value == 0)
        value = 0; // −0 is written as 0, as the fields write it
    char buffer[400];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    return QString::fromStdString(cli::SayNumber(run::WithDecimalComma(std::string(buffer, end))));
}

NumberBox::NumberBox(QWidget* parent, run::FieldRange range, const QString& unit)
    : QDoubleSpinBox(parent), range_(range) {
    setDecimals(KeepEveryDigit);
    setRange(range.Min, range.Max);
    setSuffix(QStringLiteral(" ") + unit);
    setKeyboardTracking(false);
}

QString NumberBox::Number(const QString& text) const {
    QString number = text;
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    return number.trimmed();
}

QString NumberBox::textFromValue(double value) const {
    return FieldNumberText(value);
}

double NumberBox::valueFromText(const QString& text) const {
    return run::FieldTextToValue(Number(text).toStdString(), range_.Min, range_.Max);
}

QValidator::State NumberBox::validate(QString& text, int&) const {
    const std::string number = Number(text).toStdString();
    if (run::FieldTextIsNumber(number))
        return QValidator::Acceptable;
    // A number half typed: "", "-", "0,", "1e-".
    return run::FieldTextIsNumber(number + "0") || number.empty() ? QValidator::Intermediate
                                                                  : QValidator::Invalid;
}

} // namespace karte
