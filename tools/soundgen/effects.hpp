// The six short sound effects, each mono and peaking at kEffectPeak.
#pragma once

#include "signal.hpp"

namespace soundgen {

// Peak level of every effect: -6 dBFS, since effects play 20 dB louder than the music.
inline constexpr double kEffectPeak = 0.5;

// A fish jumps onto the hook: bubbly bloops, then a rising springy boing (0.5 s).
Mono catchFish();

// The fish lands in the net: soft plop with a small bright chime (0.4 s).
Mono dropInNet();

// In-play menu button: short soft pop (0.14 s).
Mono playButton();

// Menu and choice-screen button: friendly wooden tap with a little upward tick (0.14 s).
Mono clickOnButton();

// An end-of-level popup opens: rising whoosh with a light sparkle (0.55 s).
Mono popupOpen();

// A popup button is pressed: bright bell ding (0.24 s).
Mono selectItem();

}  // namespace soundgen
