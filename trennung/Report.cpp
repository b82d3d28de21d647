#include "trennung/Report.h"

#include "run/NumericFields.h"
#include "trennung/Analysis.h"

#include <cmath>
#include <string>

namespace trennung {
namespace {

std::string Number(double value, unsigned char decimals) {
    return run::FormatNumber(value, 1, decimals);
}

std::string PassText(const Measurement& m, std::size_t pass) {
    return Number(m.Times[pass], 2) + " s (Durchgang " + std::to_string(pass + 1) + ")";
}

void WriteMode(std::ostream& out, const char* title, const ModeTrace& trace, const Measurement& m,
               double duration) {
    out << title << '\n';
    for (const double pixels : PixelLevels) {
        out << "  mindestens " << Number(pixels, 0) << " Pixel auseinander: ";
        if (const auto pass = FirstPassApart(trace.PixelDistance, pixels))
            out << "nach " << PassText(m, *pass) << '\n';
        else
            out << "nicht innerhalb von " << Number(duration, 2) << " s\n";
    }
    out << "  Wachstumsrate des Abstands im Zustandsraum: ";
    const auto fit = FitGrowth(m.Times, trace.Separation, m.OnePixel);
    if (!fit) {
        out << "nicht bestimmt (der Abstand wächst nicht von weit unter einem Pixel bis zu "
               "einem Pixel)\n";
        return;
    }
    out << Number(fit->Rate, 3) << " pro Sekunde";
    if (fit->Rate > 0)
        out << " (verzehnfacht sich alle " << Number(std::log(10.0) / fit->Rate, 1) << " s)";
    const auto pixels = [&](std::size_t pass) { return trace.Separation[pass] / m.OnePixel; };
    out << "\n    Gerade durch den Logarithmus von " << PassText(m, fit->FirstPass) << "\n"
        << "    bis " << PassText(m, fit->LastPass) << ", Abstand von "
        << Number(pixels(fit->FirstPass), 4) << " bis " << Number(pixels(fit->LastPass), 2)
        << " Pixel\n";
    if (fit->FirstPass == 0 && pixels(0) > FitLowerFraction) {
        out << "    (schon zu Beginn nicht weit unter einem Pixel: die Gerade schließt den "
               "Anlauf ein und ist nur grob)\n";
    }
}

} // namespace

void WriteReport(std::ostream& out, const Settings& settings, const Measurement& m) {
    const run::StartValues& s = settings.Start;
    out << "Startwerte: Winkel 1 = " << Number(s.Angle1, 6)
        << "°, dW/dt 1 = " << Number(s.Omega1, 6) << " rad/s, Winkel 2 = " << Number(s.Angle2, 6)
        << "°, dW/dt 2 = " << Number(s.Omega2, 6) << " rad/s, Intervall " << Number(s.Interval, 6)
        << " ms\n"
        << "Gerechnet: " << m.Times.size() << " Durchgänge bis " << Number(m.Times.back(), 2)
        << " s, wie ein Lauf im Fenster; die Zeiten sind die der Zeitanzeige in dem Durchgang,\n"
        << "der den Abstand zuerst zeigt. Ein Pixel entspricht einem Abstand von "
        << Number(m.OnePixel, 6) << " im Zustandsraum.\n\n";
    WriteMode(out, "Variante 1 (Doppelpendel 2 unten 0,001 rad/s schneller):", m.Variante1, m,
              settings.Duration);
    out << '\n';
    WriteMode(out, "Variante 2 (Doppelpendel 2 mit extended gerechnet):", m.Variante2, m,
              settings.Duration);
}

} // namespace trennung
