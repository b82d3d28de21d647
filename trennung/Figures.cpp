#include "trennung/Figures.h"

#include "cli/Texts.h"
#include "run/NumericFields.h"

#include <charconv>

namespace trennung {

std::string Number(double value, unsigned char decimals) {
    return run::FormatNumber(value, 1, decimals);
}

std::string Size(double value) {
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 3).ptr;
    std::string text(buffer, end);
    if (const auto point = text.find('.'); point != std::string::npos)
        text[point] = ',';
    return text;
}

std::string StartText(const run::StartValues& s, cli::Language language) {
    const auto number = [&](double value) { return cli::NumberIn(language, Number(value, 6)); };
    return cli::SayIn(language, cli::texts::StartValues,
                      {number(s.Angle1), number(s.Omega1), number(s.Angle2), number(s.Omega2),
                       number(s.Interval)});
}

std::string LyapunovText(const LyapunovEstimate& estimate) {
    return Number(estimate.Exponent, 4) + " ± " + Number(estimate.Uncertainty, 4);
}

std::string SecondsPerEFoldText(const PerturbationTrend& trend) {
    return Number(trend.SecondsPerEFold, 3);
}

std::string PowerText(const PerturbationTrend& trend) {
    return Number(trend.Power, 3);
}

} // namespace trennung
