// The background tune: a cheerful toy-band loop in C major.
#pragma once

#include "signal.hpp"

namespace soundgen {

// Tempo of the tune in beats per minute (4/4 time).
inline constexpr int kTuneTempo = 112;
// Bars in one loop: a one-bar intro, A, A', a B section and the A return, four bars each.
inline constexpr int kTuneBars = 17;

// Renders one full loop (kTuneBars bars, about 36.4 s), stereo, peaking at -1.5 dBFS.
// The last sample runs smoothly into the first, and both ends are quiet.
Stereo backgroundTune();

}  // namespace soundgen
