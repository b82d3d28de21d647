// What the plot says and how the report agrees with it: the circles named,
// every figure to the report's digits, a time axis that fits the partings,
// and the remark on a fit that disagrees with the exponent.
#include "cli/Language.h"
#include "trennung/Report.h"
#include "trennung/SvgPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using trennung::Findings;
using trennung::Measurement;

constexpr std::size_t Passes = 30000; // 300 s of 10 ms passes

// A separation that grows by e^(0.4·t) from 1e-12 up to 1, parting at the
// given passes; perturbations parting at 12.5 and 47.3 s, one not at all.
struct Case {
    Measurement M;
    Findings F;
    trennung::Settings S;
};

// The findings are set by hand, not computed from the measurement, so each figure expected in the
// plot and the report is known beforehand. Pass i stands for the time 0.01·(i + 1) s: index 1249
// is 12.5 s and index 4729 is 47.3 s.
Case Chaotic(double exponent, double uncertainty, bool chaotic) {
    Case c;
    c.S.Duration = 300;
    c.S.Perturbations = {1e-3, 1e-6, 1e-9};
    c.M.TimeStep = 0.01;
    c.M.OnePixel = 0.005;
    for (std::size_t i = 0; i < Passes; ++i) {
        const double t = 0.01 * static_cast<double>(i + 1);
        c.M.Times.push_back(t);
        // The cap is reached at ln(1e12)/0.4, about 69 s; from there to 300 s the separation stays
        // flat at 1.
        const double s = std::min(1.0, 1e-12 * std::exp(0.4 * t));
        c.M.Variante1.Separation.push_back(s);
        c.M.Variante2.Separation.push_back(s / 2);
    }
    c.F.Lyapunov = {exponent, uncertainty, 1000, {exponent}};
    c.F.Chaotic = chaotic;
    // The three entries belong to 1, 10 and 100 drawn pixels. The missing last one of Variante 2
    // is why the plot has only one circle for 100 pixels.
    c.F.Variante1.Partings = {5000u, 6000u, 7000u};
    c.F.Variante2.Partings = {5200u, 6200u, std::nullopt};
    // The fitted rate of 0.8 is well above the exponents the tests pass in, which brings out the
    // report's remark: 0.8 / 0.34093 = 2.35.
    c.F.Variante1.Fit = trennung::ExponentialFit{0.8, 0.99, 10, std::log(1e-10), 1000, 6000};
    c.F.Perturbations = {{1e-3, 1249u}, {1e-6, 4729u}, {1e-9, std::nullopt}};
    // More decimals than are printed, so that the rounding to 4.877 and 0.123 shows.
    c.F.Trend = trennung::PerturbationTrend{4.87654, 0.123456, true};
    return c;
}

// The text comes out in the language set last with cli::UseLanguage, as it does in Report, so a
// test must choose it before the call.
std::string Svg(const Case& c) {
    std::ostringstream out;
    trennung::WriteSvg(out, c.S, c.M, c.F);
    return out.str();
}

std::string Report(const Case& c) {
    std::ostringstream out;
    trennung::WriteReport(out, c.S, c.M, c.F);
    return out.str();
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(SvgFigures, TheCirclesSayTheyMarkDrawnPixels) {
    const std::string svg = Svg(Chaotic(0.34093, 0.00958, true));
    // Variante 1 reaches all three levels, Variante 2 the first two.
    EXPECT_EQ(Count(svg, ">1 Pixel gezeichnet<"), 2);
    // The angle brackets make the words the whole text of an element; a longer sentence that
    // contains them is not counted.
    EXPECT_EQ(Count(svg, ">10 Pixel gezeichnet<"), 2);
    EXPECT_EQ(Count(svg, ">100 Pixel gezeichnet<"), 1);
    EXPECT_NE(svg.find("Gezeichnet wird auf ganze Pixel gerundet"), std::string::npos);
    EXPECT_NE(svg.find("1 Pixel wahrer Abstand (ungerundet)"), std::string::npos);
}

TEST(SvgFigures, EveryFigureHasTheReportsDigitsInEitherLanguage) {
    struct Figures {
        cli::Language Language;
        double Exponent, Uncertainty;
        bool Chaotic;
        const char* InPlot;   // the heading's exponent
        const char* InReport; // the report's
        std::vector<const char*> InBoth;
    };
    // Chaotic leaves the start values in the settings alone, so the 45° and 1 rad/s expected here
    // are the defaults.
    const std::vector<const char*> german = {"4,877", "0,123", "Winkel 1 = 45°, dW/dt 1 = 1 rad/s"};
    const std::vector<const char*> english = {"4.877", "0.123", "Angle 1 = 45°, dW/dt 1 = 1 rad/s"};
    const Figures cases[] = {
        {cli::Language::German, 0.34093, 0.00958, true, "Lyapunov-Exponent 0,3409 ± 0,0096 1/s",
         "  0,3409 ± 0,0096 pro Sekunde", german},
        // a regular start
        {cli::Language::German, 0.00047, 0.00021, false, "Lyapunov-Exponent 0,0005 ± 0,0002 1/s",
         "  0,0005 ± 0,0002 pro Sekunde", german},
        {cli::Language::English, 0.34093, 0.00958, true, "Lyapunov exponent 0.3409 ± 0.0096 1/s",
         "  0.3409 ± 0.0096 per second", english},
    };
    for (const Figures& f : cases) {
        // The language is global state. Both texts are written while it is set, and German is
        // restored before the checks, so the tests that follow find the language they expect.
        cli::UseLanguage(f.Language);
        const Case c = Chaotic(f.Exponent, f.Uncertainty, f.Chaotic);
        const std::string svg = Svg(c), report = Report(c);
        cli::UseLanguage(cli::Language::German);
        EXPECT_NE(svg.find(f.InPlot), std::string::npos) << f.InPlot;
        EXPECT_NE(report.find(f.InReport), std::string::npos) << f.InReport;
        for (const char* figure : f.InBoth) {
            EXPECT_NE(svg.find(figure), std::string::npos) << figure;
            EXPECT_NE(report.find(figure), std::string::npos) << figure;
        }
    }
}

// The latest parting is at 47.3 s, so the axis ends at 50 s although the run lasts 300 s. The
// perturbation that never parts must not stretch it; it is drawn as an open circle at the top
// edge.
TEST(SvgFigures, ThePartingTimeAxisEndsJustPastTheLatestParting) {
    const std::string svg = Svg(Chaotic(0.34093, 0.00958, true));
    // The time labels of the second panel: right-aligned left of its plot.
    const std::string panel = svg.substr(svg.find("Trennzeit gegen die Störung"));
    // Matches by the exact position and order of attributes: if the plot's left margin moves,
    // x="72" must follow, or no tick is found and the comparison below fails.
    const std::regex label(R"(<text x="72" y="[0-9.]+" text-anchor="end">([0-9]+)</text>)");
    std::vector<int> ticks;
    // The iterator refers to the panel text and the pattern without copying them, so both are
    // named variables that outlive the loop.
    for (auto it = std::sregex_iterator(panel.begin(), panel.end(), label);
         it != std::sregex_iterator(); ++it)
        ticks.push_back(std::stoi((*it)[1]));
    EXPECT_EQ(ticks, (std::vector<int>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50}));
    EXPECT_NE(panel.find("offene Kreise am oberen Rand: keine Trennung in 300 s"),
              std::string::npos);
}

TEST(ReportRemark, AFitThatDisagreesSaysOnlyWhatWasMeasured) {
    const std::string report = Report(Chaotic(0.34093, 0.00958, true));
    EXPECT_NE(report.find("Das 2,35-Fache des Lyapunov-Exponenten: auf dieser einen Strecke wuchs "
                          "der Abstand schneller als im Mittel der ganzen Bewegung, das der "
                          "Exponent misst."),
              std::string::npos)
        << report;
    // The measured numbers show that the rate is higher, not why, so the report must not offer
    // this word as a cause.
    EXPECT_EQ(report.find("Abkippen"), std::string::npos);
}

} // namespace
