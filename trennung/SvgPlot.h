#pragma once
// The two state-space separations over time, on a logarithmic axis, as SVG;
// with perturbations, the parting time against their size in a second panel.
#include "trennung/Arguments.h"
#include "trennung/Findings.h"
#include "trennung/Measurement.h"

#include <ostream>

namespace trennung {

// Blue for Variante 1, red for Variante 2, as in the window's diagrams; the
// one-pixel level as a dashed line, the fitted lines over their ranges, the
// pixel partings as marks.
void WriteSvg(std::ostream& out, const Settings& settings, const Measurement& measurement,
              const Findings& findings);

} // namespace trennung
