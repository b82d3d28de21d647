#pragma once
// Every pass as one CSV row, for a spreadsheet or a script.
#include "trennung/Measurement.h"

#include <ostream>

namespace trennung {

// Comma-separated with a decimal point (what every CSV reader takes), or for
// a German spreadsheet semicolons and decimal commas; one header row; the
// time as the pass stands for it (PassTime.h), every other number in the
// shortest form that reads back exactly.
void WriteCsv(std::ostream& out, const Measurement& measurement, bool german);

} // namespace trennung
