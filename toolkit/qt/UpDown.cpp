#include "toolkit/qt/UpDown.h"

#include "toolkit/Translation.h"

#include <QCoreApplication>

#include "toolkit/Controls.h"
#include "toolkit/qt/WidgetCast.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace tk {

namespace {

const int kStepsPerPage = 10;

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

UpDownWidget::UpDownWidget(QWidget* parent)
    : QWidget(parent), up_(ArrowButton(this, Qt::UpArrow, "up")),
      down_(ArrowButton(this, Qt::DownArrow, "down")) {
    setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDownWidget::Configure(const UpDownSettings& settings, QLineEdit* associate) {
    settings_ = settings;
    if (associate_)
        associate_->removeEventFilter(this);
    associate_ = associate;
    if (associate_) {
        associate_->installEventFilter(this);
        associate_->setAccessibleDescription(QCoreApplication::translate(
            WindowTexts, "Die Pfeiltasten nach oben und unten ändern den Wert um "
                         "einen Schritt, Bild auf und Bild ab um zehn Schritte."));
    }
    SetPosition(settings.Position);
}

void UpDownWidget::SetPosition(int position) {
    const int previous = settings_.Position;
    settings_.Position = std::clamp(position, settings_.Min, settings_.Max);
    if (associate_)
        associate_->setText(QString::number(settings_.Position));
    if (settings_.Position != previous) {
        QAccessibleValueChangeEvent changed(this, settings_.Position);
        QAccessible::updateAccessibility(&changed);
    }
}

void UpDownWidget::Step(int direction) {
    const int target = settings_.Position + direction * settings_.Increment;
    if (settings_.Wrap && target > settings_.Max)
        SetPosition(settings_.Min);
    else if (settings_.Wrap && target < settings_.Min)
        SetPosition(settings_.Max);
    else
        SetPosition(target);
}

void UpDownWidget::Page(int direction) {
    SetPosition(settings_.Position + direction * kStepsPerPage * settings_.Increment);
}

bool UpDownWidget::eventFilter(QObject* watched, QEvent* event) {
    // The type first: the edit also passes events here while it is being destroyed.
    if (event->type() == QEvent::KeyPress && watched == associate_ && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            Page(key == Qt::Key_PageUp ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDownWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

namespace {

UpDownWidget* Spinner(const TControl* control) {
    return WidgetAs<UpDownWidget>(*control);
}

} // namespace

int TUpDown::Position() const {
    return Spinner(this)->Settings().Position;
}
void TUpDown::SetPosition(int position) {
    Spinner(this)->SetPosition(position);
}
int TUpDown::Min() const {
    return Spinner(this)->Settings().Min;
}
int TUpDown::Max() const {
    return Spinner(this)->Settings().Max;
}
int TUpDown::Increment() const {
    return Spinner(this)->Settings().Increment;
}
bool TUpDown::Wrap() const {
    return Spinner(this)->Settings().Wrap;
}
void TUpDown::StepUp() {
    Spinner(this)->Step(+1);
}
void TUpDown::StepDown() {
    Spinner(this)->Step(-1);
}

} // namespace tk
