#include "karte/DataFile.h"

#include "cli/KarteOptions.h"
#include "cli/Texts.h"
#include "karte/MapOrigin.h"
#include "run/NumericFields.h"
#include "run/RunStart.h"
#include "trennung/PassTime.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>

namespace karte {

std::string TimeText(double seconds) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return std::string(buffer, result.ptr);
}

std::string_view ArmText(run::FlippedArm arm) {
    switch (arm) {
    case run::FlippedArm::Upper:
        return "1";
    case run::FlippedArm::Lower:
        return "2";
    case run::FlippedArm::Both:
        return "beide";
    case run::FlippedArm::None:
        break;
    }
    return {};
}

void WriteDataHead(std::ostream& out, const Settings& settings) {
    out << CommentLine(settings) << '\n'
        << (settings.Measurement == Measure::Flip ? FlipDataHeader : DataHeader) << '\n';
}

void WriteData(std::ostream& out, const MapJob& job, const CellValues& values) {
    const bool flips = job.Options().Measurement == Measure::Flip;
    WriteDataHead(out, job.Options());
    const double timeStep = run::TimeStepFromInterval(job.Options().Interval);
    for (std::size_t cell = 0; cell < values.Size(); ++cell) {
        const std::int32_t value = values.Get(cell);
        if (value == NotDone)
            continue;
        const CellTexts texts = job.Cells().Texts(cell);
        out << texts.Angle1 << ',' << texts.Angle2 << ',';
        if (value != NotParted) {
            const std::size_t pass = PassOf(value) + 1;
            out << pass << ',' << trennung::PassTimeText(pass, timeStep);
            if (flips)
                out << ',' << ArmText(ArmOf(value));
        } else {
            out << (flips ? ",," : ",");
        }
        out << '\n';
    }
}

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The lines of a file as a spreadsheet may save it, each read with a limit.
class Lines {
  public:
    explicit Lines(std::istream& in) : in_(in) {}

    enum class Got { Line, End, TooLong };

    // The next line without its line end (LF or CRLF); the first without a
    // byte order mark.
    Got Next(std::string& line) {
        line.clear();
        ++number_;
        for (;;) {
            const int c = in_.get();
            if (c == std::char_traits<char>::eof()) {
                ended_ = true;
                if (line.empty())
                    return Got::End;
                break;
            }
            if (c == '\n')
                break;
            if (line.size() == LongestLine)
                return Got::TooLong;
            line.push_back(static_cast<char>(c));
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (number_ == 1 && line.starts_with(ByteOrderMark))
            line.erase(0, ByteOrderMark.size());
        return Got::Line;
    }
    std::size_t Number() const { return number_; }
    // The last line read had no line end.
    bool Unterminated() const { return ended_; }

  private:
    std::istream& in_;
    std::size_t number_ = 0;
    bool ended_ = false;
};

std::string TooLong(std::size_t number) {
    return cli::Say(cli::texts::LineTooLong, {std::to_string(number)});
}

// Reads up to the header: the comment lines above it, the first of them of
// this program into `comment`. A German message when no header follows.
std::optional<std::string> ReadTop(Lines& lines, std::string& line, std::string* comment,
                                   Measure* measure = nullptr) {
    bool commented = false;
    for (;;) {
        const Lines::Got got = lines.Next(line);
        if (got == Lines::Got::TooLong)
            return TooLong(lines.Number());
        if (got == Lines::Got::End || !line.starts_with('#'))
            break;
        if (comment && !commented && line.starts_with(CommentLead)) {
            *comment = line;
            commented = true;
        }
    }
    if (line != DataHeader && line != FlipDataHeader)
        return cli::Say(cli::texts::NoHeader,
                        {std::string(cli::Say(cli::texts::OpeningQuote)) + std::string(DataHeader) +
                         std::string(cli::Say(cli::texts::ClosingQuote))});
    if (measure)
        *measure = line == FlipDataHeader ? Measure::Flip : Measure::Parting;
    return std::nullopt;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos)
            return fields;
        line.remove_prefix(comma + 1);
    }
}

bool IsDecimal(std::string_view text) {
    return text.find(',') == std::string_view::npos && run::FieldTextIsNumber(text) &&
           text.find_first_of(" eE") == std::string_view::npos;
}

} // namespace

std::optional<std::string> ReadDataRows(std::istream& in, std::string* comment, const RowSink& take,
                                        Measure* measure) {
    Lines lines(in);
    std::string line;
    Measure header = Measure::Parting;
    if (auto fault = ReadTop(lines, line, comment, &header))
        return fault;
    if (measure)
        *measure = header;
    const std::size_t fieldCount = header == Measure::Flip ? 5 : 4;
    DataRow row; // one for all rows: reading keeps nothing per row
    for (;;) {
        const Lines::Got got = lines.Next(line);
        if (got == Lines::Got::End)
            return std::nullopt;
        const std::size_t number = lines.Number();
        if (got == Lines::Got::TooLong)
            return TooLong(number);
        const auto bad = [&](const cli::Text& why) {
            return cli::Say(cli::texts::BadLine, {std::to_string(number), cli::Say(why)});
        };
        if (lines.Unterminated())
            return bad(cli::texts::LineUnterminated);
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() != fieldCount)
            return bad(fieldCount == 4 ? cli::texts::NotFourFields : cli::texts::NotFiveFields);
        if (!IsDecimal(fields[0]) || !IsDecimal(fields[1]))
            return bad(cli::texts::NoAngles);
        row.Angle1.assign(fields[0]);
        row.Angle2.assign(fields[1]);
        row.Time.assign(fields[3]);
        row.Pass = 0;
        row.Arm = run::FlippedArm::None;
        if (fields[2].empty() != fields[3].empty())
            return bad(cli::texts::PassWithoutTime);
        if (!fields[2].empty()) {
            const auto [end, error] =
                std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), row.Pass);
            if (error != std::errc() || end != fields[2].data() + fields[2].size() || row.Pass < 1)
                return bad(cli::texts::NoPass);
            double time = 0;
            const auto [timeEnd, timeError] =
                std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), time);
            if (timeError != std::errc() || timeEnd != fields[3].data() + fields[3].size())
                return bad(cli::texts::NoTime);
        }
        if (fieldCount == 5) {
            for (const run::FlippedArm arm :
                 {run::FlippedArm::Upper, run::FlippedArm::Lower, run::FlippedArm::Both}) {
                if (fields[4] == ArmText(arm))
                    row.Arm = arm;
            }
            if (fields[2].empty() != (row.Arm == run::FlippedArm::None))
                return bad(cli::texts::NoArm);
        }
        if (auto fault = take(row, number))
            return fault;
    }
}

std::variant<std::vector<DataRow>, std::string> ReadDataRows(std::istream& in, std::string* comment,
                                                             Measure* measure) {
    std::vector<DataRow> rows;
    if (auto fault = ReadDataRows(
            in, comment,
            [&](const DataRow& row, std::size_t) {
                rows.push_back(row);
                return std::optional<std::string>();
            },
            measure))
        return std::move(*fault);
    return rows;
}

std::variant<std::optional<std::string>, std::string> ReadCommentLine(std::istream& in) {
    Lines lines(in);
    std::string line, comment;
    if (auto fault = ReadTop(lines, line, &comment))
        return std::move(*fault);
    return comment.empty() ? std::nullopt : std::optional(comment);
}

std::variant<MapData, std::string> ReadMap(std::istream& in, std::string* comment,
                                           const TimeCheck& timeFits) {
    MapData map;
    std::size_t width = 0; // 0 while the top row is read
    std::size_t cells = 0;
    // Without the locale: a window's Qt sets it to the user's, with its comma.
    const auto value = [](const std::string& text) {
        double number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    };
    const auto largest = static_cast<std::size_t>(cli::LargestMapSide);
    auto fault = ReadDataRows(
        in, comment,
        [&](const DataRow& row, std::size_t line) {
            const auto outOfGrid = [&] {
                return std::optional(cli::Say(cli::texts::OutOfGrid, {std::to_string(line)}));
            };
            if (width == 0 && (map.Rows.empty() || row.Angle2 == map.Rows.front())) {
                // The top row, growing to the right.
                if (!map.Columns.empty() && !(value(map.Columns.back()) < value(row.Angle1)))
                    return outOfGrid();
                if (map.Columns.size() == largest)
                    return std::optional(
                        cli::Say(cli::texts::TooManyCells, {std::to_string(largest)}));
                map.Columns.push_back(row.Angle1);
                if (map.Rows.empty())
                    map.Rows.push_back(row.Angle2);
            } else {
                width = map.Columns.size();
                const std::size_t column = cells % width;
                if (row.Angle1 != map.Columns[column])
                    return outOfGrid();
                if (column == 0) {
                    // A new row, below the last.
                    if (!(value(map.Rows.back()) > value(row.Angle2)))
                        return outOfGrid();
                    if (map.Rows.size() == largest)
                        return std::optional(
                            cli::Say(cli::texts::TooManyCells, {std::to_string(largest)}));
                    map.Rows.push_back(row.Angle2);
                } else if (row.Angle2 != map.Rows.back()) {
                    return outOfGrid();
                }
            }
            if (timeFits && row.Pass > 0 && !timeFits(row.Pass, row.Time))
                return std::optional(
                    cli::Say(cli::texts::LineOtherOptions, {std::to_string(line)}));
            map.Passes.push_back(FlipValue(static_cast<std::size_t>(row.Pass), row.Arm));
            ++cells;
            return std::optional<std::string>();
        },
        &map.Measurement);
    if (fault)
        return std::move(*fault);
    if (cells == 0)
        return std::string(cli::Say(cli::texts::NoCells));
    if (cells % map.Columns.size() != 0)
        return std::string(cli::Say(cli::texts::LinesMissing));
    map.Width = static_cast<int>(map.Columns.size());
    map.Height = static_cast<int>(map.Rows.size());
    return map;
}

namespace {

// Whether neighbouring cells can have the same 6-decimal texts.
bool SharesTexts(const Settings& s) {
    constexpr double Resolution = 2e-6;
    return (s.Angle1.To - s.Angle1.From) / s.Width < Resolution ||
           (s.Angle2.To - s.Angle2.From) / s.Height < Resolution;
}

// The cell whose centre a row's angles name, if they are inside the map.
std::optional<std::size_t> PlacedCell(const Settings& s, const DataRow& row) {
    double angle1 = 0, angle2 = 0;
    std::from_chars(row.Angle1.data(), row.Angle1.data() + row.Angle1.size(), angle1);
    std::from_chars(row.Angle2.data(), row.Angle2.data() + row.Angle2.size(), angle2);
    const double column =
        std::floor((angle1 - s.Angle1.From) / (s.Angle1.To - s.Angle1.From) * s.Width);
    const double line =
        std::floor((s.Angle2.To - angle2) / (s.Angle2.To - s.Angle2.From) * s.Height);
    if (!(column >= 0 && column < s.Width && line >= 0 && line < s.Height))
        return std::nullopt;
    return static_cast<std::size_t>(line) * static_cast<std::size_t>(s.Width) +
           static_cast<std::size_t>(column);
}

} // namespace

bool IsTimeOfPass(std::string_view text, std::size_t pass, double shownTime, double timeStep) {
    return text == trennung::PassTimeText(pass + 1, timeStep) || text == TimeText(shownTime);
}

CellRestorer::CellRestorer(const MapJob& job, CellValues& values)
    : job_(job), values_(values), timeStep_(run::TimeStepFromInterval(job.Options().Interval)),
      finest_(SharesTexts(job.Options())) {}

std::optional<std::string> CellRestorer::Take(const DataRow& row, std::size_t line) {
    const Grid& grid = job_.Cells();
    const std::vector<double>& times = job_.Times();
    // Cells that were not finished have no row: the next cell with these
    // texts is the one, found where its angles put it. Only on a grid so fine
    // that neighbours share their texts is it looked for cell by cell. Two
    // cells with the same texts have the same value.
    if (const auto placed = PlacedCell(job_.Options(), row); placed && *placed >= cell_) {
        const CellTexts texts = grid.Texts(*placed);
        if (texts.Angle1 == row.Angle1 && texts.Angle2 == row.Angle2)
            cell_ = *placed;
        else if (!finest_)
            cell_ = grid.Cells();
    } else if (!finest_) {
        cell_ = grid.Cells();
    }
    while (finest_ && cell_ < grid.Cells()) {
        const CellTexts texts = grid.Texts(cell_);
        if (texts.Angle1 == row.Angle1 && texts.Angle2 == row.Angle2)
            break;
        ++cell_;
    }
    if (cell_ == grid.Cells())
        return cli::Say(cli::texts::LineNoCell, {std::to_string(line)});
    if (row.Pass == 0) {
        values_.Set(cell_, NotParted);
    } else {
        const auto pass = static_cast<std::size_t>(row.Pass - 1);
        if (pass >= times.size() || !IsTimeOfPass(row.Time, pass, times[pass], timeStep_))
            return cli::Say(cli::texts::LineOtherOptions, {std::to_string(line)});
        values_.Set(cell_, FlipValue(pass, row.Arm));
    }
    ++cell_;
    return std::nullopt;
}

std::optional<std::string> RestoreCells(const MapJob& job, const std::vector<DataRow>& rows,
                                        CellValues& values) {
    CellRestorer restorer(job, values);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (auto fault = restorer.Take(rows[i], i + 2))
            return fault;
    }
    return std::nullopt;
}

} // namespace karte
