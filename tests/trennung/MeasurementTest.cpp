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
    trennung::Settings settings;
    settings.Start = {0, 0, 0, 0, 40};
    settings.Duration = 3600;
    const trennung::Measurement m = trennung::Measure(settings.Start, settings.Duration);
    ASSERT_EQ(m.Times.size(), 90000u);
    for (std::size_t pass = 0; pass < m.Times.size(); ++pass) {
        ASSERT_EQ(m.Variante2.Separation[pass], 0) << pass;
        ASSERT_EQ(m.Variante2.PixelDistance[pass], 0) << pass;
    }
    std::ostringstream report;
    trennung::WriteReport(report, settings, m, trennung::Analyse(settings, m));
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

} // namespace
