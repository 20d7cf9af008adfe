// Sample buffers and the small signal toolkit the sound generator builds on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

// Every sound is rendered and encoded at this rate (samples per second).
inline constexpr int kSampleRate = 44100;

// One channel of samples, full scale is +-1.
using Mono = std::vector<double>;

// Two channels of equal length.
struct Stereo {
  Mono left, right;
};

// Number of samples in the given duration, rounded to the nearest sample.
std::size_t samplesFor(double seconds);

// Adds src * gain into dst starting at sample `at`; samples past dst's end are dropped,
// or, with wrap, folded back onto its start (for loops whose tails run over the seam).
void mixInto(Mono& dst, const Mono& src, std::size_t at, double gain = 1.0, bool wrap = false);

// Largest absolute sample, 0 for an empty buffer.
double peak(const Mono& s);

// Scales s so that its largest absolute sample equals target (no-op on silence).
void normalizePeak(Mono& s, double target);

// Fades the first and last `seconds` of s in and out with a half-cosine ramp.
void fadeEdges(Mono& s, double inSeconds, double outSeconds);

// Deterministic noise source (SplitMix64); the same seed gives the same stream everywhere.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}
  // Next value, uniform in [-1, 1).
  double next();

 private:
  std::uint64_t state_;
};

// Second-order filter section (RBJ cookbook), direct form I.
class Biquad {
 public:
  // Low-pass at f Hz with quality q.
  static Biquad lowPass(double f, double q = 0.7071);
  // High-pass at f Hz with quality q.
  static Biquad highPass(double f, double q = 0.7071);
  // Band-pass with 0 dB peak gain at f Hz.
  static Biquad bandPass(double f, double q);
  // Filters one sample.
  double process(double x);
  // Replaces the coefficients, keeping the state (for swept filters).
  void retune(const Biquad& other);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace soundgen
