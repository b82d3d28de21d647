#include "toolkit/qt/AlignLayout.h"

#include <QSet>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tk {

namespace {

constexpr char kAlignProperty[] = "tkAlign";
constexpr char kInsetProperty[] = "tkClientInset";

// A parent whose layout runs (a resize handler may move its children again) is
// laid out once more afterwards instead of recursively.
QSet<QWidget*> aligning;
QSet<QWidget*> alignAgain;

QRect ClientArea(const QWidget* parent) {
    const int inset = parent->property(kInsetProperty).toInt();
    return parent->rect().adjusted(inset, inset, -inset, -inset);
}

// Places one child; when its size changes, its own aligned children follow.
void Place(QWidget* widget, const QRect& bounds) {
    const bool resized = widget->size() != bounds.size();
    widget->setGeometry(bounds);
    if (resized)
        AlignChildren(widget);
}

std::vector<QWidget*> AlignedChildren(const QWidget* parent, TAlign align) {
    std::vector<QWidget*> result;
    for (QObject* child : parent->children())
        if (auto* widget = qobject_cast<QWidget*>(child);
            widget && !widget->isWindow() && AlignOf(widget) == align)
            result.push_back(widget);
    // Among children of one alignment, the one nearer its edge goes first.
    auto edge = [align](const QWidget* w) {
        switch (align) {
        case TAlign::alTop:
            return w->y();
        case TAlign::alBottom:
            return -(w->y() + w->height());
        case TAlign::alLeft:
            return w->x();
        case TAlign::alRight:
            return -(w->x() + w->width());
        default:
            return 0;
        }
    };
    std::stable_sort(result.begin(), result.end(),
                     [&](const QWidget* a, const QWidget* b) { return edge(a) < edge(b); });
    return result;
}

void AlignOnce(QWidget* parent) {
    QRect area = ClientArea(parent);
    for (QWidget* w : AlignedChildren(parent, TAlign::alTop)) {
        Place(w, QRect(area.left(), area.top(), area.width(), w->height()));
        area.setTop(area.top() + w->height());
    }
    for (QWidget* w : AlignedChildren(parent, TAlign::alBottom)) {
        Place(w, QRect(area.left(), area.bottom() + 1 - w->height(), area.width(), w->height()));
        area.setBottom(area.bottom() - w->height());
    }
    for (QWidget* w : AlignedChildren(parent, TAlign::alLeft)) {
        Place(w, QRect(area.left(), area.top(), w->width(), area.height()));
        area.setLeft(area.left() + w->width());
    }
    for (QWidget* w : AlignedChildren(parent, TAlign::alRight)) {
        Place(w, QRect(area.right() + 1 - w->width(), area.top(), w->width(), area.height()));
        area.setRight(area.right() - w->width());
    }
    for (QWidget* w : AlignedChildren(parent, TAlign::alClient))
        Place(w,
              QRect(area.topLeft(), QSize(std::max(area.width(), 0), std::max(area.height(), 0))));
}

} // namespace

void SetAlign(QWidget* widget, TAlign align) {
    widget->setProperty(kAlignProperty, static_cast<int>(align));
}

TAlign AlignOf(const QWidget* widget) {
    return static_cast<TAlign>(widget->property(kAlignProperty).toInt());
}

void SetClientInset(QWidget* parent, int inset) {
    parent->setProperty(kInsetProperty, inset);
}

void AlignChildren(QWidget* parent) {
    if (aligning.contains(parent)) {
        alignAgain.insert(parent);
        return;
    }
    aligning.insert(parent);
    // Bounded: a resize handler that keeps moving its siblings must not hang the program.
    for (int pass = 0; pass < 4; ++pass) {
        alignAgain.remove(parent);
        AlignOnce(parent);
        if (!alignAgain.contains(parent))
            break;
    }
    alignAgain.remove(parent);
    aligning.remove(parent);
}

void SetWidgetBounds(QWidget* widget, const QRect& bounds) {
    Place(widget, bounds);
    if (AlignOf(widget) != TAlign::alNone && widget->parentWidget())
        AlignChildren(widget->parentWidget());
}

} // namespace tk
