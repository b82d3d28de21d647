// wirrlauf-trennung: when do the window's two double pendulums part?
#include "app/ProgramVersion.h"
#include "dynamics/FloatingPointFault.h"
#include "trennung/Arguments.h"
#include "trennung/CsvOutput.h"
#include "trennung/HelpText.h"
#include "trennung/Measurement.h"
#include "trennung/OptionTexts.h"
#include "trennung/Report.h"
#include "trennung/SvgPlot.h"

#include <cfenv>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

void Complain(const std::string& message) {
    std::cerr << trennung::ProgramName << ": " << message << '\n';
}

template <class Writer>
bool WriteFile(const std::string& path, Writer write) {
    std::ofstream file(path, std::ios::binary);
    if (file)
        write(file);
    if (file)
        file.close();
    if (!file) {
        Complain("kann „" + path + "“ nicht schreiben");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Round to nearest, 64-bit significands, nothing masked away: what the
    // pendulum arithmetic is written for, as in the window.
    std::fesetenv(FE_DFL_ENV);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const trennung::Parsed parsed = trennung::ParseArguments(args);
    switch (parsed.Todo) {
    case trennung::Action::Fail:
        Complain(parsed.Error);
        return ExitUsage;
    case trennung::Action::Help:
        std::cout << trennung::HelpText();
        return 0;
    case trennung::Action::Version:
        std::cout << trennung::ProgramName << ' ' << cli::ProgramVersion << '\n';
        return 0;
    case trennung::Action::Measure:
        break;
    }
    const trennung::Settings& settings = parsed.Values;
    trennung::Measurement measurement;
    try {
        measurement = trennung::Measure(settings.Start, settings.Duration);
    } catch (const FloatingPointFault& fault) {
        Complain(std::string("Rechenfehler in der Pendelrechnung: ") + fault.what());
        return ExitFailure;
    }
    trennung::WriteReport(std::cout, settings, measurement);
    bool written = true;
    if (!settings.CsvPath.empty()) {
        written &= WriteFile(settings.CsvPath,
                             [&](std::ostream& out) { trennung::WriteCsv(out, measurement); });
    }
    if (!settings.SvgPath.empty()) {
        written &= WriteFile(settings.SvgPath,
                             [&](std::ostream& out) { trennung::WriteSvg(out, measurement); });
    }
    std::cout.flush();
    return written && std::cout ? 0 : ExitFailure;
}
