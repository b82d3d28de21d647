#pragma once
// The report's findings for a script: one JSON object. Its keys are listed in
// the README and the manual page and stay as they are.
#include "trennung/Arguments.h"
#include "trennung/Findings.h"
#include "trennung/Measurement.h"

#include <ostream>

namespace trennung {

void WriteJson(std::ostream& out, const Settings& settings, const Measurement& measurement,
               const Findings& findings);

} // namespace trennung
