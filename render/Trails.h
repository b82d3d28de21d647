#pragma once
// The lower-bob paths of a run and the two diagrams drawn from them.
#include "render/Scene.h"

#include <array>
#include <cstdint>

namespace render {

inline constexpr int TrailCapacity = 1000;

struct TrailHistory {
    std::array<std::int16_t, TrailCapacity> TrailX1{};
    std::array<std::int16_t, TrailCapacity> TrailY1{};
    std::array<std::int16_t, TrailCapacity> TrailX2{};
    std::array<std::int16_t, TrailCapacity> TrailY2{};
};

struct DiagramOrigin {
    int X = 0;
    int Y = 0;
};

void FillTrails(TrailHistory& trails, int trailLength, double theta1, double theta2,
                const SceneGeometry& geometry);
void SampleTrails(TrailHistory& trails, int trailLength, const BobPixels& pendulum1,
                  const BobPixels& pendulum2, const SceneGeometry& geometry);
DiagramOrigin DiagramOriginOf(const tk::TBitmap& diagramBitmap1);

// Called only while the diagrams are switched on; drawSecond is the state of the
// second-pendulum check box. Both diagrams use diagram 1's geometry: cleared
// with the size of paint box 2, plotted about the one origin.
struct DiagramTargets {
    tk::TBitmap& Bitmap1;
    tk::TBitmap& Bitmap2;
    tk::TCanvas& PaintBox2;
    tk::TCanvas& PaintBox3;
    Size PaintBox2Size;
};
void DrawDiagrams(const TrailHistory& trails, int trailLength, const DiagramOrigin& origin,
                  const DiagramTargets& targets, bool drawSecond);

} // namespace render
