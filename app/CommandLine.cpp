#include "app/CommandLine.h"

#include "cli/Help.h"
#include "cli/Parser.h"
#include "cli/Quoting.h"
#include "cli/WirrlaufOptions.h"
#include "run/NumericFields.h"

#include <cmath>
#include <limits>
#include <optional>

namespace cli {
namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

// What a start-value field shows for a given text: the text as typed, or the
// bound it is clamped to when a run reads it.
std::string StartFieldText(const std::string& text, run::FieldRange range) {
    const double value = run::FieldTextToValue(text, range.Min, range.Max);
    if (value == run::FieldTextToValue(text, -Unbounded, Unbounded))
        return text;
    return run::FormatNumber(value, 0, 0);
}

// What a spinner's field shows: the nearest multiple of its step within its
// range (both ends are multiples), halves to even.
std::string SpinnerText(const std::string& text, run::FieldRange range, int step) {
    const double value = run::FieldTextToValue(text, range.Min, range.Max);
    return std::to_string(static_cast<int>(std::nearbyint(value / step)) * step);
}

struct FieldOption {
    std::string_view Name;
    std::optional<std::string> FieldTexts::*Field;
    run::FieldRange Range;
    int Step; // 0: a plain field
};

constexpr FieldOption FieldOptions[] = {
    {"winkel1", &FieldTexts::Angle1, run::AngleRange, 0},
    {"dwdt1", &FieldTexts::Omega1, run::AngularVelocityRange, 0},
    {"winkel2", &FieldTexts::Angle2, run::AngleRange, 0},
    {"dwdt2", &FieldTexts::Omega2, run::AngularVelocityRange, 0},
    {"intervall", &FieldTexts::Interval, run::IntervalRange, 1},
    {"spurlaenge", &FieldTexts::TrailLength, run::TrailLengthRange, 25},
};

FieldTexts ReadFields(const CommandLine& line) {
    FieldTexts fields;
    for (const FieldOption& option : FieldOptions) {
        const Given* given = line.Last(option.Name);
        if (!given)
            continue;
        fields.*option.Field = option.Step == 0
                                   ? StartFieldText(given->Value, option.Range)
                                   : SpinnerText(given->Value, option.Range, option.Step);
    }
    if (const Given* mode = line.Last("variante"))
        fields.Mode = mode->Value == "1" ? run::Mode::Variante1 : run::Mode::Variante2;
    return fields;
}

} // namespace

StartUp ReadStartUp(int argc, const char* const* argv) {
    const ParsedLine parsed = Parse(Wirrlauf, argc, argv);
    StartUp startUp;
    if (!parsed.Fault.empty()) {
        startUp.Ends = true;
        startUp.ExitStatus = 2;
        startUp.Output = FaultText(Wirrlauf, parsed.Fault);
        return startUp;
    }
    const CommandLine& line = parsed.Line;
    if (const std::string_view first = line.FirstOf({"help", "version"}); !first.empty()) {
        startUp.Ends = true;
        startUp.Output = first == "help" ? Help(Wirrlauf) : VersionText(Wirrlauf);
    }
    startUp.RealTime = line.Has("echtzeit");
    startUp.SlowMotion = line.Has("zeitlupe");
    if (const Given* enlargement = line.Last("vergroessern"))
        startUp.Enlargement = NumberValue(*enlargement);
    startUp.Fields = ReadFields(line);
    return startUp;
}

} // namespace cli
