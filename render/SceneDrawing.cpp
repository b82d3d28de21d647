#include "render/Scene.h"

namespace render {

namespace {
constexpr int CeilingHalfWidth = 28;
constexpr int HatchStrokes = 7;
constexpr int HatchSpacing = 8;
constexpr int HatchRise = 10;
// Sprites are 10 x 10 with the bob on the sixth pixel of each direction.
constexpr int SpriteCentre = 5;
} // namespace

void ClearBitmap(tk::TBitmap& bitmap, int width, int height) {
    // The outline falls one pixel outside on every side, so only the white
    // brush fill lands on the picture.
    bitmap.Canvas().Rectangle(-1, -1, width + 1, height + 1);
}

void DrawBackground(tk::TBitmap& scene, const SceneGeometry& geometry, Size paintBox) {
    ClearBitmap(scene, paintBox.Width, paintBox.Height);
    tk::TCanvas& canvas = scene.Canvas();
    const int x = geometry.PivotX;
    const int y = geometry.PivotY;
    canvas.MoveTo(x - CeilingHalfWidth, y);
    canvas.LineTo(x + CeilingHalfWidth, y);
    for (int i = 1; i <= HatchStrokes; ++i) {
        const int startX = x + CeilingHalfWidth - HatchSpacing * i;
        canvas.MoveTo(startX, y);
        canvas.LineTo(startX + HatchRise, y - HatchRise);
    }
}

void DrawDoublePendulum(tk::TBitmap& scene, const SceneGeometry& geometry, const BobPixels& bobs,
                        const tk::TBitmap& sprite) {
    tk::TCanvas& canvas = scene.Canvas();
    canvas.MoveTo(geometry.PivotX, geometry.PivotY);
    canvas.LineTo(bobs.UpperX, bobs.UpperY);
    canvas.LineTo(bobs.LowerX, bobs.LowerY);
    // The scene's AND copy mode keeps the rods black under the balls.
    canvas.Draw(bobs.UpperX - SpriteCentre, bobs.UpperY - SpriteCentre, sprite);
    canvas.Draw(bobs.LowerX - SpriteCentre, bobs.LowerY - SpriteCentre, sprite);
}

void PresentScene(const tk::TBitmap& scene, tk::TCanvas& paintBox) {
    paintBox.Draw(0, 0, scene);
}

} // namespace render
