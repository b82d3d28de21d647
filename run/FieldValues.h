#pragma once
// The number in a window field, read as the run set-up needs it.
#include "run/NumericFields.h"
#include "toolkit/Controls.h"

namespace run {

// The field's number clamped to [min, max]; unreadable text reads as 0 first.
inline double ReadFieldValue(const tk::TEdit& field, double min, double max) {
    return FieldTextToValue(field.Text(), min, max);
}

} // namespace run
