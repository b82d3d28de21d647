#pragma once
// The platform's look of the controls, plus the classic dotted rectangle
// around the text of a focused button, check box or radio button: Qt's own
// styles show the focus only after the keyboard has moved it, if at all.
#include <QProxyStyle>

namespace tk {

class FocusMarkStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace tk
