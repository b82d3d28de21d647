#pragma once
// Every pass as one CSV row, for a spreadsheet or a script.
#include "trennung/Measurement.h"

#include <ostream>

namespace trennung {

// Comma-separated with a decimal point (what every CSV reader takes), one
// header row, numbers in the shortest form that reads back exactly.
void WriteCsv(std::ostream& out, const Measurement& measurement);

} // namespace trennung
