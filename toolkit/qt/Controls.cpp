// The controls that wrap Qt's standard widgets as they are.
#include "toolkit/Controls.h"

#include "toolkit/qt/AlignLayout.h"
#include "toolkit/qt/FormWidget.h"
#include "toolkit/qt/WidgetCast.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

// Position and size are read from the widget each time; no copy is kept here that could go stale
// after a layout.
int TControl::Left() const {
    return widget_->x();
}
int TControl::Top() const {
    return widget_->y();
}
int TControl::Width() const {
    return widget_->width();
}
int TControl::Height() const {
    return widget_->height();
}

// SetWidth and SetHeight come through here too, so a change to one measure passes the other three
// on as they are and takes the same path through SetWidgetBounds.
void TControl::SetBounds(int left, int top, int width, int height) {
    SetWidgetBounds(widget_, QRect(left, top, width, height));
}

void TControl::SetWidth(int width) {
    SetBounds(Left(), Top(), width, Height());
}
void TControl::SetHeight(int height) {
    SetBounds(Left(), Top(), Width(), height);
}
TAlign TControl::Align() const {
    return AlignOf(widget_);
}

// Reports the control's own setting. QWidget::isEnabled would also be false for an enabled control
// inside a disabled panel.
bool TControl::Enabled() const {
    return !widget_->testAttribute(Qt::WA_ForceDisabled);
}
// The order matters: Qt takes the focus from a widget as it is disabled, so the window is told
// before; a disabled widget cannot receive the focus, so giving it back waits until after.
void TControl::SetEnabled(bool enabled) {
    auto* window = dynamic_cast<FormWidget*>(widget_->window());
    if (window && !enabled)
        window->KeepFocusFrom(widget_);
    widget_->setEnabled(enabled);
    if (window && enabled)
        window->GiveFocusBackTo(widget_);
}

std::string TEdit::Text() const {
    return WidgetAs<QLineEdit>(*this)->text().toStdString();
}
// A text that differs from the present one emits textChanged, and so raises OnChange just as
// typing does.
void TEdit::SetText(const std::string& text) {
    WidgetAs<QLineEdit>(*this)->setText(QString::fromStdString(text));
}
bool TEdit::ReadOnly() const {
    return WidgetAs<QLineEdit>(*this)->isReadOnly();
}

std::string TButton::Caption() const {
    return WidgetAs<QPushButton>(*this)->text().toStdString();
}
void TButton::SetCaption(const std::string& caption) {
    WidgetAs<QPushButton>(*this)->setText(QString::fromStdString(caption));
}
// QAbstractButton::click does nothing on a disabled button, as a user's press.
void TButton::Click() {
    // The clicked signal this emits is what the form loader ties to OnClick.
    WidgetAs<QPushButton>(*this)->click();
}
bool TButton::Default() const {
    return WidgetAs<QPushButton>(*this)->isDefault();
}

std::string TButtonControl::Caption() const {
    return WidgetAs<QAbstractButton>(*this)->text().toStdString();
}
bool TButtonControl::Checked() const {
    return WidgetAs<QAbstractButton>(*this)->isChecked();
}
// Selecting a radio button this way raises its OnClick, which hangs on toggled; a check box has no
// event wired.
void TButtonControl::SetChecked(bool checked) {
    WidgetAs<QAbstractButton>(*this)->setChecked(checked);
}

} // namespace tk
