#pragma once
// What a screen reader learns of a form (AT-SPI on Linux): the window as a
// frame named by its title, panels as groupings, paint boxes as named images,
// spinners as spin buttons with their value, names and descriptions taken from
// the captions of the labels the window description links to a control, and
// every container's children in the order of the tab chain.
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace tk {

// What the window description says of a control for a listener, by the names
// of other controls of the form.
struct AccessibleLinks {
    // Labels whose captions, joined by blanks, name the control ("Pendel 1",
    // "Winkel °"); the last one is its label (labelled-by / label-for).
    QStringList LabelledBy;
    // A label whose caption describes the control.
    QString DescribedBy;
    // A name of its own, for a control that no caption names.
    QString Name;
};

// Our widgets' interfaces for assistive technology; once per process, before
// the first widget is asked for one.
void InstallAccessibleInterfaces();

// Names and describes the widget as the links say, and remembers them for the
// reading order. `window` holds every control the links name.
void ApplyAccessibleLinks(QWidget* window, QWidget* widget, const AccessibleLinks& links);

// A key that puts the focus into `target`, for a control that the tab key
// passes by; the control's description names it. False for a key that Qt
// cannot read.
bool AddAccessKey(QWidget* window, QWidget* target, const QString& key);

// A caption as it is read out: its lines joined by blanks, a word broken with a
// hyphen at a line's end joined again, no blank at either end.
QString SpokenText(const QString& caption);

// Orders the children of `parent` for assistive technology: `tabbed` (those
// children that have a tab order, in it) each with its labels just before it
// and its description just after it; every other child before the first
// tabbed one that comes after it on the screen, reading left to right, top
// to bottom.
void SetReadingOrder(QWidget* parent, const std::vector<QWidget*>& tabbed);

} // namespace tk
