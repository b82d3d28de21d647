#include "trennung/Measurement.h"
#include "run/NumericFields.h"
#include "trennung/Analysis.h"
#include "trennung/Arguments.h"
#include "trennung/Defaults.h"
#include "trennung/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

namespace {

TEST(TimeStepFromInterval, DividesByAThousandAndGuardsBothEnds) {
    struct Case {
        double Interval;
        double TimeStep;
    };
    const Case cases[] = {
        {10, static_cast<double>(10 / 1000.0L)}, // not the double 10 / 1000.0
        {5, 0.005},
        {40, 0.04},
        {250, 0.1},
        {0, 0.005},
        {-3, 0.005},
        {std::numeric_limits<double>::quiet_NaN(), 0.005},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run::TimeStepFromInterval(c.Interval), c.TimeStep) << c.Interval;
}

// The window's time display sums the step pass by pass: after 250 passes of
// 10 ms it lies just below 2.5 s and shows "2".
TEST(Measure, PassTimesAreSummedAsTheWindowSumsThem) {
    const trennung::Measurement m = trennung::Measure(trennung::DefaultStart, 3);
    ASSERT_EQ(m.Times.size(), 300u);
    EXPECT_LT(m.Times[249], 2.5);
    EXPECT_EQ(run::FormatNumber(m.Times[249], 1, 0), "2");
    EXPECT_EQ(m.Times[0], m.TimeStep);
    EXPECT_EQ(m.Variante1.Separation.size(), 300u);
    EXPECT_EQ(m.Variante2.PixelDistance.size(), 300u);
    // The n-th pass shows the state after n - 1 steps: the start itself first.
    EXPECT_EQ(m.Variante1.Separation[0], 0.001);
    EXPECT_GT(m.Variante2.Separation[0], 0);
    EXPECT_LT(m.Variante2.Separation[0], 1e-15);
}

TEST(Measure, AStartAtRestHangingStraightDownNeverPartsInVarianteTwo) {
    const trennung::Settings settings{{0, 0, 0, 0, 40}, 3600, {}, {}};
    const trennung::Measurement m = trennung::Measure(settings.Start, settings.Duration);
    ASSERT_EQ(m.Times.size(), 90000u);
    for (std::size_t pass = 0; pass < m.Times.size(); ++pass) {
        ASSERT_EQ(m.Variante2.Separation[pass], 0) << pass;
        ASSERT_EQ(m.Variante2.PixelDistance[pass], 0) << pass;
    }
    std::ostringstream report;
    trennung::WriteReport(report, settings, m);
    const std::string text = report.str();
    const std::string variante2 = text.substr(text.find("Variante 2"));
    EXPECT_NE(variante2.find("1 Pixel auseinander: nicht innerhalb von 3600 s"), std::string::npos)
        << text;
    EXPECT_NE(variante2.find("nicht bestimmt"), std::string::npos) << text;
}

// The parting a cell of the map takes is the pass the report names, for every
// threshold and both modes; a start that never parts gives none.
TEST(PartingPass, IsThePassTheTraceFirstShowsApart) {
    const run::StartValues starts[] = {
        trennung::DefaultStart, {120, 0, -30, 1.5, 20}, {-90, 0, 90, 0, 5}, {0, 0, 0, 0, 40}};
    const double duration = 40;
    const render::SceneGeometry geometry = trennung::WindowGeometry();
    for (const run::StartValues& start : starts) {
        const trennung::Measurement m = trennung::Measure(start, duration);
        ASSERT_EQ(m.Times, trennung::PassTimes(m.TimeStep, duration));
        for (const run::Mode mode : {run::Mode::Variante1, run::Mode::Variante2}) {
            const trennung::ModeTrace& trace =
                mode == run::Mode::Variante1 ? m.Variante1 : m.Variante2;
            for (const double pixels : trennung::PixelLevels) {
                EXPECT_EQ(trennung::PartingPass(start, mode, m.Times.size(), pixels, geometry),
                          trennung::FirstPassApart(trace.PixelDistance, pixels))
                    << start.Angle1 << ' ' << start.Angle2 << " mode " << int(mode) << ' '
                    << pixels;
            }
        }
    }
    EXPECT_EQ(trennung::PartingPass({0, 0, 0, 0, 40}, run::Mode::Variante2, 1000, 1, geometry),
              std::nullopt);
}

TEST(FirstPassApart, CountsFromTheThresholdOn) {
    const std::vector<double> distance{0, 1, 0, 9.9, 10, 3};
    EXPECT_EQ(trennung::FirstPassApart(distance, 1), 1u);
    EXPECT_EQ(trennung::FirstPassApart(distance, 10), 4u);
    EXPECT_EQ(trennung::FirstPassApart(distance, 100), std::nullopt);
}

// An exponential with a known rate that dips below the lower level once,
// lingers there and then climbs through one pixel: the fit takes only the
// climb from the last dip to the first pixel and finds the rate.
TEST(FitGrowth, FitsTheClimbFromTheLastDipToTheFirstPixel) {
    const double onePixel = 0.01;
    const double rate = 0.4;
    std::vector<double> times, separation;
    for (int pass = 0; pass < 6000; ++pass) {
        const double t = 0.01 * (pass + 1);
        times.push_back(t);
        double s = 1e-9 * std::exp(rate * t) * (1 + 0.1 * std::sin(3 * t));
        if (pass == 2500)
            s = 0; // a late dip far below; the span starts after it
        separation.push_back(s);
    }
    const auto fit = trennung::FitGrowth(times, separation, onePixel);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->Rate, rate, 0.01);
    std::size_t firstAbovePixel = 0;
    while (separation[firstAbovePixel] < onePixel)
        ++firstAbovePixel;
    EXPECT_EQ(fit->LastPass, firstAbovePixel);
    EXPECT_EQ(fit->FirstPass, 2501u);
    for (std::size_t i = fit->FirstPass; i < fit->LastPass; ++i) {
        EXPECT_GT(separation[i], trennung::FitLowerFraction * onePixel);
        EXPECT_LT(separation[i], onePixel);
    }
}

TEST(FitGrowth, NoLineWithoutAClimbToOnePixel) {
    const std::vector<double> times{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<double> flat(12, 1e-3);
    const std::vector<double> tooShort{1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9,
                                       1e-9, 1e-9, 1e-9, 1e-5, 1e-3, 2e-2};
    EXPECT_EQ(trennung::FitGrowth(times, flat, 0.01), std::nullopt);
    EXPECT_EQ(trennung::FitGrowth(times, tooShort, 0.01), std::nullopt);
}

} // namespace
