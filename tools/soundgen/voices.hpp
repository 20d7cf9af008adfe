// The instruments: each renders one struck or plucked note into a fresh mono buffer.
#pragma once

#include <span>

#include "signal.hpp"

namespace soundgen {

// One vibrating mode of a bar or string: frequency ratio, level and decay time.
struct Mode {
  double ratio;  // multiple of the note's fundamental
  double level;  // relative amplitude
  double decay;  // seconds to fall by 1/e, before the voice's pitch scaling
};

// Sum of exponentially decaying sines started by a short mallet attack.
// velocity is 0..1; modes above 18 kHz are left out; the tail is faded to zero.
Mono modalNote(double freq, double velocity, double seconds, std::span<const Mode> modes, double attackSeconds);

// Marimba: warm rosewood bar, fundamental with tuned 4th and 10th partials.
Mono marimba(double freq, double velocity, Noise& noise);

// Xylophone: brighter, shorter bar tuned to the 3rd partial, harder mallet.
Mono xylophone(double freq, double velocity, Noise& noise);

// Glockenspiel: small steel bar with long ring and bell-like partials.
Mono glockenspiel(double freq, double velocity);

// Pizzicato string: plucked harmonics, higher ones dying sooner; `seconds` long.
Mono pizzicato(double freq, double velocity, double seconds);

// Soft felt kick: a low sine that drops in pitch.
Mono softKick(double velocity);

// Shaker: a short puff of high, band-limited noise.
Mono shaker(double velocity, Noise& noise);

// Woodblock: two short hollow modes.
Mono woodblock(double freq, double velocity);

// Frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3" (equal temperament).
double noteFrequency(const char* name);

}  // namespace soundgen
