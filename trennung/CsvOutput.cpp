#include "trennung/CsvOutput.h"

#include "trennung/PassTime.h"

#include <charconv>
#include <string_view>

namespace trennung {
namespace {

void Put(std::ostream& out, double value, char decimalSeparator) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    for (char* c = buffer; c != end; ++c) {
        if (*c == '.')
            *c = decimalSeparator;
    }
    out << std::string_view(buffer, static_cast<std::size_t>(end - buffer));
}

} // namespace

void WriteCsv(std::ostream& out, const Measurement& m, bool german) {
    const char separator = german ? ';' : ',';
    const char decimal = german ? ',' : '.';
    for (const std::string_view column :
         {"durchgang", "zeit_s", "abstand_zustand_variante1", "abstand_zustand_variante2",
          "abstand_pixel_variante1", "abstand_pixel_variante2"}) {
        if (column != "durchgang")
            out << separator;
        out << column;
    }
    out << '\n';
    for (std::size_t pass = 0; pass < m.Times.size(); ++pass) {
        out << pass + 1 << separator << PassTimeText(pass + 1, m.TimeStep, decimal);
        for (const double value :
             {m.Variante1.Separation[pass], m.Variante2.Separation[pass],
              m.Variante1.PixelDistance[pass], m.Variante2.PixelDistance[pass]}) {
            out << separator;
            Put(out, value, decimal);
        }
        out << '\n';
    }
}

} // namespace trennung
