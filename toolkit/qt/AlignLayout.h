#pragma once
// The align layout: a parent's client area (its contents rectangle, which for
// a panel lies inside its bevels) is handed out to its aligned children, top
// ones first, then bottom, left, right, and the client-aligned ones take what
// remains. Top and bottom children keep their height, left and right ones
// their width.
#include "toolkit/Controls.h"

#include <QLayout>
#include <QRect>

#include <vector>

class QWidget;

namespace tk {

class AlignLayout : public QLayout {
  public:
    // Installed on `parent` at once; it places the parent's children only as
    // far as they are added to it aligned.
    explicit AlignLayout(QWidget* parent);
    ~AlignLayout() override;

    // The layout of `parent`, installed first if the parent has none.
    static AlignLayout& On(QWidget* parent);

    void AddAligned(QWidget* widget, TAlign align);
    TAlign AlignOf(const QWidget* widget) const;
    // Lays the children out in the parent's client area now. Qt would only do
    // it on its next resize event, which a hidden parent gets when shown.
    void Align();

    void addItem(QLayoutItem* item) override; // not aligned: left where it is
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    // What the edges take: the heights of the top and bottom children, the
    // widths of the left and right ones.
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

  private:
    struct Entry {
        QLayoutItem* Item;
        TAlign Align;
    };
    std::vector<QWidget*> Aligned(TAlign align) const;
    void AlignOnce();

    std::vector<Entry> entries_;
    // A resize handler may move its siblings while they are being laid out:
    // the layout then runs once more afterwards instead of recursively.
    bool aligning_ = false;
    bool alignAgain_ = false;
};

// Where `widget` is aligned in its parent's layout; alNone outside one.
TAlign AlignOf(const QWidget* widget);
// Lays out the aligned children of `parent`, if it has any.
void AlignChildren(QWidget* parent);
// New bounds from the program: the parent re-aligns when the widget is
// aligned, and the widget's own children follow its new size.
void SetWidgetBounds(QWidget* widget, const QRect& bounds);

} // namespace tk
