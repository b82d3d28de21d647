#pragma once
// Colours and fonts of a window description, as the widgets show them.
#include "toolkit/qt/PropertyReader.h"

#include <QColor>

class QWidget;

namespace tk {

// A colour by name ("clNavy") or as a number in the 0x00BBGGRR order of the
// stored descriptions.
QColor ReadColor(PropertyReader& properties, const char* key);
// The background colour, when the description gives one.
void ApplyColor(PropertyReader& properties, QWidget* widget);
// The window's colours as they are while it is active, also while it is not.
void KeepActiveColours(QWidget* window);
// The font of the parent, changed where the description's "Font" says so.
// Heights are negative character heights in pixels; nothing is scaled.
void ApplyFont(PropertyReader& properties, QWidget* widget, const QWidget* parent);

} // namespace tk
