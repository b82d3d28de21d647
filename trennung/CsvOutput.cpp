#include "trennung/CsvOutput.h"

#include <charconv>
#include <string_view>

namespace trennung {
namespace {

void Put(std::ostream& out, double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out << std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

} // namespace

void WriteCsv(std::ostream& out, const Measurement& m) {
    out << "durchgang,zeit_s,abstand_zustand_variante1,abstand_zustand_variante2,"
           "abstand_pixel_variante1,abstand_pixel_variante2\n";
    for (std::size_t pass = 0; pass < m.Times.size(); ++pass) {
        out << pass + 1 << ',';
        Put(out, m.Times[pass]);
        for (const double value :
             {m.Variante1.Separation[pass], m.Variante2.Separation[pass],
              m.Variante1.PixelDistance[pass], m.Variante2.PixelDistance[pass]}) {
            out << ',';
            Put(out, value);
        }
        out << '\n';
    }
}

} // namespace trennung
