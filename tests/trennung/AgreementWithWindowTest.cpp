// The tool computes what a run of the window computes: the window itself,
// offscreen, is the reference.
#include "render/SceneGeometry.h"
#include "run/FieldValues.h"
#include "run/NumericFields.h"
#include "tests/window/WindowFixture.h"
#include "trennung/Analysis.h"
#include "trennung/Defaults.h"
#include "trennung/Measurement.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

run::StartValues WindowStartValues() {
    return {run::ReadFieldValue(Form1->E2, run::AngleRange.Min, run::AngleRange.Max),
            run::ReadFieldValue(Form1->E1, run::AngularVelocityRange.Min,
                                run::AngularVelocityRange.Max),
            run::ReadFieldValue(Form1->E5, run::AngleRange.Min, run::AngleRange.Max),
            run::ReadFieldValue(Form1->E4, run::AngularVelocityRange.Min,
                                run::AngularVelocityRange.Max),
            run::ReadFieldValue(Form1->E7, run::IntervalRange.Min, run::IntervalRange.Max)};
}

TEST_F(WindowTest, TheToolsDefaultsAreTheWindowsStartFieldsAndDrawingArea) {
    const run::StartValues window = WindowStartValues();
    EXPECT_EQ(window.Angle1, trennung::DefaultStart.Angle1);
    EXPECT_EQ(window.Omega1, trennung::DefaultStart.Omega1);
    EXPECT_EQ(window.Angle2, trennung::DefaultStart.Angle2);
    EXPECT_EQ(window.Omega2, trennung::DefaultStart.Omega2);
    EXPECT_EQ(window.Interval, trennung::DefaultStart.Interval);
    // The texts themselves, not only what they read as: "45", not "45,0".
    EXPECT_EQ(Form1->E2.Text(), run::FormatNumber(trennung::DefaultStart.Angle1, 1, 6));
    EXPECT_EQ(Form1->E7.Text(), run::FormatNumber(trennung::DefaultStart.Interval, 1, 6));
    EXPECT_EQ(Form1->paintbox1.Width(), trennung::PaintBoxWidth);
    EXPECT_EQ(Form1->paintbox1.Height(), trennung::PaintBoxHeight);
    EXPECT_TRUE(Form1->RadioButton1.Checked());
}

// Pass by pass, the distance of the lower bobs that the controller's states
// give on its own drawing area, and its time display, against the tool's.
TEST_F(WindowTest, TheBobsPartAtThePassThatTheWindowDraws) {
    struct Case {
        const char *e2, *e1, *e5, *e4, *e7;
        bool secondMode;
        std::size_t passLimit; // enough to reach 100 pixels, where they do
    };
    const Case cases[] = {
        {"45", "1", "135", "0", "10", false, 3000},  {"45", "1", "135", "0", "10", true, 11000},
        {"90", "0", "-30,5", "2", "25", true, 3000}, {"170", "0", "170", "0", "15", false, 1000},
        {"10", "0", "10", "0", "40", false, 1000}, // regular: one pixel early, then never ten
    };
    Form1->c_spur.SetChecked(false); // the diagrams only cost time here
    for (const Case& c : cases) {
        const std::string label = std::string(c.e2) + " " + c.e1 + " " + c.e5 + " " + c.e4 + " " +
                                  c.e7 + (c.secondMode ? " Variante 2" : " Variante 1");
        Form1->Runs.BeforeDispatch = nullptr;
        EnterStart(c.e2, c.e1, c.e5, c.e4, c.e7, c.secondMode);
        const run::StartValues start = WindowStartValues();
        const trennung::Measurement tool = trennung::Measure(start, c.passLimit * 0.04);
        const trennung::ModeTrace& toolTrace = c.secondMode ? tool.Variante2 : tool.Variante1;

        render::SceneGeometry geometry =
            render::PivotFromPaintBox(Form1->paintbox1.Width(), Form1->paintbox1.Height());
        render::SetPixelScale(geometry);
        std::vector<double> distance;
        std::vector<std::string> timeText;
        AtEachPass([&](int) {
            const render::BobPixels bobs1 =
                render::ComputeBobPixels(Pendulum1.Theta1, Pendulum1.Theta2, geometry);
            const render::BobPixels bobs2 =
                c.secondMode
                    ? render::ComputeBobPixels(Pendulum2Ext.Theta1, Pendulum2Ext.Theta2, geometry)
                    : render::ComputeBobPixels(Pendulum2.Theta1, Pendulum2.Theta2, geometry);
            const int dx = bobs1.LowerX - bobs2.LowerX;
            const int dy = bobs1.LowerY - bobs2.LowerY;
            distance.push_back(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
            timeText.push_back(Form1->L7.Caption());
            if (distance.back() >= 100 || distance.size() == c.passLimit)
                Form1->d2.Click();
        });
        Form1->d2.Click();

        ASSERT_LE(distance.size(), toolTrace.PixelDistance.size()) << label;
        const std::span<const double> toolPrefix(toolTrace.PixelDistance.data(), distance.size());
        for (const double pixels : trennung::PixelLevels) {
            EXPECT_EQ(trennung::FirstPassApart(toolPrefix, pixels),
                      trennung::FirstPassApart(distance, pixels))
                << label << ", " << pixels << " pixels";
        }
        std::size_t firstDifferent = 0;
        while (firstDifferent < distance.size() &&
               distance[firstDifferent] == toolPrefix[firstDifferent] &&
               timeText[firstDifferent] == run::FormatNumber(tool.Times[firstDifferent], 1, 0))
            ++firstDifferent;
        EXPECT_EQ(firstDifferent, distance.size()) << label << ": pass " << firstDifferent + 1;
    }
}

} // namespace
