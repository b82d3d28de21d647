#pragma once
// The poster a teacher prints: the map with its axes, a colour bar of the
// parting times and a title that says what was computed.
#include "karte/Cells.h"

#include <ostream>
#include <string>

namespace karte {

// The map is embedded as its PNG, one pixel per cell, drawn with square cells.
// False when the image cannot be made.
bool WriteSvgPoster(std::ostream& out, const MapJob& job, const CellValues& values);

// Base64 of bytes, for a data URL.
std::string Base64(std::string_view bytes);

} // namespace karte
