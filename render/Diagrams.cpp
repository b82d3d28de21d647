#include "render/Trails.h"

namespace render {

namespace {
void PlotTrail(tk::TCanvas& canvas, const std::array<std::int16_t, TrailCapacity>& xs,
               const std::array<std::int16_t, TrailCapacity>& ys, int trailLength,
               const DiagramOrigin& origin) {
    canvas.MoveTo(xs[0] + origin.X, ys[0] + origin.Y);
    for (int k = 1; k < trailLength; ++k)
        canvas.LineTo(xs[k] + origin.X, ys[k] + origin.Y);
}
} // namespace

DiagramOrigin DiagramOriginOf(const tk::TBitmap& diagramBitmap1) {
    return {diagramBitmap1.Width() / 2, diagramBitmap1.Height() / 2};
}

void DrawDiagrams(const TrailHistory& trails, int trailLength, const DiagramOrigin& origin,
                  const DiagramTargets& targets, bool drawSecond) {
    const Size clearing = targets.PaintBox2Size;
    ClearBitmap(targets.Bitmap1, clearing.Width, clearing.Height);
    PlotTrail(targets.Bitmap1.Canvas(), trails.TrailX1, trails.TrailY1, trailLength, origin);
    targets.PaintBox2.Draw(0, 0, targets.Bitmap1);
    if (!drawSecond)
        return;
    // Diagram 2 shares diagram 1's clearing rectangle and origin.
    ClearBitmap(targets.Bitmap2, clearing.Width, clearing.Height);
    PlotTrail(targets.Bitmap2.Canvas(), trails.TrailX2, trails.TrailY2, trailLength, origin);
    targets.PaintBox3.Draw(0, 0, targets.Bitmap2);
}

} // namespace render
