#pragma once
// What a trace says: when the bobs first stand apart on screen.
#include <optional>
#include <span>

namespace trennung {

inline constexpr double PixelLevels[] = {1, 10, 100};

// The 0-based index of the first pass whose bobs are at least `pixels` apart.
std::optional<std::size_t> FirstPassApart(std::span<const double> pixelDistance, double pixels);

} // namespace trennung
