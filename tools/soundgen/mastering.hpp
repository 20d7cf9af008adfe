// Finishing steps for a seamless loop: a small room and a peak limiter, both circular,
// so that the last sample of the loop flows into the first one.
#pragma once

#include "signal.hpp"

namespace soundgen {

// Adds a small, soft room (a Schroeder-Moorer reverb) at the given wet level. The room is run
// over the loop twice and the second pass kept, so the tail of the end rings into the start.
void addLoopingRoom(Stereo& loop, double wet);

// Multiplies the loop by drive, limits every peak to 1 with a 5 ms look-ahead gain that
// wraps around the seam, and scales the result so the highest sample is `ceiling`.
void limitLoop(Stereo& loop, double drive, double ceiling);

}  // namespace soundgen
