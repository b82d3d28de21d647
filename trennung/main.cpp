// wirrlauf-trennung: when do the window's two double pendulums part?
#include "app/ProgramVersion.h"
#include "dynamics/FloatingPointFault.h"
#include "trennung/Arguments.h"
#include "trennung/CsvOutput.h"
#include "trennung/Findings.h"
#include "trennung/HelpText.h"
#include "trennung/JsonOutput.h"
#include "trennung/Measurement.h"
#include "trennung/OptionTexts.h"
#include "trennung/OutputFiles.h"
#include "trennung/Report.h"
#include "trennung/SvgPlot.h"

#include <cfenv>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

void Complain(const std::string& message) {
    std::cerr << trennung::ProgramName << ": " << message << '\n';
}

std::string Written(const std::function<void(std::ostream&)>& write) {
    std::ostringstream text;
    write(text);
    return std::move(text).str();
}

// Standard output that cannot take the text is a failure, said on standard error.
int Print(const std::string& text) {
    if (const auto fault = trennung::WriteStandardOutput(text)) {
        Complain(*fault);
        return ExitFailure;
    }
    return 0;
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
        return Print(trennung::HelpText());
    case trennung::Action::Version:
        return Print(std::string(trennung::ProgramName) + ' ' + std::string(cli::ProgramVersion) +
                     '\n');
    case trennung::Action::Measure:
        break;
    }
    const trennung::Settings& settings = parsed.Values;
    std::vector<trennung::OutputPath> outputs;
    for (const auto& [option, path] :
         {std::pair{"csv", &settings.CsvPath}, std::pair{"svg", &settings.SvgPath},
          std::pair{"json", &settings.JsonPath}}) {
        if (!path->empty())
            outputs.push_back({option, *path});
    }
    if (const auto conflict = trennung::CheckOutputPaths(outputs)) {
        Complain(*conflict);
        return ExitUsage;
    }

    trennung::Measurement measurement;
    trennung::Findings findings;
    try {
        measurement = trennung::Measure(settings.Start, settings.Duration);
        findings = trennung::Analyse(settings, measurement);
    } catch (const FloatingPointFault& fault) {
        Complain(std::string("Rechenfehler in der Pendelrechnung: ") + fault.what());
        return ExitFailure;
    }

    int status = 0;
    const auto file = [&](const std::string& path,
                          const std::function<void(std::ostream&)>& write) {
        if (path.empty())
            return;
        if (const auto fault = trennung::WriteWholeFile(path, Written(write))) {
            Complain(*fault);
            status = ExitFailure;
        }
    };
    file(settings.CsvPath,
         [&](std::ostream& out) { trennung::WriteCsv(out, measurement, settings.CsvGerman); });
    file(settings.SvgPath,
         [&](std::ostream& out) { trennung::WriteSvg(out, settings, measurement, findings); });
    const auto json = [&](std::ostream& out) {
        trennung::WriteJson(out, settings, measurement, findings);
    };
    if (settings.JsonPath != "-")
        file(settings.JsonPath, json);
    // With "--json -" standard output carries the JSON alone, for a script to read.
    const std::string out =
        settings.JsonPath == "-" ? Written(json) : Written([&](std::ostream& o) {
            trennung::WriteReport(o, settings, measurement, findings);
        });
    return Print(out) != 0 ? ExitFailure : status;
}
