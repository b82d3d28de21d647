#pragma once
// The German report on standard output: the model, the Lyapunov exponent and
// its verdict, one block per mode, the partings against the perturbation.
#include "trennung/Arguments.h"
#include "trennung/Findings.h"
#include "trennung/Measurement.h"

#include <ostream>

namespace trennung {

void WriteReport(std::ostream& out, const Settings& settings, const Measurement& measurement,
                 const Findings& findings);

} // namespace trennung
