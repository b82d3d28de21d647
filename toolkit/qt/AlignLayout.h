#pragma once
// The align layout: a parent's client area (its rectangle less its bevels) is
// handed out to its aligned children, top ones first, then bottom, left,
// right, and the client-aligned ones take what remains.
#include "toolkit/Controls.h"

#include <QRect>

class QWidget;

namespace tk {

void SetAlign(QWidget* widget, TAlign align);
TAlign AlignOf(const QWidget* widget);
// Pixels that the parent's bevels take on every side of its client area.
void SetClientInset(QWidget* parent, int inset);

// Lays out the aligned children of `parent` inside its client area.
void AlignChildren(QWidget* parent);
// New bounds from the program: the parent re-aligns when the widget is
// aligned, and the widget's own children follow its new size.
void SetWidgetBounds(QWidget* widget, const QRect& bounds);

} // namespace tk
