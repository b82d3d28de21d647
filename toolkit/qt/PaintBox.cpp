#include "toolkit/qt/PaintBox.h"

#include "toolkit/qt/HandlerGuard.h"
#include "toolkit/qt/ScreenFit.h"
#include "toolkit/qt/WidgetCast.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QPainter>

#include <optional>

namespace tk {

namespace {

constexpr std::chrono::milliseconds kQuietAfterShownAgain{1000};

const QEvent::Type kPaintRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

std::optional<Presentation> chosenPresentation;

} // namespace

Presentation CurrentPresentation() {
    if (!chosenPresentation)
        chosenPresentation = QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                                 ? Presentation::OnFrame
                                 : Presentation::Immediate;
    return *chosenPresentation;
}

void SetPresentation(Presentation presentation) {
    chosenPresentation = presentation;
}

PaintBoxWidget::PaintBoxWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.OnChange = [this] { ShowDrawing(); };
}

TCanvas& PaintBoxWidget::Canvas() {
    FitImage();
    return canvas_;
}

// The image follows the widget's size; what was drawn stays where it still fits.
void PaintBoxWidget::FitImage() {
    if (image_.size() == size())
        return;
    QImage fitted(size(), QImage::Format_RGB32);
    const QColor background =
        parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::white);
    fitted.fill(background);
    if (!image_.isNull()) {
        QPainter painter(&fitted);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(fitted);
    // Format_RGB32 rows are whole 32-bit pixels, so the rows are packed as the canvas expects.
    canvas_.Attach(
        {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height()});
}

// Full screen, the window is drawn into a scaled view whenever the view
// repaints: every paint there is the view's own, and the picture goes
// there with it.
bool PaintBoxWidget::InFullScreenView() const {
    return window()->graphicsProxyWidget() != nullptr;
}

void PaintBoxWidget::ShowDrawing() {
    if (CurrentPresentation() == Presentation::OnFrame || InFullScreenView()) {
        update();
        return;
    }
    drawing_ = true;
    repaint();
    drawing_ = false;
}

// Shown again, the window is painted several times over, late, as Qt
// catches up with what was drawn meanwhile and with the window's
// activation; none of it is an expose of the window system's.
void PaintBoxWidget::SkipPaintRequests() {
    quietUntil_ = std::chrono::steady_clock::now() + kQuietAfterShownAgain;
}

bool PaintBoxWidget::RaisesOnPaint() const {
    if (drawing_ || paintPosted_ || InFullScreenView() ||
        std::chrono::steady_clock::now() < quietUntil_)
        return false;
    return CurrentPresentation() == Presentation::Immediate || !painted_;
}

void PaintBoxWidget::paintEvent(QPaintEvent* /*event*/) {
    FitImage();
    QPainter painter(this);
    // At a lowered scale the picture is shown smoothly, not with every few
    // rows and columns doubled.
    if (ScaleLowered())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, image_);
    if (RaisesOnPaint()) {
        paintPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(kPaintRequest));
    }
    painted_ = true;
}

void PaintBoxWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitImage();
}

bool PaintBoxWidget::event(QEvent* event) {
    if (event->type() != kPaintRequest)
        return QWidget::event(event);
    paintPosted_ = false;
    if (owner_)
        RaiseEvent(owner_->OnPaint, owner_);
    return true;
}

TCanvas& TPaintBox::Canvas() {
    return WidgetAs<PaintBoxWidget>(*this)->Canvas();
}

} // namespace tk
