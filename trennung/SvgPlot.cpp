#include "trennung/SvgPlot.h"

#include "run/NumericFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace trennung {
namespace {

constexpr int Width = 800;
constexpr int Height = 480;
constexpr int Left = 80; // room for the decade labels
constexpr int Right = 20;
constexpr int Top = 50;
constexpr int Bottom = 60;
constexpr int PlotWidth = Width - Left - Right;
constexpr int PlotHeight = Height - Top - Bottom;
constexpr const char* Blue = "#0000ff";
constexpr const char* Red = "#ff0000";

// Coordinates with two decimals, whatever the locale.
std::string Coord(double value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

struct Axes {
    double Duration;
    int LowDecade;
    int HighDecade;
    double X(double time) const { return Left + PlotWidth * (time / Duration); }
    double Y(double log10Value) const {
        return Top + PlotHeight * (HighDecade - log10Value) / (HighDecade - LowDecade);
    }
};

Axes AxesFor(const Measurement& m) {
    double low = std::log10(m.OnePixel);
    double high = low;
    for (const ModeTrace* trace : {&m.Variante1, &m.Variante2}) {
        for (const double s : trace->Separation) {
            if (s > 0) {
                low = std::min(low, std::log10(s));
                high = std::max(high, std::log10(s));
            }
        }
    }
    Axes axes{m.Times.back(), static_cast<int>(std::floor(low)), static_cast<int>(std::ceil(high))};
    if (axes.HighDecade == axes.LowDecade)
        ++axes.HighDecade;
    return axes;
}

// The time axis in steps of 1, 2 or 5 times a power of ten, ten steps at most.
double TimeTickStep(double duration) {
    double step = std::pow(10.0, std::floor(std::log10(duration / 10)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (duration / (step * factor) <= 10)
            return step * factor;
    }
    return step * 10;
}

// One polyline per trace, thinned to the lowest and the highest value of each
// pixel column in the order they came; a zero separation leaves a gap.
void WriteTrace(std::ostream& out, const Axes& axes, const std::vector<double>& times,
                const ModeTrace& trace, const char* colour) {
    std::string path;
    bool penDown = false;
    int column = -1;
    std::size_t lowest = 0, highest = 0;
    bool any = false;
    const auto flush = [&] {
        if (!any)
            return;
        for (const std::size_t i : {std::min(lowest, highest), std::max(lowest, highest)}) {
            path += penDown ? " L" : " M";
            path += Coord(axes.X(times[i])) + ' ' + Coord(axes.Y(std::log10(trace.Separation[i])));
            penDown = true;
        }
        any = false;
    };
    for (std::size_t i = 0; i < times.size(); ++i) {
        const int c = static_cast<int>(PlotWidth * (times[i] / axes.Duration));
        if (c != column) {
            flush();
            column = c;
        }
        const double s = trace.Separation[i];
        if (!(s > 0)) {
            flush();
            penDown = false;
            continue;
        }
        if (!any) {
            lowest = highest = i;
            any = true;
        } else if (s < trace.Separation[lowest]) {
            lowest = i;
        } else if (s > trace.Separation[highest]) {
            highest = i;
        }
    }
    flush();
    if (!path.empty()) {
        out << "<path fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1\" d=\""
            << path.substr(1) << "\"/>\n";
    }
}

void WriteGrid(std::ostream& out, const Axes& axes) {
    out << "<g stroke=\"#d0d0d0\" stroke-width=\"1\">\n";
    for (int decade = axes.LowDecade; decade <= axes.HighDecade; ++decade) {
        const std::string y = Coord(axes.Y(decade));
        out << "<line x1=\"" << Left << "\" y1=\"" << y << "\" x2=\"" << Left + PlotWidth
            << "\" y2=\"" << y << "\"/>\n";
    }
    out << "</g>\n<g font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\" fill=\"#000000\">\n";
    const int labelEvery = (axes.HighDecade - axes.LowDecade + 11) / 12; // a dozen labels at most
    for (int decade = axes.HighDecade; decade >= axes.LowDecade; decade -= labelEvery) {
        const std::string exponent = (decade < 0 ? "−" : "") + std::to_string(std::abs(decade));
        out << "<text x=\"" << Left - 8 << "\" y=\"" << Coord(axes.Y(decade) + 4)
            << "\" text-anchor=\"end\">10<tspan dy=\"-6\" font-size=\"9\">" << exponent
            << "</tspan></text>\n";
    }
    const double step = TimeTickStep(axes.Duration);
    for (double t = 0; t <= axes.Duration + step * 1e-9; t += step) {
        out << "<text x=\"" << Coord(axes.X(t)) << "\" y=\"" << Top + PlotHeight + 18
            << "\" text-anchor=\"middle\">" << run::FormatNumber(t, 1, 3) << "</text>\n";
    }
    out << "<text x=\"" << Left + PlotWidth / 2 << "\" y=\"" << Height - 16
        << "\" text-anchor=\"middle\">Zeit (s)</text>\n"
        << "<text x=\"18\" y=\"" << Top + PlotHeight / 2 << "\" text-anchor=\"middle\" "
        << "transform=\"rotate(-90 18 " << Top + PlotHeight / 2
        << ")\">Abstand im Zustandsraum</text>\n"
        << "<text x=\"" << Left << "\" y=\"22\" font-size=\"14\">Wie schnell sich die beiden "
        << "Doppelpendel trennen</text>\n"
        << "<text x=\"" << Left << "\" y=\"40\" fill=\"" << Blue
        << "\">Variante 1: 0,001 rad/s schneller</text>\n"
        << "<text x=\"" << Left + 260 << "\" y=\"40\" fill=\"" << Red
        << "\">Variante 2: extended statt double</text>\n"
        << "</g>\n";
}

} // namespace

void WriteSvg(std::ostream& out, const Measurement& m) {
    const Axes axes = AxesFor(m);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Width << "\" height=\"" << Height
        << "\" viewBox=\"0 0 " << Width << ' ' << Height << "\">\n"
        << "<rect width=\"" << Width << "\" height=\"" << Height << "\" fill=\"#ffffff\"/>\n";
    WriteGrid(out, axes);
    const std::string pixelY = Coord(axes.Y(std::log10(m.OnePixel)));
    out << "<line x1=\"" << Left << "\" y1=\"" << pixelY << "\" x2=\"" << Left + PlotWidth
        << "\" y2=\"" << pixelY << "\" stroke=\"#000000\" stroke-dasharray=\"6 4\"/>\n"
        << "<text x=\"" << Left + PlotWidth - 4 << "\" y=\""
        << Coord(axes.Y(std::log10(m.OnePixel)) - 5)
        << "\" text-anchor=\"end\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">"
        << "1 Pixel auf dem Bildschirm</text>\n";
    WriteTrace(out, axes, m.Times, m.Variante1, Blue);
    WriteTrace(out, axes, m.Times, m.Variante2, Red);
    out << "<rect x=\"" << Left << "\" y=\"" << Top << "\" width=\"" << PlotWidth << "\" height=\""
        << PlotHeight << "\" fill=\"none\" stroke=\"#000000\"/>\n"
        << "</svg>\n";
}

} // namespace trennung
