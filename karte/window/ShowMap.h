#pragma once
// wirrlauf-karte --zeigen: the window over a finished map.
#include "karte/Arguments.h"

namespace karte {

// Reads the map of settings.ShowPath and shows it until the window is closed.
// A file that is no full map: its German message on standard error and in
// the window's place, and status 1. No display: status 1, as wirrlauf says it.
int ShowMap(const Settings& settings, int argc, char** argv);

} // namespace karte
