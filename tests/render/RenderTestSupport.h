#pragma once
// What the render tests share: the main window's sizes, the start angles as
// the program converts them, and a paint box stand-in.
#include "render/Scene.h"

#include <cstdint>
#include <vector>

namespace rendertest {

inline constexpr render::Size PaintBox1{642, 693};
inline constexpr render::Size PaintBox2{260, 322};
inline constexpr render::Size PaintBox3{260, 319};

// The program's pi is the extended one; degrees become radians by multiplying
// by pi, then dividing by 180, and are stored as a double.
inline double Radians(long double degrees) {
    constexpr long double pi = 3.1415926535897932385L;
    return static_cast<double>(degrees * pi / 180.0L);
}

inline render::SceneGeometry MainWindowGeometry() {
    render::SceneGeometry geometry = render::PivotFromPaintBox(PaintBox1.Width, PaintBox1.Height);
    render::SetPixelScale(geometry);
    return geometry;
}

// The retained image of a paint box with the canvas drawing on it, as the
// widgets lend it; starts black so that anything not drawn shows.
struct PaintBoxStandIn {
    explicit PaintBoxStandIn(render::Size size)
        : Pixels(static_cast<std::size_t>(size.Width) * size.Height, 0xFF000000u) {
        Canvas.Attach({Pixels.data(), size.Width, size.Height});
    }
    std::vector<std::uint32_t> Pixels;
    tk::TCanvas Canvas;
};

} // namespace rendertest
