#pragma once
// The progress line on a terminal: cells done, cells per second, time left.
#include <chrono>
#include <cstddef>
#include <string>

namespace karte {

// "Zellen 1234 von 65536 (1,9 %), 250 Zellen/s, noch 4 min 12 s". The rate
// counts the cells of this run only, the ones read back from a file not.
std::string ProgressText(std::size_t done, std::size_t total, std::size_t doneThisRun,
                         std::chrono::duration<double> elapsed);

} // namespace karte
