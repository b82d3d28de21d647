#include "toolkit/qt/Panel.h"

#include "toolkit/qt/HandlerGuard.h"
#include "toolkit/qt/WidgetCast.h"

namespace tk {

PanelWidget::PanelWidget(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

void PanelWidget::SetBevels(TBevelCut outer, TBevelCut inner) {
    const int bevels = (outer != TBevelCut::bvNone) + (inner != TBevelCut::bvNone);
    setLineWidth(1);
    setMidLineWidth(0);
    if (bevels == 0) {
        setFrameStyle(QFrame::NoFrame);
    } else if (bevels == 1) {
        const TBevelCut cut = outer != TBevelCut::bvNone ? outer : inner;
        setFrameStyle(QFrame::Panel |
                      (cut == TBevelCut::bvRaised ? QFrame::Raised : QFrame::Sunken));
    } else if (outer != inner) {
        // A box draws its outer line in one sense and its inner line in the
        // other: sunken gives the lowered outer with the raised inner bevel.
        setFrameStyle(QFrame::Box |
                      (outer == TBevelCut::bvLowered ? QFrame::Sunken : QFrame::Raised));
    } else {
        setLineWidth(2);
        setFrameStyle(QFrame::Panel |
                      (outer == TBevelCut::bvRaised ? QFrame::Raised : QFrame::Sunken));
    }
}

void PanelWidget::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // Qt delivers the resize of a hidden panel when it is first shown, so the
    // first sizing reaches the handler even though events are bound after loading.
    if (owner_)
        RaiseEvent(owner_->OnResize, owner_);
}

std::string TPanel::Caption() const {
    return WidgetAs<const PanelWidget>(*this)->text().toStdString();
}

void TPanel::SetCaption(const std::string& caption) {
    WidgetAs<PanelWidget>(*this)->setText(QString::fromStdString(caption));
}

} // namespace tk
