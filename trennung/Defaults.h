#pragma once
// What the tool computes when no option says otherwise: the window's start
// values and the size of its drawing area. The tool has no window to read
// them from; a window test checks that they agree with the window.
#include "run/RunStart.h"

namespace trennung {

// The start fields as the window opens: Winkel 45°, dW/dt 1, Winkel 135°,
// dW/dt 0, Intervall 10 ms.
inline constexpr run::StartValues DefaultStart{45, 1, 135, 0, 10};

// paintbox1 in the window of fixed size: where the bobs land on screen.
inline constexpr int PaintBoxWidth = 642;
inline constexpr int PaintBoxHeight = 693;

// Simulated seconds: five minutes by default, an hour at most.
inline constexpr double DefaultDuration = 300;
inline constexpr run::FieldRange DurationRange{1, 3600};

// Simulated seconds of the Lyapunov estimate. At the default start the
// estimate over 2000 s lies within 2 % of the one over 20000 s; over 1000 s it
// is 4 % off, over 300 s 11 %.
inline constexpr double DefaultLyapunovDuration = 2000;
inline constexpr run::FieldRange LyapunovDurationRange{10, 100000};

// Perturbations of --stoerungen: lower-arm offsets in rad/s.
inline constexpr run::FieldRange PerturbationRange{1e-15, 1};

} // namespace trennung
