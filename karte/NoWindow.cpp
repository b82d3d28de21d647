// The map program for clusters has no window: it links no Qt, so that a node
// needs nothing but Open MPI, zlib and the C++ runtime.
#include "cli/Exit.h"
#include "cli/KarteOptions.h"
#include "cli/Texts.h"
#include "karte/window/ShowMap.h"

#include <iostream>

namespace karte {

int ShowMap(const Settings& /*settings*/, int /*argc*/, char** /*argv*/) {
    std::cerr << cli::Karte.Name << ": " << cli::Say(cli::texts::NoWindowHere) << '\n';
    return cli::ExitUsage;
}

} // namespace karte
