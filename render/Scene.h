#pragma once
// The pendulum scene of one run: geometry, sprites, off-screen pictures and
// the drawing of the ceiling, the rods and the balls.
#include "graphics/Graphics.h"
#include "render/SceneGeometry.h"

#include <memory>

namespace render {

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

void LoadBallSprites(RunBitmaps& bitmaps);
struct Size {
    int Width = 0;
    int Height = 0;
};
void CreateOffscreenBitmaps(RunBitmaps& bitmaps, Size scene, Size diagram1, Size diagram2);
void FreeRunBitmaps(RunBitmaps& bitmaps);

void ClearBitmap(tk::TBitmap& bitmap, int width, int height);
void DrawBackground(tk::TBitmap& scene, const SceneGeometry& geometry, Size paintBox);
void DrawDoublePendulum(tk::TBitmap& scene, const SceneGeometry& geometry, const BobPixels& bobs,
                        const tk::TBitmap& sprite);
void PresentScene(const tk::TBitmap& scene, tk::TCanvas& paintBox);

} // namespace render
