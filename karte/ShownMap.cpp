#include "karte/ShownMap.h"

#include "cli/KarteOptions.h"
#include "cli/Texts.h"
#include "karte/MapImage.h"
#include "karte/MapOrigin.h"
#include "run/NumericFields.h"
#include "run/RunStart.h"
#include "trennung/Measurement.h"
#include "trennung/PassTime.h"

#include <cmath>

namespace karte {
namespace {

// The texts are rounded to 6 decimals: centres of equal cells lie this close
// to their straight line.
constexpr double CentreTolerance = 2e-6;

// A single column or row has no spacing to read; it is shown one degree wide.
constexpr double LoneCellWidth = 1;

double Angle(const std::string& text) {
    return run::FieldTextToValue(text, run::AngleRange.Min, run::AngleRange.Max);
}

// The span of `count` equal cells whose centres are these, in order; nothing
// when the centres are not equally spaced in that order.
std::optional<AngleSpan> SpanOfCentres(const std::vector<double>& centres) {
    const std::size_t count = centres.size();
    const double step = count > 1
                            ? (centres.back() - centres.front()) / static_cast<double>(count - 1)
                            : LoneCellWidth;
    if (!(step > 0))
        return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) {
        if (std::fabs(centres[i] - (centres.front() + step * static_cast<double>(i))) >
            CentreTolerance)
            return std::nullopt;
    }
    return AngleSpan{centres.front() - step / 2, centres.back() + step / 2};
}

std::string Shown(std::string text) {
    std::string shown;
    for (const char c : text) {
        if (c == '.')
            shown += ',';
        else if (c == '-')
            shown += "\u2212";
        else
            shown += c;
    }
    return shown;
}

// A pass beyond the times of these options has no colour; ReadShownMap
// refuses such a file, and until then the cell draws as not parted.
void ValuesOf(const MapJob& job, const std::vector<std::int32_t>& passes, CellValues& values) {
    const std::size_t count = job.Times().size();
    for (std::size_t cell = 0; cell < passes.size(); ++cell) {
        const std::size_t pass = PassOf(passes[cell]);
        values.Set(cell, pass > 0 && pass <= count ? FlipValue(pass - 1, ArmOf(passes[cell]))
                                                   : NotParted);
    }
}

std::vector<std::uint8_t> PixelsOf(const MapJob& job, const std::vector<std::int32_t>& passes) {
    CellValues values(passes.size());
    ValuesOf(job, passes, values);
    return MapPixels(job, values);
}

} // namespace

ShownMap::ShownMap(const Settings& settings, MapData data)
    : settings_(settings), job_(settings_), data_(std::move(data)),
      pixels_(PixelsOf(job_, data_.Passes)) {}

DataRow ShownMap::Row(std::size_t cell) const {
    const auto width = static_cast<std::size_t>(data_.Width);
    const std::size_t pass = PassOf(data_.Passes[cell]);
    return {data_.Columns[cell % width], data_.Rows[cell / width], static_cast<std::int32_t>(pass),
            pass > 0 ? trennung::PassTimeText(pass, run::TimeStepFromInterval(settings_.Interval))
                     : std::string(),
            ArmOf(data_.Passes[cell])};
}

void ShownMap::CopyValues(CellValues& values) const {
    ValuesOf(job_, data_.Passes, values);
}

bool ShownMap::IsGridOfOptions() const {
    for (int column = 0; column < Width(); ++column) {
        if (job_.Cells().Texts(static_cast<std::size_t>(column)).Angle1 != data_.Columns[column])
            return false;
    }
    for (int row = 0; row < Height(); ++row) {
        if (job_.Cells().Texts(static_cast<std::size_t>(row) * Width()).Angle2 != data_.Rows[row])
            return false;
    }
    return true;
}

DataRow RowOfValue(const MapJob& job, std::size_t cell, std::int32_t value) {
    const CellTexts texts = job.Cells().Texts(cell);
    DataRow row;
    row.Angle1 = texts.Angle1;
    row.Angle2 = texts.Angle2;
    if (value >= 0) {
        row.Pass = static_cast<std::int32_t>(PassOf(value) + 1);
        row.Time = trennung::PassTimeText(PassOf(value) + 1,
                                          run::TimeStepFromInterval(job.Options().Interval));
        row.Arm = ArmOf(value);
    }
    return row;
}

std::variant<std::unique_ptr<ShownMap>, std::string> ReadShownMap(std::istream& in,
                                                                  const Settings& options) {
    // The options first: a file that names them is shown with them, and its
    // times are checked against them as its rows are read.
    Settings settings = options;
    std::optional<Settings> named;
    {
        auto comment = ReadCommentLine(in);
        if (auto* error = std::get_if<std::string>(&comment))
            return std::move(*error);
        if (const auto& line = std::get<std::optional<std::string>>(comment)) {
            auto read = SettingsOfCommentLine(*line);
            if (auto* error = std::get_if<std::string>(&read))
                return cli::Say(cli::texts::NotAMap, {*error});
            named = std::get<std::optional<Settings>>(read);
            if (named)
                AdoptCellOptions(settings, {}, *named, {});
        }
    }
    in.clear();
    in.seekg(0);
    const double timeStep = run::TimeStepFromInterval(settings.Interval);
    const std::vector<double> times = trennung::PassTimes(timeStep, settings.Duration);
    const TimeCheck timeFits = [&](std::int32_t pass, std::string_view time) {
        const auto index = static_cast<std::size_t>(pass - 1);
        return index < times.size() && IsTimeOfPass(time, index, times[index], timeStep);
    };
    auto read = ReadMap(in, nullptr, timeFits);
    if (auto* error = std::get_if<std::string>(&read))
        return std::move(*error);
    MapData& data = std::get<MapData>(read);
    std::vector<double> columns, risingRows;
    for (const std::string& column : data.Columns)
        columns.push_back(Angle(column));
    for (auto row = data.Rows.rbegin(); row != data.Rows.rend(); ++row)
        risingRows.push_back(Angle(*row));
    const auto span1 = SpanOfCentres(columns);
    const auto span2 = SpanOfCentres(risingRows);
    if (!span1 || !span2)
        return std::string(cli::Say(cli::texts::UnevenAngles));
    if (named && (named->Width != data.Width || named->Height != data.Height))
        return std::string(cli::Say(cli::texts::OtherResolution));
    if (named && named->Measurement != data.Measurement)
        return std::string(cli::Say(cli::texts::ColumnsOtherMeasurement));
    settings.Measurement = data.Measurement;
    if (!named) {
        settings.Angle1 = *span1;
        settings.Angle2 = *span2;
        settings.Width = data.Width;
        settings.Height = data.Height;
    }
    return std::make_unique<ShownMap>(settings, std::move(data));
}

std::string CellStatusText(const ShownMap& map, std::size_t cell) {
    return CellStatusText(map.Job(), map.Row(cell));
}

std::string CellPlaceText(const DataRow& row) {
    return cli::Say(cli::texts::CellPlace,
                    {cli::SayNumber(Shown(row.Angle1)), cli::SayNumber(Shown(row.Angle2))});
}

std::string CellStatusText(const MapJob& job, const DataRow& row) {
    using namespace cli::texts;
    const std::string text = CellPlaceText(row) + ": ";
    const bool flips = job.Options().Measurement == Measure::Flip;
    if (row.Pass == 0)
        return text + cli::Say(flips ? NoFlipUntil : NoPartingIn,
                               {cli::SayNumber(run::FormatNumber(job.Options().Duration, 1, 6))});
    const std::string time = cli::SayNumber(
        run::FormatNumber(job.Times()[static_cast<std::size_t>(row.Pass - 1)], 1, 3));
    if (!flips)
        return text + cli::Say(PartingAfter, {time});
    return text + cli::Say(FlipAfter, {time}) +
           (row.Arm == run::FlippedArm::Both ? std::string(cli::Say(FlipBothArms))
                                             : cli::Say(FlipArm, {ArmText(row.Arm)}));
}

std::vector<std::string> RunArguments(const ShownMap& map, std::size_t cell) {
    return RunArguments(map.Options(), map.Row(cell));
}

std::vector<std::string> RunArguments(const Settings& s, const DataRow& row) {
    // clang-format off
    return {"--winkel1",   run::WithDecimalComma(row.Angle1),
            "--dwdt1",     run::WithDecimalComma(TimeText(s.Omega1)),
            "--winkel2",   run::WithDecimalComma(row.Angle2),
            "--dwdt2",     run::WithDecimalComma(TimeText(s.Omega2)),
            "--intervall", run::WithDecimalComma(TimeText(s.Interval)),
            "--variante",  s.Mode == run::Mode::Variante1 ? "1" : "2",
            "--echtzeit"};
    // clang-format on
}

std::string RunIntervalNote(const ShownMap& map) {
    return RunIntervalNote(map.Options());
}

std::string RunIntervalNote(const Settings& options) {
    const double interval = options.Interval;
    const double whole = std::nearbyint(interval);
    if (whole == interval)
        return {};
    return cli::Say(cli::texts::RunsWholeInterval,
                    {cli::SayNumber(TimeText(whole)), cli::SayNumber(Shown(TimeText(interval)))});
}

} // namespace karte
