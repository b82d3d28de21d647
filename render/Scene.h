#pragma once
// The pendulum scene of one run: geometry, sprites, off-screen pictures and
// the drawing of the ceiling, the rods and the balls.
#include "toolkit/Graphics.h"

#include <memory>

namespace render {

struct SceneGeometry {
    int PivotX = 0;
    int PivotY = 0;
    double PixelScale = 0.0; // length of one arm in pixels
};

struct BobPixels {
    int UpperX = 0;
    int UpperY = 0;
    int LowerX = 0;
    int LowerY = 0;
};

// The five pictures a run owns, from its set-up to its teardown.
struct RunBitmaps {
    std::unique_ptr<tk::TBitmap> BlueBall;
    std::unique_ptr<tk::TBitmap> RedBall;
    std::unique_ptr<tk::TBitmap> SceneBitmap;
    std::unique_ptr<tk::TBitmap> DiagramBitmap1;
    std::unique_ptr<tk::TBitmap> DiagramBitmap2;
};

inline constexpr int BlueBallResource = 7006;
inline constexpr int RedBallResource = 7007;

SceneGeometry PivotFromPaintBox(int width, int height); // PixelScale left 0
void SetPixelScale(SceneGeometry& geometry);

void LoadBallSprites(RunBitmaps& bitmaps);
struct Size {
    int Width = 0;
    int Height = 0;
};
void CreateOffscreenBitmaps(RunBitmaps& bitmaps, Size scene, Size diagram1, Size diagram2);
void FreeRunBitmaps(RunBitmaps& bitmaps);

void ClearBitmap(tk::TBitmap& bitmap, int width, int height);
void DrawBackground(tk::TBitmap& scene, const SceneGeometry& geometry, Size paintBox);
// Angles as stored: a double converts exactly, an extended angle is used whole.
BobPixels ComputeBobPixels(long double theta1, long double theta2, const SceneGeometry& geometry);
void DrawDoublePendulum(tk::TBitmap& scene, const SceneGeometry& geometry, const BobPixels& bobs,
                        const tk::TBitmap& sprite);
void PresentScene(const tk::TBitmap& scene, tk::TCanvas& paintBox);

} // namespace render
