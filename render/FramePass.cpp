#include "render/FramePass.h"

namespace render {

namespace {
constexpr int PassesPerTrailSample = 6;
} // namespace

void SetUpDrawing(RunDrawing& run, const SurfaceSizes& sizes, int trailLength, double theta1,
                  double theta2) {
    run.Geometry = PivotFromPaintBox(sizes.Scene.Width, sizes.Scene.Height);
    SetPixelScale(run.Geometry);
    LoadBallSprites(run.Bitmaps);
    run.TrailLength = trailLength;
    FillTrails(run.Trails, trailLength, theta1, theta2, run.Geometry);
    CreateOffscreenBitmaps(run.Bitmaps, sizes.Scene, sizes.Diagram1, sizes.Diagram2);
    run.Origin = DiagramOriginOf(*run.Bitmaps.DiagramBitmap1);
    run.PassCounter = 0;
}

void DrawPass(RunDrawing& run, ArmAngles pendulum1, ArmAngles pendulum2, bool showSecond,
              bool diagramsOn, const PassSurfaces& surfaces) {
    tk::TBitmap& scene = *run.Bitmaps.SceneBitmap;
    DrawBackground(scene, run.Geometry, surfaces.SceneSize);
    const BobPixels bobs1 = ComputeBobPixels(pendulum1.Theta1, pendulum1.Theta2, run.Geometry);
    const BobPixels bobs2 = ComputeBobPixels(pendulum2.Theta1, pendulum2.Theta2, run.Geometry);
    // The second pendulum is sampled whether shown or not: its diagram can
    // be switched on at any pass.
    if (run.PassCounter % PassesPerTrailSample == 0)
        SampleTrails(run.Trails, run.TrailLength, bobs1, bobs2, run.Geometry);
    ++run.PassCounter;
    if (showSecond)
        DrawDoublePendulum(scene, run.Geometry, bobs2, *run.Bitmaps.RedBall);
    DrawDoublePendulum(scene, run.Geometry, bobs1, *run.Bitmaps.BlueBall);
    if (diagramsOn)
        DrawDiagrams(run.Trails, run.TrailLength, run.Origin,
                     {*run.Bitmaps.DiagramBitmap1, *run.Bitmaps.DiagramBitmap2, surfaces.Diagram1,
                      surfaces.Diagram2, surfaces.DiagramSize},
                     showSecond);
}

} // namespace render
