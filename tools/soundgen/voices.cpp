/*
 * Synthesises the instruments as short mono buffers. The pitched ones and the woodblock describe
 * themselves as a table of modes that modalNote sums into decaying sines; marimba and xylophone
 * then add a burst of filtered noise for the stroke. Kick and shaker compute their samples
 * directly. Voices that take a Noise draw from the caller's stream, so the order in which notes
 * are rendered changes their exact samples.
 */
#include "voices.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Mallet contact noise: a few milliseconds of band-passed noise that gives the bar its knock.
void addMalletNoise(Mono& out, double centre, double level, double seconds, Noise& noise) {
  // The cap keeps the centre below the limit asserted in the filter design: a 3000 Hz xylophone
  // note asks for 18000 Hz and gets 15000.
  Biquad band = Biquad::bandPass(std::min(centre, 15000.0), 1.2);
  const std::size_t n = std::min(samplesFor(seconds), out.size());
  for (std::size_t i = 0; i < n; ++i) {
    // The time constant is a quarter of the burst, so the noise has dropped to about exp(-4), or 2
    // percent, where it stops.
    const double env = std::exp(-double(i) / (0.25 * double(n)));
    out[i] += level * env * band.process(noise.next());
  }
}

}  // namespace

Mono modalNote(double freq, double velocity, double seconds, std::span<const Mode> modes, double attackSeconds) {
  assert(freq > 0 && velocity >= 0 && velocity <= 1 && "note needs a pitch and a 0..1 velocity");
  Mono out(samplesFor(seconds), 0.0);
  // At least one sample, so the division in the rise below is defined even for an attack of zero
  // seconds.
  const double attack = std::max(1.0, attackSeconds * kSampleRate);
  for (const Mode& m : modes) {
    const double f = freq * m.ratio;
    if (f > 18000) continue;
    // A rotating phasor, decayed each step: one complex multiply per sample instead of sin and exp.
    const double step = kTwoPi * f / kSampleRate;
    // The decay per sample: multiplied over decay * kSampleRate samples it gives 1/e.
    const double fall = std::exp(-1.0 / (m.decay * kSampleRate));
    const double c = fall * std::cos(step), s = fall * std::sin(step);
    // Starting on the real axis makes the imaginary part, which is what gets written, a sine that
    // begins at 0 without a click.
    double re = m.level * velocity, im = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double rise = i < attack ? std::sin(0.5 * std::numbers::pi * double(i) / attack) : 1.0;
      out[i] += rise * im;
      // The new real part waits in r because the next line still needs the old one.
      const double r = re * c - im * s;
      im = re * s + im * c;
      re = r;
    }
  }
  fadeEdges(out, 0, std::min(0.03, seconds / 4));
  return out;
}

Mono marimba(double freq, double velocity, Noise& noise) {
  // Low bars ring longer; the upper partials die several times faster than the fundamental.
  const double ring = std::clamp(0.55 * std::sqrt(262.0 / freq), 0.18, 0.9);
  const Mode modes[] = {{1.0, 1.0, ring}, {3.93, 0.28, ring / 4}, {9.24, 0.07, ring / 10}};
  Mono out = modalNote(freq, velocity, ring * 4, modes, 0.0015);
  addMalletNoise(out, freq * 4, 0.05 * velocity, 0.004, noise);
  return out;
}

Mono xylophone(double freq, double velocity, Noise& noise) {
  // Same rule as the marimba from a shorter base: 0.32 s at 523 Hz, 0.16 s at 2092 Hz, never
  // outside 0.12 to 0.5 s.
  const double ring = std::clamp(0.32 * std::sqrt(523.0 / freq), 0.12, 0.5);
  const Mode modes[] = {{1.0, 1.0, ring}, {3.0, 0.38, ring / 3}, {6.0, 0.12, ring / 6}, {10.0, 0.05, ring / 10}};
  Mono out = modalNote(freq, velocity, ring * 4, modes, 0.0008);
  addMalletNoise(out, freq * 6, 0.09 * velocity, 0.003, noise);
  return out;
}

Mono glockenspiel(double freq, double velocity) {
  const Mode modes[] = {{1.0, 1.0, 0.9}, {2.76, 0.32, 0.3}, {5.40, 0.12, 0.12}, {8.93, 0.05, 0.05}};
  return modalNote(freq, velocity, 3.0, modes, 0.0006);
}

Mono pizzicato(double freq, double velocity, double seconds) {
  // Plucked a fifth of the way along the string: harmonic k has level sin(k pi / 5) / k.
  Mode modes[12];
  for (int k = 1; k <= 12; ++k) {
    // Harmonics 5 and 10 come out as practically zero, since the sine is taken at whole multiples
    // of pi there; the power 1.1 makes the rest fall slightly faster than 1/k.
    const double level = std::abs(std::sin(k * std::numbers::pi * 0.2)) / std::pow(k, 1.1);
    // Decay runs from 0.45 s for the fundamental down to 0.45 / 8.7, about 0.05 s, for harmonic
    // 12.
    modes[k - 1] = {double(k), level, 0.45 / (1 + 0.7 * (k - 1))};
  }
  Mono out = modalNote(freq, velocity, seconds, modes, 0.004);
  // The finger releases the string: let the note speak for its length and then stop softly.
  fadeEdges(out, 0, std::min(0.08, seconds / 3));
  return out;
}

Mono softKick(double velocity) {
  Mono out(samplesFor(0.35), 0.0);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    const double f = 60 + 80 * std::exp(-t / 0.025);
    // Phase is accumulated because the pitch falls from 140 towards 60 Hz; multiplying the current
    // f by the elapsed time would bend the sweep wrongly.
    phase += kTwoPi * f / kSampleRate;
    const double env = (1 - std::exp(-t / 0.002)) * std::exp(-t / 0.11);
    out[i] = velocity * env * std::sin(phase);
  }
  fadeEdges(out, 0, 0.03);
  return out;
}

Mono shaker(double velocity, Noise& noise) {
  Mono out(samplesFor(0.12), 0.0);
  Biquad high = Biquad::highPass(4500);
  Biquad band = Biquad::bandPass(7500, 0.9);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    const double env = (1 - std::exp(-t / 0.006)) * std::exp(-t / 0.035);
    out[i] = velocity * env * band.process(high.process(noise.next()));
  }
  fadeEdges(out, 0, 0.02);
  return out;
}

Mono woodblock(double freq, double velocity) {
  const Mode modes[] = {{1.0, 1.0, 0.035}, {2.71, 0.35, 0.015}, {4.9, 0.1, 0.008}};
  return modalNote(freq, velocity, 0.2, modes, 0.0005);
}

double noteFrequency(const char* name) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  assert(name && name[0] >= 'A' && name[0] <= 'G' && "note names start with A..G");
  // The table is indexed by letter, but counts semitones from C, where the octave number changes.
  int semitone = kSemitone[name[0] - 'A'];
  const char* p = name + 1;
  if (*p == '#')
    ++semitone, ++p;
  else if (*p == 'b')
    --semitone, ++p;
  assert(*p >= '0' && *p <= '9' && "note name needs an octave digit");
  const int octave = *p - '0';
  // Worked through for Bb3: 11 - 1 = 10, plus 12 * 4 gives 58, eleven semitones below A4 at 69, so
  // about 233.1 Hz.
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace soundgen
