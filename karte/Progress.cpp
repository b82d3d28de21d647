#include "karte/Progress.h"

#include "cli/Texts.h"
#include "run/NumericFields.h"

#include <cmath>

namespace karte {
namespace {

std::string Remaining(double seconds) {
    const long long s = std::llround(seconds);
    if (s >= 3600)
        return std::to_string(s / 3600) + " h " + std::to_string(s / 60 % 60) + " min";
    if (s >= 60)
        return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
    return std::to_string(s) + " s";
}

} // namespace

std::string ProgressText(std::size_t done, std::size_t total, std::size_t doneThisRun,
                         std::chrono::duration<double> elapsed) {
    std::string text = cli::Say(cli::texts::Progress,
                                {std::to_string(done), std::to_string(total),
                                 cli::SayNumber(run::FormatNumber(100.0 * done / total, 1, 1))});
    const double seconds = elapsed.count();
    if (doneThisRun == 0 || !(seconds > 0))
        return text;
    const double rate = doneThisRun / seconds;
    text += cli::Say(cli::texts::ProgressRate,
                     {cli::SayNumber(run::FormatNumber(rate, 1, rate < 10 ? 1 : 0)),
                      Remaining((total - done) / rate)});
    return text;
}

} // namespace karte
