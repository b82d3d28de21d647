#include "toolkit/qt/Label.h"

#include "toolkit/Controls.h"
#include "toolkit/qt/Accessible.h"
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
    // A run sets the time label in every pass, mostly to what it shows already.
    if (caption == caption_ && !caption.isEmpty())
        return;
    caption_ = caption;
    setText(Lines(caption).join(QLatin1Char('\n')));
    AdjustBounds();
    UpdateAccessibleName();
}

void LabelWidget::SetAccessiblePrefix(const QString& prefix) {
    accessiblePrefix_ = prefix;
    UpdateAccessibleName();
}

// Read out as one sentence, a word broken over two lines as one word.
void LabelWidget::UpdateAccessibleName() {
    const QString own = SpokenText(caption_);
    const QString name = accessiblePrefix_.isEmpty() || own.isEmpty()
                             ? accessiblePrefix_ + own
                             : accessiblePrefix_ + ' ' + own;
    if (name != accessibleName())
        setAccessibleName(name);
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
