#include "karte/DataFile.h"

#include "run/NumericFields.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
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

void WriteData(std::ostream& out, const MapJob& job, const CellValues& values) {
    out << DataHeader << '\n';
    const std::vector<double>& times = job.Times();
    for (std::size_t cell = 0; cell < values.Size(); ++cell) {
        const std::int32_t value = values.Get(cell);
        if (value == NotDone)
            continue;
        const CellTexts texts = job.Cells().Texts(cell);
        out << texts.Angle1 << ',' << texts.Angle2 << ',';
        if (value != NotParted)
            out << value + 1 << ',' << TimeText(times[static_cast<std::size_t>(value)]);
        else
            out << ',';
        out << '\n';
    }
}

bool SaveFileAtomically(const std::string& path, const std::function<void(std::ostream&)>& write) {
    const std::string temporary = path + ".teil";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (file)
            write(file);
        if (file)
            file.close();
        if (!file) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!synced || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

namespace {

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

std::variant<std::vector<DataRow>, std::string> ReadDataRows(std::istream& in) {
    std::string line;
    if (!std::getline(in, line) || line != DataHeader)
        return std::string("keine Karte: die erste Zeile ist nicht „") + std::string(DataHeader) +
               "“";
    std::vector<DataRow> rows;
    for (std::size_t number = 2; std::getline(in, line); ++number) {
        const auto bad = [&](const char* why) {
            return "keine Karte: Zeile " + std::to_string(number) + " " + why;
        };
        if (in.eof())
            return bad("endet nicht mit einem Zeilenende");
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() != 4)
            return bad("hat nicht vier Felder");
        if (!IsDecimal(fields[0]) || !IsDecimal(fields[1]))
            return bad("hat keine Winkel");
        DataRow row{std::string(fields[0]), std::string(fields[1]), 0, std::string(fields[3])};
        if (fields[2].empty() != fields[3].empty())
            return bad("hat einen Durchgang ohne Zeit oder eine Zeit ohne Durchgang");
        if (!fields[2].empty()) {
            const auto [end, error] =
                std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), row.Pass);
            if (error != std::errc() || end != fields[2].data() + fields[2].size() || row.Pass < 1)
                return bad("hat keinen Durchgang");
            double time = 0;
            const auto [timeEnd, timeError] =
                std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), time);
            if (timeError != std::errc() || timeEnd != fields[3].data() + fields[3].size())
                return bad("hat keine Zeit");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::variant<MapData, std::string> ReadMap(std::istream& in) {
    auto read = ReadDataRows(in);
    if (auto* error = std::get_if<std::string>(&read))
        return std::move(*error);
    auto& rows = std::get<std::vector<DataRow>>(read);
    if (rows.empty())
        return std::string("keine Karte: die Datei hat keine Zellen");
    std::size_t width = 1;
    while (width < rows.size() && rows[width].Angle2 == rows[0].Angle2)
        ++width;
    if (rows.size() % width != 0)
        return std::string(
            "keine ganze Karte: Zeilen fehlen (unterbrochen? weiter mit --fortsetzen)");
    // Without the locale: a window's Qt sets it to the user's, with its comma.
    const auto value = [](const std::string& text) {
        double number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    };
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const DataRow& top = rows[k % width];
        const DataRow& left = rows[k - k % width];
        const bool inOrder =
            (k < width ? k == 0 || value(rows[k - 1].Angle1) < value(rows[k].Angle1)
                       : rows[k].Angle1 == top.Angle1) &&
            (k % width == 0 ? k == 0 || value(rows[k - width].Angle2) > value(rows[k].Angle2)
                            : rows[k].Angle2 == left.Angle2);
        if (!inOrder) {
            return "keine ganze Karte: Zeile " + std::to_string(k + 2) +
                   " passt nicht in das Raster (fehlen Zeilen?)";
        }
    }
    MapData map;
    map.Width = static_cast<int>(width);
    map.Height = static_cast<int>(rows.size() / width);
    map.Cells = std::move(rows);
    return map;
}

std::optional<std::string> RestoreCells(const MapJob& job, const std::vector<DataRow>& rows,
                                        CellValues& values) {
    const Grid& grid = job.Cells();
    const std::vector<double>& times = job.Times();
    std::size_t cell = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DataRow& row = rows[i];
        const std::string where = "Zeile " + std::to_string(i + 2) + " der Datei ";
        // Cells that were not finished have no row: the next cell with these
        // texts is the one. Two cells with the same texts have the same value.
        while (cell < grid.Cells()) {
            const CellTexts texts = grid.Texts(cell);
            if (texts.Angle1 == row.Angle1 && texts.Angle2 == row.Angle2)
                break;
            ++cell;
        }
        if (cell == grid.Cells())
            return where + "ist keine Zelle dieser Karte (andere Winkel oder Auflösung?)";
        if (row.Pass == 0) {
            values.Set(cell, NotParted);
        } else {
            const auto pass = static_cast<std::size_t>(row.Pass - 1);
            if (pass >= times.size() || TimeText(times[pass]) != row.Time)
                return where +
                       "passt nicht zu diesen Optionen (anderes Intervall oder andere Dauer?)";
            values.Set(cell, static_cast<std::int32_t>(pass));
        }
        ++cell;
    }
    return std::nullopt;
}

} // namespace karte
