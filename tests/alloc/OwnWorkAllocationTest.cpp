// The program's own work in a frame pass, without Qt: the Runge–Kutta steps,
// the scene and diagrams drawn on bitmaps and on a plain canvas standing in
// for the paint boxes, and the time text. Only the set-up may allocate.
#include "tests/alloc/HeapCounter.h"
#include "tests/render/RenderTestSupport.h"

#include "dynamics/Pendulum.h"
#include "render/FramePass.h"
#include "run/NumericFields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int Passes = 1000;
constexpr int TrailLength = 1000; // the longest trail the field allows

} // namespace

TEST(OwnWorkOfAPass, AllocatesNothingOverAThousandPasses) {
    using namespace rendertest;
    PaintBoxStandIn box1(PaintBox1);
    PaintBoxStandIn box2(PaintBox2);
    PaintBoxStandIn box3(PaintBox3);
    SimParams = {0.8, 0.01};
    Pendulum1 = {Radians(45), 1.0, Radians(135), 0.0};
    Pendulum2 = Pendulum1;
    Pendulum2.Omega2 = 0.001;
    Pendulum2Ext = {DegreesToRadians(45), 1.0L, DegreesToRadians(135), 0.0L};
    render::RunDrawing run;
    render::SetUpDrawing(run, {PaintBox1, PaintBox2, PaintBox3}, TrailLength, Pendulum1.Theta1,
                         Pendulum1.Theta2);
    const render::PassSurfaces surfaces{box1.Canvas, PaintBox1, box2.Canvas, box3.Canvas,
                                        PaintBox2};
    double elapsedTime = 0.0;
    std::string timeText;

    heap::Start();
    for (int pass = 0; pass < Passes; ++pass) {
        // Both modes' second pendulum, turn about.
        const render::ArmAngles second =
            pass % 2 == 0 ? render::ArmAngles{Pendulum2.Theta1, Pendulum2.Theta2}
                          : render::ArmAngles{Pendulum2Ext.Theta1, Pendulum2Ext.Theta2};
        render::DrawPass(run, {Pendulum1.Theta1, Pendulum1.Theta2}, second,
                         /*showSecond=*/true, /*diagramsOn=*/true, surfaces);
        elapsedTime = static_cast<double>(elapsedTime + (long double)SimParams.TimeStep);
        timeText = run::FormatNumber(elapsedTime, 1, 0);
        render::PresentScene(*run.Bitmaps.SceneBitmap, box1.Canvas);
        StepPendulum(Pendulum1);
        StepPendulum(Pendulum2);
        StepPendulumExt(Pendulum2Ext);
    }
    const heap::Counts spent = heap::Now();
    heap::Stop();

    EXPECT_EQ(spent.Total(), 0) << "ours " << spent.Program << ", Qt " << spent.Qt << ", other "
                                << spent.Other;
    EXPECT_EQ(spent.Frees, 0);
    // The passes did draw and step.
    EXPECT_EQ(timeText, "10");
    EXPECT_NE(Pendulum1.Theta1, Radians(45));
    EXPECT_NE(box1.Pixels, std::vector<std::uint32_t>(box1.Pixels.size(), 0xFF000000u));
}
