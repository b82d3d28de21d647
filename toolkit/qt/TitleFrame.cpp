#include "toolkit/qt/TitleFrame.h"

#include "toolkit/Translation.h"

#include <QCoreApplication>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace tk {
namespace {

constexpr int kButtonSize = 24;
constexpr int kIconSize = 20;
constexpr int kMargin = 6;

// The bar: icon, centred title, the buttons; dragging it moves the window,
// which on Wayland only the compositor may do.
class TitleBar : public QWidget {
  public:
    explicit TitleBar(QWidget* frame, Qt::WindowFlags flags) : QWidget(frame) {
        setFixedHeight(TitleFrame::kTitleHeight);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(kMargin, 0, kMargin, 0);
        layout->setSpacing(2);
        layout->addStretch();
        if (flags & Qt::WindowMinimizeButtonHint)
            AddButton(layout, QStyle::SP_TitleBarMinButton, "Minimieren",
                      [frame] { frame->showMinimized(); });
        if (flags & Qt::WindowCloseButtonHint)
            AddButton(layout, QStyle::SP_TitleBarCloseButton, "Schließen",
                      [frame] { frame->close(); });
    }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const bool active = window()->isActiveWindow();
        painter.fillRect(rect(), palette().color(QPalette::Window).darker(active ? 112 : 104));
        const QIcon icon = window()->windowIcon();
        if (!icon.isNull())
            icon.paint(&painter, QRect(kMargin, (height() - kIconSize) / 2, kIconSize, kIconSize));
        painter.setPen(
            palette().color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, window()->windowTitle());
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
    }

    // Qt tells the children of a window of its activation by these two.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
            update();
        return QWidget::event(event);
    }

  private:
    template <class Action>
    void AddButton(QHBoxLayout* layout, QStyle::StandardPixmap pixmap, const char* name,
                   Action action) {
        auto* button = new QToolButton(this);
        button->setIcon(style()->standardIcon(pixmap));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setAccessibleName(QCoreApplication::translate(WindowTexts, name));
        connect(button, &QToolButton::clicked, this, action);
        layout->addWidget(button);
    }
};

} // namespace

bool NeedsOwnTitleBar(const QWidget& window) {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           window.minimumSize() == window.maximumSize();
}

TitleFrame::TitleFrame(QWidget* content) : content_(content) {
    const Qt::WindowFlags flags = content->windowFlags();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(content->windowTitle());
    auto* bar = new TitleBar(this, flags);
    bar->setGeometry(0, 0, content->width(), kTitleHeight);
    content->setParent(this, Qt::Widget);
    content->move(0, kTitleHeight);
    setFixedSize(content->width(), content->height() + kTitleHeight);
    content->installEventFilter(this);
}

// Whoever closes the window (our button, the compositor) asks the form.
void TitleFrame::closeEvent(QCloseEvent* event) {
    event->setAccepted(content_->isHidden() || content_->close());
}

bool TitleFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::WindowTitleChange)
        setWindowTitle(content_->windowTitle());
    return QWidget::eventFilter(watched, event);
}

} // namespace tk
