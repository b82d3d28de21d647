#include "karte/SvgPoster.h"

#include "cli/Texts.h"
#include "dynamics/Trig.h"
#include "karte/AxisTicks.h"
#include "karte/MapImage.h"
#include "karte/MapOrigin.h"
#include "run/NumericFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace karte {

namespace {

constexpr char Base64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

void Base64Writer::Put(unsigned char byte) {
    group_[inGroup_++] = byte;
    if (inGroup_ == 3)
        WriteGroup();
}

// Four digits for the bytes in the group; those for bytes it lacks are '='.
void Base64Writer::WriteGroup() {
    for (std::size_t k = inGroup_; k < 3; ++k)
        group_[k] = 0;
    if (inText_ + 4 > text_.size())
        Flush();
    const std::uint32_t group = group_[0] << 16 | group_[1] << 8 | group_[2];
    for (std::size_t k = 0; k < 4; ++k)
        text_[inText_++] = k <= inGroup_ ? Base64Digits[(group >> (18 - 6 * k)) & 63] : '=';
    inGroup_ = 0;
}

void Base64Writer::Flush() {
    out_.write(text_.data(), static_cast<std::streamsize>(inText_));
    inText_ = 0;
}

Base64Writer::int_type Base64Writer::overflow(int_type byte) {
    if (!traits_type::eq_int_type(byte, traits_type::eof()))
        Put(static_cast<unsigned char>(traits_type::to_char_type(byte)));
    return traits_type::not_eof(byte);
}

std::streamsize Base64Writer::xsputn(const char* bytes, std::streamsize count) {
    for (std::streamsize i = 0; i < count; ++i)
        Put(static_cast<unsigned char>(bytes[i]));
    return count;
}

void Base64Writer::Finish() {
    if (inGroup_ > 0)
        WriteGroup();
    Flush();
}

namespace {

constexpr double Left = 90, Top = 90, MapSide = 600, BarGap = 40, BarWidth = 24;
constexpr double Width = Left + MapSide + BarGap + BarWidth + 110, Height = Top + MapSide + 80;
constexpr const char* Font = "font-family=\"DejaVu Sans, sans-serif\"";

std::string Coord(double value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

// A figure as the program's language writes it, as the map window's status line does.
std::string Shown(double value) {
    return cli::SayNumber(run::FormatNumber(value, 1, 6));
}

struct Box {
    double X, Y, Width, Height;
};

// The start angles whose energy just reaches the lowest position with an arm
// over the top, with both arms at rest: 2·cos θ1 + cos θ2 = 1, a loop around
// the origin through (±90°, 0°) and (0°, ±180°), repeated every 360°. Inside
// it no arm can ever go over. Drawn clipped to the map.
template <class X, class Y>
void WriteEnergyBound(std::ostream& out, const Settings& s, const X& x, const Y& y, Box map) {
    constexpr int Points = 240; // per half of the loop, denser where it turns steeply
    constexpr double HalfTurn = 3.14159265358979323846, Degree = HalfTurn / 180;
    out << "<clipPath id=\"karte\"><rect x=\"" << Coord(map.X) << "\" y=\"" << Coord(map.Y)
        << "\" width=\"" << Coord(map.Width) << "\" height=\"" << Coord(map.Height)
        << "\"/></clipPath>\n<g clip-path=\"url(#karte)\" fill=\"none\" stroke=\"#000000\" "
           "stroke-width=\"1.5\" stroke-dasharray=\"6 3\">\n";
    for (int turn1 = -1; turn1 <= 1; ++turn1) {
        for (int turn2 = -1; turn2 <= 1; ++turn2) {
            std::string path;
            for (const int side : {1, -1}) {
                for (int i = 0; i <= Points; ++i) {
                    // θ1 from -90° to 90° on the upper half, back on the lower.
                    const double theta1 =
                        side * 90 *
                        static_cast<double>(trig::Sin(HalfTurn * (i - Points / 2.0) / Points));
                    const double cosTheta2 = std::clamp(
                        1 - 2 * static_cast<double>(trig::Cos(theta1 * Degree)), -1.0, 1.0);
                    const double theta2 = side * std::acos(cosTheta2) / Degree;
                    path += (path.empty() ? "M" : " L") + Coord(x(theta1 + 360 * turn1)) + " " +
                            Coord(y(theta2 + 360 * turn2));
                }
            }
            out << "<path d=\"" << path << " Z\"/>\n";
        }
    }
    out << "</g>\n";
    if (s.Angle1.From < 0 && s.Angle1.To > 0 && s.Angle2.From < 0 && s.Angle2.To > 0)
        out << "<text x=\"" << Coord(x(0)) << "\" y=\"" << Coord(y(0) + 4) << "\" " << Font
            << " font-size=\"12\" text-anchor=\"middle\" fill=\"#000000\" stroke=\"#ffffff\" "
               "stroke-width=\"3\" paint-order=\"stroke\">"
            << cli::Say(cli::texts::PosterEnergyBound) << "</text>\n";
}

} // namespace

bool WriteSvgPoster(std::ostream& out, const MapJob& job, const CellValues& values) {
    using namespace cli::texts;
    const Settings& s = job.Options();
    const Grid& grid = job.Cells();
    const bool flips = s.Measurement == Measure::Flip;
    // Square cells, the longer side of the map MapSide long.
    const double cell = MapSide / std::max(grid.Width(), grid.Height());
    const double mapWidth = cell * grid.Width(), mapHeight = cell * grid.Height();
    const double x0 = Left, y0 = Top + (MapSide - mapHeight) / 2;
    const auto x = [&](double angle) {
        return x0 + mapWidth * (angle - s.Angle1.From) / (s.Angle1.To - s.Angle1.From);
    };
    const auto y = [&](double angle) {
        return y0 + mapHeight * (s.Angle2.To - angle) / (s.Angle2.To - s.Angle2.From);
    };

    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Width << "\" height=\"" << Height
        << "\" viewBox=\"0 0 " << Width << ' ' << Height << "\">\n"
        << "<desc>" << CommentLine(s) << "</desc>\n"
        << "<rect width=\"" << Width << "\" height=\"" << Height << "\" fill=\"#ffffff\"/>\n";
    out << "<g " << Font << " fill=\"#000000\">\n"
        << "<text x=\"" << Left << "\" y=\"32\" font-size=\"18\">"
        << (flips ? cli::Say(PosterFlipTitle, {std::to_string(s.Pendulum)})
                  : std::string(cli::Say(PosterPartingTitle)))
        << cli::Say(s.Mode == run::Mode::Variante1 ? PosterModeOne : PosterModeTwo) << "</text>\n"
        << "<text x=\"" << Left << "\" y=\"56\" font-size=\"13\">"
        << (flips ? std::string() : cli::Say(PosterThreshold, {std::to_string(s.Threshold)}))
        << cli::Say(PosterSettings, {Shown(s.Omega1), Shown(s.Omega2), Shown(s.Interval),
                                     std::to_string(grid.Width()), std::to_string(grid.Height())})
        << "</text>\n";

    out << "<image x=\"" << Coord(x0) << "\" y=\"" << Coord(y0) << "\" width=\"" << Coord(mapWidth)
        << "\" height=\"" << Coord(mapHeight)
        << "\" preserveAspectRatio=\"none\" style=\"image-rendering:pixelated\" "
           "href=\"data:image/png;base64,";
    Base64Writer base64(out);
    std::ostream png(&base64);
    if (!WriteMapPng(png, job, values))
        return false;
    base64.Finish();
    out << "\"/>\n"
        << "<rect x=\"" << Coord(x0) << "\" y=\"" << Coord(y0) << "\" width=\"" << Coord(mapWidth)
        << "\" height=\"" << Coord(mapHeight) << "\" fill=\"none\" stroke=\"#000000\"/>\n";
    if (flips && s.Omega1 == 0 && s.Omega2 == 0)
        WriteEnergyBound(out, s, x, y, {x0, y0, mapWidth, mapHeight});

    // The axes: ticks outside the map, labelled in degrees.
    const double bottom = y0 + mapHeight;
    out << "<g font-size=\"12\">\n";
    for (const double angle : AngleTicks(s.Angle1.From, s.Angle1.To)) {
        out << "<line x1=\"" << Coord(x(angle)) << "\" y1=\"" << Coord(bottom) << "\" x2=\""
            << Coord(x(angle)) << "\" y2=\"" << Coord(bottom + 6) << "\" stroke=\"#000000\"/>\n"
            << "<text x=\"" << Coord(x(angle)) << "\" y=\"" << Coord(bottom + 20)
            << "\" text-anchor=\"middle\">" << Shown(angle) << "</text>\n";
    }
    for (const double angle : AngleTicks(s.Angle2.From, s.Angle2.To)) {
        out << "<line x1=\"" << Coord(x0 - 6) << "\" y1=\"" << Coord(y(angle)) << "\" x2=\""
            << Coord(x0) << "\" y2=\"" << Coord(y(angle)) << "\" stroke=\"#000000\"/>\n"
            << "<text x=\"" << Coord(x0 - 9) << "\" y=\"" << Coord(y(angle) + 4)
            << "\" text-anchor=\"end\">" << Shown(angle) << "</text>\n";
    }
    out << "</g>\n<g font-size=\"14\">\n"
        << "<text x=\"" << Coord(x0 + mapWidth / 2) << "\" y=\"" << Coord(bottom + 44)
        << "\" text-anchor=\"middle\">" << cli::Say(PosterAngleOne) << "</text>\n"
        << "<text x=\"24\" y=\"" << Coord(y0 + mapHeight / 2)
        << "\" text-anchor=\"middle\" transform=\"rotate(-90 24 " << Coord(y0 + mapHeight / 2)
        << ")\">" << cli::Say(PosterAngleTwo) << "</text>\n</g>\n";

    // The colour bar: the logarithmic scale from the first pass to the
    // duration, bottom to top, in thin slices.
    const std::vector<double>& times = job.Times();
    const double first = times.front(), last = times.back();
    const double barX = x0 + mapWidth + BarGap, barTop = Top + 40, barHeight = MapSide - 120;
    constexpr int Slices = 128;
    out << "<text x=\"" << Coord(barX) << "\" y=\"" << Coord(barTop - 14) << "\" font-size=\"13\">"
        << cli::Say(flips ? PosterFlipBar : PosterPartingBar) << "</text>\n";
    for (int slice = 0; slice < Slices; ++slice) {
        const Rgb colour = BarColour(s.Colours, (slice + 0.5) / Slices, first, last);
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour.R, colour.G, colour.B);
        out << "<rect x=\"" << Coord(barX) << "\" y=\""
            << Coord(barTop + barHeight * (Slices - 1 - slice) / Slices) << "\" width=\""
            << BarWidth << "\" height=\"" << Coord(barHeight / Slices + 0.3) << "\" fill=\"" << hex
            << "\"/>\n";
    }
    out << "<rect x=\"" << Coord(barX) << "\" y=\"" << Coord(barTop) << "\" width=\"" << BarWidth
        << "\" height=\"" << Coord(barHeight) << "\" fill=\"none\" stroke=\"#000000\"/>\n"
        << "<g font-size=\"12\">\n";
    for (const double t : TimeTicks(first, last)) {
        const double ty = barTop + barHeight * (1 - ScalePosition(t, first, last));
        out << "<line x1=\"" << Coord(barX + BarWidth) << "\" y1=\"" << Coord(ty) << "\" x2=\""
            << Coord(barX + BarWidth + 5) << "\" y2=\"" << Coord(ty)
            << "\" stroke=\"#000000\"/>\n<text x=\"" << Coord(barX + BarWidth + 8) << "\" y=\""
            << Coord(ty + 4) << "\">" << cli::SayNumber(run::FormatNumber(t, 1, 3)) << "</text>\n";
    }
    const double legendY = barTop + barHeight + 30;
    out << "</g>\n<rect x=\"" << Coord(barX) << "\" y=\"" << Coord(legendY) << "\" width=\""
        << BarWidth << "\" height=\"" << BarWidth << "\" fill=\"#ffffff\" stroke=\"#000000\"/>\n"
        << "<text x=\"" << Coord(barX) << "\" y=\"" << Coord(legendY + BarWidth + 18)
        << "\" font-size=\"12\">" << cli::Say(flips ? PosterNoFlip : PosterNoParting)
        << "</text>\n<text x=\"" << Coord(barX) << "\" y=\"" << Coord(legendY + BarWidth + 34)
        << "\" font-size=\"12\">"
        << cli::Say(flips ? PosterNoFlipUntil : PosterNoPartingIn, {Shown(s.Duration)})
        << "</text>\n</g>\n</svg>\n";
    return true;
}

} // namespace karte
