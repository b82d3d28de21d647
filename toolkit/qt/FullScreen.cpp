#include "toolkit/qt/FullScreen.h"

#include "toolkit/qt/PaintBox.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>

#include <algorithm>

namespace tk {

FullScreenView::FullScreenView(QWidget* form, std::function<void()> leave)
    : form_(form), leave_(std::move(leave)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    // The scene's pictures grow smoothly, not in blocks.
    setRenderHint(QPainter::SmoothPixmapTransform);
    setScene(new QGraphicsScene(this));
    proxy_ = scene()->addWidget(nullptr);
}

FullScreenView::~FullScreenView() {
    PutFormBack(false);
}

bool FullScreenView::Holds() const {
    return proxy_->widget() != nullptr;
}

void FullScreenView::Enter() {
    if (!form_ || Holds())
        return;
    home_ = form_->window();
    homeGeometry_ = home_->geometry();
    placeInHome_ = form_->pos();
    setWindowTitle(form_->windowTitle());
    home_->hide();
    // Only a window can be embedded: a form in a frame of ours leaves it.
    if (home_ != form_)
        form_->setParent(nullptr);
    proxy_->setWidget(form_);
    form_->show(); // in the scene only, as an embedded widget is
    // The proxy stands where the window stood, in scene coordinates.
    scene()->setSceneRect(proxy_->sceneBoundingRect());
    showFullScreen();
    Fit();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void FullScreenView::Leave() {
    PutFormBack(true);
    hide();
}

void FullScreenView::PutFormBack(bool showHome) {
    if (!form_ || !Holds())
        return;
    // The proxy would take the form with it.
    proxy_->setWidget(nullptr);
    form_->hide();
    if (home_ && home_ != form_) {
        form_->setParent(home_, Qt::Widget);
        form_->move(placeInHome_);
        form_->show();
    }
    QWidget* window = home_ ? home_.data() : form_.data();
    window->setGeometry(homeGeometry_);
    if (!showHome)
        return;
    // Back as it was: the pictures are those it had, and showing it again is
    // no expose that would redraw them. Some platforms paint within show().
    for (QWidget* child : form_->findChildren<QWidget*>())
        if (auto* box = dynamic_cast<PaintBoxWidget*>(child); box && !box->isHidden())
            box->SkipPaintRequests();
    window->show();
    window->activateWindow();
}

void FullScreenView::Fit() {
    const QRectF content = proxy_->sceneBoundingRect();
    if (!Holds() || content.isEmpty())
        return;
    const qreal scale =
        std::min(viewport()->width() / content.width(), viewport()->height() / content.height());
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(content.center());
}

void FullScreenView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    Fit();
}

// Escape is the form's first, as an open menu closes with it; F11 comes
// here only where the form's own key for it does not act.
void FullScreenView::keyPressEvent(QKeyEvent* event) {
    QGraphicsView::keyPressEvent(event);
    const bool leaving =
        event->key() == Qt::Key_F11 || (event->key() == Qt::Key_Escape && !event->isAccepted());
    if (leaving && event->modifiers() == Qt::NoModifier) {
        event->accept();
        leave_();
    }
}

// Closed by the desktop: the form decides, as if its own window were closed.
void FullScreenView::closeEvent(QCloseEvent* event) {
    event->setAccepted(!form_ || !Holds() || form_->close());
}

QWidget* DialogParent(QWidget* form) {
    const QGraphicsProxyWidget* proxy = form->graphicsProxyWidget();
    if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty())
        return form;
    return proxy->scene()->views().first();
}

} // namespace tk
