#include "toolkit/qt/Label.h"

#include "toolkit/Controls.h"
#include "toolkit/qt/WidgetCast.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace tk {

namespace {

QStringList Lines(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.split(QLatin1Char('\n'));
}

} // namespace

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void LabelWidget::SetCaption(const QString& caption) {
    caption_ = caption;
    setText(Lines(caption).join(QLatin1Char('\n')));
    AdjustBounds();
}

void LabelWidget::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustBounds();
}

void LabelWidget::AdjustBounds() {
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font());
    const QStringList lines = Lines(caption_);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    resize(width, metrics.lineSpacing() * static_cast<int>(lines.size()));
}

std::string TLabel::Caption() const {
    return WidgetAs<const LabelWidget>(*this)->Caption().toStdString();
}

void TLabel::SetCaption(const std::string& caption) {
    WidgetAs<LabelWidget>(*this)->SetCaption(QString::fromStdString(caption));
}

} // namespace tk
