#pragma once
// The map as pixels, one per cell, and as a PNG file.
#include "karte/Cells.h"
#include "karte/Colours.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace karte {

// Row by row from the top, three bytes a pixel.
std::vector<std::uint8_t> MapPixels(const MapJob& job, const CellValues& values);

// The colour of one cell's value.
Rgb CellColour(const MapJob& job, std::int32_t value);

// An 8-bit RGB PNG, compressed with zlib. False when zlib fails.
bool WritePng(std::ostream& out, int width, int height, const std::vector<std::uint8_t>& rgb);

} // namespace karte
