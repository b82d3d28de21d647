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

} // namespace trennung
