#pragma once
// The German report on standard output: one block per mode.
#include "trennung/Arguments.h"
#include "trennung/Measurement.h"

#include <ostream>

namespace trennung {

void WriteReport(std::ostream& out, const Settings& settings, const Measurement& measurement);

} // namespace trennung
