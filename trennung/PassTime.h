#pragma once
// A pass's time as a file gives it: the pass number times the time step, with
// the decimals of the step and no more. The time display's own sum carries
// the rounding of every addition (30.00000000000189 s after 3000 passes of
// 10 ms); this is the time that pass stands for.
#include <cstddef>
#include <string>

namespace trennung {

// The fewest decimals, at most nine, that write the time step exactly
// enough to read back as itself: 2 for 10 ms, 4 for 7.5 ms.
int TimeStepDecimals(double timeStep);

// `pass` counted from 1, as the report and the CSV count them.
std::string PassTimeText(std::size_t pass, double timeStep, char decimalSeparator = '.');

} // namespace trennung
