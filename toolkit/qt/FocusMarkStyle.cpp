#include "toolkit/qt/FocusMarkStyle.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>

namespace tk {

namespace {

// The focus rectangle of each kind of control, where the style puts it.
bool FocusRectOf(QStyle::ControlElement element, QStyle::SubElement& rect) {
    switch (element) {
    case QStyle::CE_PushButton:
        rect = QStyle::SE_PushButtonFocusRect;
        return true;
    case QStyle::CE_CheckBox:
        rect = QStyle::SE_CheckBoxFocusRect;
        return true;
    case QStyle::CE_RadioButton:
        rect = QStyle::SE_RadioButtonFocusRect;
        return true;
    default:
        return false;
    }
}

} // namespace

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    QStyle::SubElement focusRect{};
    if (!(option->state & State_HasFocus) || !FocusRectOf(element, focusRect))
        return;
    const QRect rect = subElementRect(focusRect, option, widget);
    if (rect.isEmpty())
        return;
    painter->save();
    // Every other pixel, in the text's colour, as the classic look draws it.
    QPen pen(option->palette.color(QPalette::WindowText), 0);
    pen.setDashPattern({1, 1});
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace tk
