// wirrlauf-trennung: when do the window's two double pendulums part?
#include "cli/Exit.h"
#include "cli/Help.h"
#include "cli/Language.h"
#include "cli/Output.h"
#include "cli/SameFile.h"
#include "cli/Signals.h"
#include "cli/Texts.h"
#include "cli/TrennungOptions.h"
#include "dynamics/FloatingPointFault.h"
#include "trennung/Arguments.h"
#include "trennung/CsvOutput.h"
#include "trennung/Findings.h"
#include "trennung/JsonOutput.h"
#include "trennung/Measurement.h"
#include "trennung/Report.h"
#include "trennung/SvgPlot.h"

#include <cfenv>
#include <iostream>
#include <string>
#include <vector>

namespace {

void Complain(const std::string& message) {
    std::cerr << cli::Trennung.Name << ": " << message << '\n';
}

// Standard output that cannot take the text is a failure, said on standard error.
int Print(const std::string& text) {
    if (const auto fault = cli::WriteFile(std::string(cli::StandardOutput),
                                          [&](std::ostream& out) { out << text; })) {
        Complain(*fault);
        return cli::ExitFailure;
    }
    return cli::ExitSuccess;
}

} // namespace

int main(int argc, char** argv) {
    // Round to nearest, 64-bit significands, nothing masked away: what the
    // pendulum arithmetic is written for, as in the window.
    std::fesetenv(FE_DFL_ENV);
    cli::EndOnStopSignals();
    cli::ChooseLanguage(argc, argv);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const trennung::Parsed parsed = trennung::ParseArguments(args);
    switch (parsed.Todo) {
    case trennung::Action::Fail:
        std::cerr << cli::FaultText(cli::Trennung, parsed.Error);
        return cli::ExitUsage;
    case trennung::Action::Help:
        return Print(cli::Help(cli::Trennung));
    case trennung::Action::Version:
        return Print(cli::VersionText(cli::Trennung));
    case trennung::Action::Measure:
        break;
    }
    const trennung::Settings& settings = parsed.Values;
    std::vector<cli::NamedOutput> outputs;
    bool reportReplaced = false;
    for (const auto& [option, path] :
         {std::pair{"csv", &settings.CsvPath}, std::pair{"svg", &settings.SvgPath},
          std::pair{"json", &settings.JsonPath}}) {
        if (path->empty())
            continue;
        outputs.push_back({option, *path});
        reportReplaced |= *path == cli::StandardOutput;
    }
    if (const auto clash = cli::CheckOutputs(outputs, !reportReplaced)) {
        std::cerr << cli::FaultText(cli::Trennung, *clash);
        return cli::ExitUsage;
    }

    trennung::Measurement measurement;
    trennung::Findings findings;
    try {
        measurement = trennung::Measure(settings.Start, settings.Duration);
        findings = trennung::Analyse(settings, measurement);
    } catch (const FloatingPointFault& fault) {
        Complain(cli::Say(cli::texts::ComputationFault, {fault.what()}));
        return cli::ExitFailure;
    }

    int status = cli::ExitSuccess;
    const auto file = [&](const std::string& path, const cli::Writing& write) {
        if (path.empty())
            return;
        if (const auto fault = cli::WriteFile(path, write)) {
            Complain(*fault);
            status = cli::ExitFailure;
        }
    };
    file(settings.CsvPath,
         [&](std::ostream& out) { trennung::WriteCsv(out, measurement, settings.CsvGerman); });
    file(settings.SvgPath,
         [&](std::ostream& out) { trennung::WriteSvg(out, settings, measurement, findings); });
    file(settings.JsonPath,
         [&](std::ostream& out) { trennung::WriteJson(out, settings, measurement, findings); });
    // An output on standard output carries that alone, for a script to read.
    if (!reportReplaced) {
        file(std::string(cli::StandardOutput), [&](std::ostream& out) {
            trennung::WriteReport(out, settings, measurement, findings);
        });
    }
    return status;
}
