#pragma once
// The figures that the report and the plot both give, written by one function
// each: a number reads the same, to the same digits, wherever it appears.
#include "cli/Language.h"
#include "run/RunStart.h"
#include "trennung/Lyapunov.h"
#include "trennung/Perturbation.h"

#include <string>

namespace trennung {

// With a decimal comma and this many decimals, as the window writes numbers.
std::string Number(double value, unsigned char decimals);
// A size that may span many decades: three significant digits at most.
std::string Size(double value);

// "Winkel 1 = 45°, dW/dt 1 = 1 rad/s, Winkel 2 = 135°, dW/dt 2 = 0 rad/s, Intervall 10 ms",
// in the given language with its decimal mark.
std::string StartText(const run::StartValues& start,
                      cli::Language language = cli::Language::German);
// "0,3409 ± 0,0096": the exponent and its uncertainty, in 1/s.
std::string LyapunovText(const LyapunovEstimate& estimate);
// The trend of parting time against the perturbation: seconds per factor e,
// and the power of 1/δ.
std::string SecondsPerEFoldText(const PerturbationTrend& trend);
std::string PowerText(const PerturbationTrend& trend);

} // namespace trennung
