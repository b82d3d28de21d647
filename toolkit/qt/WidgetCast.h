#pragma once
// The widget behind a control, as the kind the control's wrapper needs. The
// form loader pairs them; should a pair ever not match, the error names the
// control instead of the program reading one widget as another.
#include "toolkit/Controls.h"

#include <QWidget>

#include <stdexcept>
#include <string>

namespace tk {

template <class W>
W* WidgetAs(const TControl& control) {
    if (auto* widget = dynamic_cast<W*>(control.Widget()))
        return widget;
    throw std::logic_error("control '" + control.Name() +
                           "' is not made of the widget its kind needs");
}

} // namespace tk
