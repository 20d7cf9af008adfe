#include "effects.hpp"

#include <cmath>
#include <numbers>

#include "voices.hpp"

namespace soundgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A sine whose frequency and level follow the given functions of time (seconds from `at`).
template <class Freq, class Level>
void addGlide(Mono& out, double at, double seconds, Freq freq, Level level) {
  const std::size_t start = samplesFor(at);
  const std::size_t n = samplesFor(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < n && start + i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    phase += kTwoPi * freq(t) / kSampleRate;
    out[start + i] += level(t) * std::sin(phase);
  }
}

// Rises over `attack` seconds, then falls by 1/e every `decay` seconds.
double strike(double t, double attack, double decay) { return (1 - std::exp(-t / attack)) * std::exp(-t / decay); }

// Closes an effect: gentle end, then the common peak level.
Mono finish(Mono out, double fadeOut) {
  fadeEdges(out, 0.001, fadeOut);
  normalizePeak(out, kEffectPeak);
  return out;
}

}  // namespace

Mono catchFish() {
  Mono out(samplesFor(0.5), 0.0);
  // Three bubbles, each a quick upward glide like air escaping under water.
  const double bubbles[][2] = {{0.000, 380}, {0.045, 520}, {0.090, 450}};
  for (const auto& b : bubbles) {
    const double f0 = b[1];
    addGlide(
        out, b[0], 0.09, [f0](double t) { return f0 * (1 + 1.6 * (1 - std::exp(-t / 0.015))); },
        [](double t) { return 0.6 * strike(t, 0.002, 0.022); });
  }
  // The boing: a spring wobble riding on a pitch that climbs an octave and a half.
  addGlide(
      out, 0.12, 0.38,
      [](double t) {
        const double base = 220 * std::pow(3.0, std::min(t / 0.3, 1.0));
        return base * (1 + 0.07 * std::sin(kTwoPi * 15 * t) * std::exp(-t / 0.18));
      },
      [](double t) { return (1 - std::exp(-t / 0.008)) * std::max(0.0, 1 - t / 0.38); });
  // A little body for the boing: its octave, quietly.
  addGlide(
      out, 0.12, 0.38, [](double t) { return 440 * std::pow(3.0, std::min(t / 0.3, 1.0)); },
      [](double t) { return 0.15 * (1 - std::exp(-t / 0.008)) * std::max(0.0, 1 - t / 0.3); });
  return finish(out, 0.04);
}

Mono dropInNet() {
  Mono out(samplesFor(0.4), 0.0);
  // The plop: a drop in pitch as the fish sinks into the mesh.
  addGlide(
      out, 0, 0.25, [](double t) { return 110 + 210 * std::exp(-t / 0.025); },
      [](double t) { return strike(t, 0.002, 0.06); });
  Noise noise(0x70B1);
  Biquad soft = Biquad::lowPass(1400);
  for (std::size_t i = 0; i < samplesFor(0.08); ++i) {
    const double t = double(i) / kSampleRate;
    out[i] += 0.35 * strike(t, 0.001, 0.018) * soft.process(noise.next());
  }
  // The chime: two quick glockenspiel notes a fourth apart.
  mixInto(out, glockenspiel(noteFrequency("G6"), 0.3), samplesFor(0.06));
  mixInto(out, glockenspiel(noteFrequency("C7"), 0.35), samplesFor(0.12));
  return finish(out, 0.06);
}

Mono playButton() {
  Mono out(samplesFor(0.14), 0.0);
  addGlide(
      out, 0, 0.14, [](double t) { return 340 + 300 * std::exp(-t / 0.012); },
      [](double t) { return strike(t, 0.001, 0.028); });
  Noise noise(0xB0B);
  Biquad soft = Biquad::lowPass(3000);
  for (std::size_t i = 0; i < samplesFor(0.006); ++i)
    out[i] += 0.25 * std::exp(-double(i) / 60.0) * soft.process(noise.next());
  return finish(out, 0.03);
}

Mono clickOnButton() {
  Mono out(samplesFor(0.14), 0.0);
  mixInto(out, woodblock(1050, 1.0), 0);
  // The friendly part: a tiny rising tick just after the tap.
  addGlide(
      out, 0.022, 0.1, [](double t) { return 900 + 500 * (1 - std::exp(-t / 0.02)); },
      [](double t) { return 0.45 * strike(t, 0.002, 0.022); });
  return finish(out, 0.03);
}

Mono popupOpen() {
  Mono out(samplesFor(0.55), 0.0);
  // The whoosh: noise through a band-pass sweeping upward, swelling and fading.
  Noise noise(0x5005);
  Biquad band = Biquad::bandPass(500, 1.4);
  const std::size_t n = samplesFor(0.47);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = double(i) / kSampleRate;
    if (i % 32 == 0) band.retune(Biquad::bandPass(500 * std::pow(8.0, std::min(t / 0.35, 1.0)), 1.4));
    const double swell = std::pow(std::sin(std::numbers::pi * t / 0.47), 2);
    out[i] += swell * band.process(noise.next());
  }
  // The sparkle: quiet high glockenspiel pings from a pentatonic scale.
  const struct {
    double at;
    const char* note;
    double velocity;
  } pings[] = {{0.18, "C7", 0.25}, {0.23, "E7", 0.3}, {0.28, "G7", 0.3}, {0.33, "A7", 0.25}, {0.39, "D7", 0.2}};
  for (const auto& p : pings) mixInto(out, glockenspiel(noteFrequency(p.note), p.velocity), samplesFor(p.at));
  return finish(out, 0.08);
}

Mono selectItem() {
  Mono out(samplesFor(0.24), 0.0);
  const Mode bell[] = {{1.0, 1.0, 0.12}, {2.0, 0.25, 0.08}, {2.76, 0.2, 0.05}, {5.4, 0.08, 0.03}};
  mixInto(out, modalNote(noteFrequency("A6"), 1.0, 0.24, bell, 0.0008), 0);
  mixInto(out, modalNote(noteFrequency("E6"), 0.35, 0.24, bell, 0.0008), 0);
  return finish(out, 0.04);
}

}  // namespace soundgen
