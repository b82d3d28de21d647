#include "render/Trails.h"
#include "render/PixelRounding.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {
// Trails are kept at a third of the scene's scale.
constexpr int TrailDivisor = 3;

std::int16_t TrailEntry(int offsetFromPivot) {
    return static_cast<std::int16_t>(offsetFromPivot / TrailDivisor); // truncates towards zero
}
} // namespace

void FillTrails(TrailHistory& trails, int trailLength, double theta1, double theta2,
                const SceneGeometry& geometry) {
    const long double scale = geometry.PixelScale;
    // Unlike ComputeBobPixels, the upper arm is rounded before the lower arm is
    // added; the two can differ by a pixel.
    const int upperX = RoundToPixel(std::sin(static_cast<long double>(theta1)) * scale);
    const int upperY = RoundToPixel(std::cos(static_cast<long double>(theta1)) * scale);
    const int dx = RoundToPixel(std::sin(static_cast<long double>(theta2)) * scale + upperX);
    const int dy = RoundToPixel(std::cos(static_cast<long double>(theta2)) * scale + upperY);
    const auto count = static_cast<std::size_t>(trailLength);
    std::fill_n(trails.TrailX1.begin(), count, TrailEntry(dx));
    std::fill_n(trails.TrailY1.begin(), count, TrailEntry(dy));
    std::fill_n(trails.TrailX2.begin(), count, TrailEntry(dx));
    std::fill_n(trails.TrailY2.begin(), count, TrailEntry(dy));
}

void SampleTrails(TrailHistory& trails, int trailLength, const BobPixels& pendulum1,
                  const BobPixels& pendulum2, const SceneGeometry& geometry) {
    const int newest = trailLength - 1;
    for (auto* trail : {&trails.TrailX1, &trails.TrailY1, &trails.TrailX2, &trails.TrailY2})
        std::copy(trail->begin() + 1, trail->begin() + trailLength, trail->begin());
    trails.TrailX1[newest] = TrailEntry(pendulum1.LowerX - geometry.PivotX);
    trails.TrailY1[newest] = TrailEntry(pendulum1.LowerY - geometry.PivotY);
    trails.TrailX2[newest] = TrailEntry(pendulum2.LowerX - geometry.PivotX);
    trails.TrailY2[newest] = TrailEntry(pendulum2.LowerY - geometry.PivotY);
}

} // namespace render
