#include "trennung/SvgPlot.h"

#include "cli/Texts.h"
#include "run/NumericFields.h"
#include "trennung/Figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace trennung {
namespace {

constexpr int Width = 800;
constexpr int Height = 520; // the first panel
constexpr int Left = 80;    // room for the decade labels
constexpr int Right = 20;
constexpr int Top = 120; // the title, the start, the exponent and the legend above
constexpr int Bottom = 60;
constexpr int PlotWidth = Width - Left - Right;
constexpr int PlotHeight = Height - Top - Bottom;
// The second panel, below the first.
constexpr int PanelHeight = 360;
constexpr int PanelTop = Height + 20;
constexpr int PanelPlotTop = PanelTop + 74; // its title, its trend and a note above
constexpr int PanelPlotHeight = PanelTop + PanelHeight - Bottom - PanelPlotTop;
constexpr const char* Blue = "#0000ff";
constexpr const char* Red = "#ff0000";
constexpr const char* DarkBlue = "#000080";
constexpr const char* DarkRed = "#800000";
constexpr const char* Font = "font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\"";
constexpr const char* SmallFont = "font-family=\"DejaVu Sans, sans-serif\" font-size=\"10\"";

// A figure as the report in the program's language writes it.
std::string Said(double value, unsigned char decimals) {
    return cli::SayNumber(Number(value, decimals));
}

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
    out << "</g>\n<g " << Font << " fill=\"#000000\">\n";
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
            << "\" text-anchor=\"middle\">" << Said(t, 3) << "</text>\n";
    }
    out << "<text x=\"" << Left + PlotWidth / 2 << "\" y=\"" << Height - 16
        << "\" text-anchor=\"middle\">" << cli::Say(cli::texts::PlotTimeAxis) << "</text>\n"
        << "<text x=\"18\" y=\"" << Top + PlotHeight / 2 << "\" text-anchor=\"middle\" "
        << "transform=\"rotate(-90 18 " << Top + PlotHeight / 2 << ")\">"
        << cli::Say(cli::texts::PlotDistanceAxis) << "</text>\n"
        << "</g>\n";
}

void WriteHeading(std::ostream& out, const Settings& settings, const Findings& f) {
    using namespace cli::texts;
    const LyapunovEstimate& l = f.Lyapunov;
    out << "<g " << Font << " fill=\"#000000\">\n"
        << "<text x=\"" << Left << "\" y=\"22\" font-size=\"14\">" << cli::Say(PlotTitle)
        << "</text>\n"
        << "<text x=\"" << Left << "\" y=\"42\">"
        << cli::Say(PlotStart, {StartText(settings.Start, cli::ProgramLanguage())}) << "</text>\n"
        << "<text x=\"" << Left << "\" y=\"62\">"
        << cli::Say(PlotLyapunov,
                    {cli::SayNumber(LyapunovText(l)), cli::Say(f.Chaotic ? Chaotic : Regular)})
        << "</text>\n"
        << "<text x=\"" << Left + PlotWidth << "\" y=\"62\" text-anchor=\"end\">"
        << cli::Say(PlotFittedLine) << "</text>\n"
        << "<text x=\"" << Left << "\" y=\"82\" fill=\"" << Blue << "\">" << cli::Say(PlotModeOne)
        << "</text>\n"
        << "<text x=\"" << Left + 260 << "\" y=\"82\" fill=\"" << Red << "\">"
        << cli::Say(PlotModeTwo) << "</text>\n"
        << "<text x=\"" << Left << "\" y=\"102\">" << cli::Say(PlotCircles) << "</text>\n"
        << "<text x=\"" << Left << "\" y=\"116\">" << cli::Say(PlotCirclesOffLine) << "</text>\n"
        << "</g>\n";
}

// The fitted line over its range, and a ring where the drawn bobs first
// stand 1, 10 and 100 pixels apart.
void WriteFitAndPartings(std::ostream& out, const Axes& axes, const Measurement& m,
                         const ModeTrace& trace, const ModeFindings& found, const char* colour) {
    if (const auto& fit = found.Fit) {
        const double t0 = m.Times[fit->FirstPass], t1 = m.Times[fit->LastPass];
        const double y0 = fit->LogAtFirst / std::log(10.0);
        const double y1 = (fit->LogAtFirst + fit->Rate * (t1 - t0)) / std::log(10.0);
        out << "<line x1=\"" << Coord(axes.X(t0)) << "\" y1=\"" << Coord(axes.Y(y0)) << "\" x2=\""
            << Coord(axes.X(t1)) << "\" y2=\"" << Coord(axes.Y(y1)) << "\" stroke=\"" << colour
            << "\" stroke-width=\"2\" stroke-dasharray=\"8 4\"/>\n";
    }
    for (std::size_t level = 0; level < PixelLevelCount; ++level) {
        const auto& pass = found.Partings[level];
        if (!pass || !(trace.Separation[*pass] > 0))
            continue;
        const double x = axes.X(m.Times[*pass]);
        const double y = axes.Y(std::log10(trace.Separation[*pass]));
        out << "<circle cx=\"" << Coord(x) << "\" cy=\"" << Coord(y) << "\" r=\"4\" fill=\"none\" "
            << "stroke=\"" << colour << "\" stroke-width=\"1.5\"/>\n"
            << "<text x=\"" << Coord(x - 6) << "\" y=\"" << Coord(y - 6)
            << "\" text-anchor=\"end\" " << SmallFont << " fill=\"" << colour << "\">"
            << cli::Say(cli::texts::PlotPixelsDrawn, {Said(PixelLevels[level], 0)}) << "</text>\n";
    }
}

// Parting time over the size of the perturbation, the sizes on a logarithmic
// axis falling to the right; sizes that do not part sit on the top edge.
void WritePerturbationPanel(std::ostream& out, const Measurement& m, const Findings& f,
                            double duration) {
    double low = 0, high = 0;
    bool first = true;
    for (const PerturbationParting& p : f.Perturbations) {
        const double x = -std::log10(p.Size);
        low = first ? x : std::min(low, x);
        high = first ? x : std::max(high, x);
        first = false;
    }
    low = std::floor(low) - 1;
    high = std::ceil(high) + 1;
    // The time axis reaches just past the latest parting, in whole ticks.
    double latest = 0;
    for (const PerturbationParting& p : f.Perturbations)
        if (p.Pass)
            latest = std::max(latest, m.Times[*p.Pass]);
    const double step = TimeTickStep(latest > 0 ? latest : duration);
    const double axisEnd = latest > 0 ? std::ceil(latest / step * (1 + 1e-9)) * step : duration;
    const double top = PanelPlotTop;
    const auto px = [&](double size) {
        return Left + PlotWidth * ((-std::log10(size) - low) / (high - low));
    };
    const auto py = [&](double time) { return top + PanelPlotHeight * (1 - time / axisEnd); };
    out << "<g " << Font << " fill=\"#000000\">\n"
        << "<text x=\"" << Left << "\" y=\"" << PanelTop + 20 << "\" font-size=\"14\">"
        << cli::Say(cli::texts::PlotPanelTitle, {Said(PerturbationPartingPixels, 0)})
        << "</text>\n";
    for (int decade = static_cast<int>(low); decade <= static_cast<int>(high); ++decade) {
        const std::string exponent = (decade > 0 ? "−" : "") + std::to_string(std::abs(decade));
        out << "<text x=\"" << Coord(px(std::pow(10.0, -decade))) << "\" y=\""
            << top + PanelPlotHeight + 18 << "\" text-anchor=\"middle\">10<tspan dy=\"-6\" "
            << "font-size=\"9\">" << exponent << "</tspan></text>\n";
    }
    for (double t = 0; t <= axisEnd + step * 1e-9; t += step) {
        out << "<text x=\"" << Left - 8 << "\" y=\"" << Coord(py(t) + 4)
            << "\" text-anchor=\"end\">" << Said(t, 3) << "</text>\n";
    }
    const int middle = PanelPlotTop + PanelPlotHeight / 2;
    out << "<text x=\"" << Left + PlotWidth / 2 << "\" y=\"" << PanelTop + PanelHeight - 16
        << "\" text-anchor=\"middle\">" << cli::Say(cli::texts::PlotPerturbationAxis) << "</text>\n"
        << "<text x=\"18\" y=\"" << middle << "\" text-anchor=\"middle\" transform=\"rotate(-90 18 "
        << middle << ")\">" << cli::Say(cli::texts::PlotPartingAxis) << "</text>\n";
    if (f.Trend) {
        using namespace cli::texts;
        out << "<text x=\"" << Left << "\" y=\"" << PanelTop + 40 << "\">"
            << cli::Say(PlotTrend,
                        {cli::SayNumber(SecondsPerEFoldText(*f.Trend)),
                         cli::SayNumber(PowerText(*f.Trend)),
                         cli::Say(f.Trend->Logarithmic ? PlotTrendLogarithmic : PlotTrendPower)})
            << "</text>\n";
    }
    const bool anyUnparted = std::any_of(f.Perturbations.begin(), f.Perturbations.end(),
                                         [](const PerturbationParting& p) { return !p.Pass; });
    if (anyUnparted) {
        out << "<text x=\"" << Left << "\" y=\"" << PanelTop + 60 << "\">"
            << cli::Say(cli::texts::PlotUnparted, {Said(duration, 2)}) << "</text>\n";
    }
    out << "</g>\n";
    for (const PerturbationParting& p : f.Perturbations) {
        const double y = p.Pass ? py(m.Times[*p.Pass]) : top;
        out << "<circle cx=\"" << Coord(px(p.Size)) << "\" cy=\"" << Coord(y) << "\" r=\"5\" "
            << (p.Pass ? "fill=\"#0000ff\"" : "fill=\"none\" stroke=\"#0000ff\"") << "/>\n";
    }
    out << "<rect x=\"" << Left << "\" y=\"" << Coord(top) << "\" width=\"" << PlotWidth
        << "\" height=\"" << PanelPlotHeight << "\" fill=\"none\" stroke=\"#000000\"/>\n";
}

} // namespace

void WriteSvg(std::ostream& out, const Settings& settings, const Measurement& m,
              const Findings& f) {
    const Axes axes = AxesFor(m);
    const bool panel = !f.Perturbations.empty();
    const int height = panel ? PanelTop + PanelHeight : Height;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << Width << ' ' << height << "\">\n"
        << "<rect width=\"" << Width << "\" height=\"" << height << "\" fill=\"#ffffff\"/>\n";
    WriteHeading(out, settings, f);
    WriteGrid(out, axes);
    const std::string pixelY = Coord(axes.Y(std::log10(m.OnePixel)));
    out << "<line x1=\"" << Left << "\" y1=\"" << pixelY << "\" x2=\"" << Left + PlotWidth
        << "\" y2=\"" << pixelY << "\" stroke=\"#000000\" stroke-dasharray=\"6 4\"/>\n"
        << "<text x=\"" << Left + PlotWidth - 4 << "\" y=\""
        << Coord(axes.Y(std::log10(m.OnePixel)) - 5) << "\" text-anchor=\"end\" " << Font << ">"
        << cli::Say(cli::texts::PlotOnePixel) << "</text>\n";
    WriteTrace(out, axes, m.Times, m.Variante1, Blue);
    WriteTrace(out, axes, m.Times, m.Variante2, Red);
    WriteFitAndPartings(out, axes, m, m.Variante1, f.Variante1, DarkBlue);
    WriteFitAndPartings(out, axes, m, m.Variante2, f.Variante2, DarkRed);
    out << "<rect x=\"" << Left << "\" y=\"" << Top << "\" width=\"" << PlotWidth << "\" height=\""
        << PlotHeight << "\" fill=\"none\" stroke=\"#000000\"/>\n";
    if (panel)
        WritePerturbationPanel(out, m, f, settings.Duration);
    out << "</svg>\n";
}

} // namespace trennung
