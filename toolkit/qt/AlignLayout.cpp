#include "toolkit/qt/AlignLayout.h"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>
#include <iterator>

namespace tk {

namespace {

// Enough for a resize handler that sets its siblings once; one that keeps
// moving them must not hang the program.
constexpr int kMostPasses = 4;

// Places one child; when its size changes, its own aligned children follow.
void Place(QWidget* widget, const QRect& bounds) {
    const bool resized = widget->size() != bounds.size();
    widget->setGeometry(bounds);
    if (resized)
        AlignChildren(widget);
}

AlignLayout* LayoutOf(const QWidget* parent) {
    return parent ? dynamic_cast<AlignLayout*>(parent->layout()) : nullptr;
}

} // namespace

AlignLayout::AlignLayout(QWidget* parent) : QLayout(parent) {
    // The parent's contents rectangle is the client area; the layout adds no
    // margin of its own and leaves the parent's size limits alone (the window
    // is fixed, panels take the size their own parent gives them).
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

AlignLayout::~AlignLayout() {
    // The items only; the widgets belong to the parent.
    for (const Entry& entry : entries_)
        delete entry.Item;
}

AlignLayout& AlignLayout::On(QWidget* parent) {
    if (AlignLayout* layout = LayoutOf(parent))
        return *layout;
    return *new AlignLayout(parent);
}

void AlignLayout::AddAligned(QWidget* widget, TAlign align) {
    addChildWidget(widget);
    entries_.push_back({new QWidgetItem(widget), align});
    invalidate();
}

void AlignLayout::addItem(QLayoutItem* item) {
    entries_.push_back({item, TAlign::alNone});
    invalidate();
}

TAlign AlignLayout::AlignOf(const QWidget* widget) const {
    for (const Entry& entry : entries_)
        if (entry.Item->widget() == widget)
            return entry.Align;
    return TAlign::alNone;
}

QLayoutItem* AlignLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? entries_[static_cast<std::size_t>(index)].Item : nullptr;
}

QLayoutItem* AlignLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    const auto entry = std::next(entries_.begin(), index);
    QLayoutItem* item = entry->Item;
    entries_.erase(entry);
    invalidate();
    return item;
}

int AlignLayout::count() const {
    return static_cast<int>(entries_.size());
}

QSize AlignLayout::sizeHint() const {
    QSize edges(0, 0);
    for (const Entry& entry : entries_) {
        const QWidget* widget = entry.Item->widget();
        if (!widget)
            continue;
        if (entry.Align == TAlign::alTop || entry.Align == TAlign::alBottom)
            edges.rheight() += widget->height();
        else if (entry.Align == TAlign::alLeft || entry.Align == TAlign::alRight)
            edges.rwidth() += widget->width();
    }
    const QMargins margins = contentsMargins();
    return edges + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void AlignLayout::Align() {
    setGeometry(parentWidget()->contentsRect());
}

void AlignLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    if (aligning_) {
        alignAgain_ = true;
        return;
    }
    aligning_ = true;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        alignAgain_ = false;
        AlignOnce();
        if (!alignAgain_)
            break;
    }
    alignAgain_ = false;
    aligning_ = false;
}

std::vector<QWidget*> AlignLayout::Aligned(TAlign align) const {
    std::vector<QWidget*> result;
    for (const Entry& entry : entries_)
        if (QWidget* widget = entry.Item->widget(); widget && entry.Align == align)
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

void AlignLayout::AlignOnce() {
    QRect area = contentsRect();
    for (QWidget* w : Aligned(TAlign::alTop)) {
        Place(w, QRect(area.left(), area.top(), area.width(), w->height()));
        area.setTop(area.top() + w->height());
    }
    for (QWidget* w : Aligned(TAlign::alBottom)) {
        Place(w, QRect(area.left(), area.bottom() + 1 - w->height(), area.width(), w->height()));
        area.setBottom(area.bottom() - w->height());
    }
    for (QWidget* w : Aligned(TAlign::alLeft)) {
        Place(w, QRect(area.left(), area.top(), w->width(), area.height()));
        area.setLeft(area.left() + w->width());
    }
    for (QWidget* w : Aligned(TAlign::alRight)) {
        Place(w, QRect(area.right() + 1 - w->width(), area.top(), w->width(), area.height()));
        area.setRight(area.right() - w->width());
    }
    for (QWidget* w : Aligned(TAlign::alClient))
        Place(w,
              QRect(area.topLeft(), QSize(std::max(area.width(), 0), std::max(area.height(), 0))));
}

TAlign AlignOf(const QWidget* widget) {
    const AlignLayout* layout = LayoutOf(widget->parentWidget());
    return layout ? layout->AlignOf(widget) : TAlign::alNone;
}

void AlignChildren(QWidget* parent) {
    if (AlignLayout* layout = LayoutOf(parent))
        layout->Align();
}

void SetWidgetBounds(QWidget* widget, const QRect& bounds) {
    Place(widget, bounds);
    if (AlignOf(widget) != TAlign::alNone)
        AlignChildren(widget->parentWidget());
}

} // namespace tk
