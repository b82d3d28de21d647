#pragma once
// The two state-space separations over time, on a logarithmic axis, as SVG.
#include "trennung/Measurement.h"

#include <ostream>

namespace trennung {

// Blue for Variante 1, red for Variante 2, as in the window's diagrams; the
// one-pixel level as a dashed line.
void WriteSvg(std::ostream& out, const Measurement& measurement);

} // namespace trennung
