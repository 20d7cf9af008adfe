/*
 * Provides the sample arithmetic that the voices and the tune are built from: buffers are mixed,
 * measured, scaled and faded in place, while Noise and Biquad produce or filter one sample per
 * call. Both classes carry state from call to call, so one Biquad serves one signal and its
 * samples must arrive in order. Durations are converted through samplesFor, which keeps rounding
 * the same wherever it is used.
 */
#include "signal.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace soundgen {

std::size_t samplesFor(double seconds) {
  assert(seconds >= 0 && "durations are never negative");
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

void mixInto(Mono& dst, const Mono& src, std::size_t at, double gain, bool wrap) {
  const std::size_t n = dst.size();
  if (n == 0) return;
  for (std::size_t i = 0; i < src.size(); ++i) {
    std::size_t j = at + i;
    if (j >= n) {
      if (!wrap) break;
      // The remainder folds a source longer than the loop as often as needed: with n = 10, at = 8
      // and i = 15, j goes from 23 to 3.
      j %= n;
    }
    dst[j] += gain * src[i];
  }
}

double peak(const Mono& s) {
  double p = 0;
  for (double v : s) p = std::max(p, std::abs(v));
  return p;
}

void normalizePeak(Mono& s, double target) {
  const double p = peak(s);
  if (p == 0) return;
  for (double& v : s) v *= target / p;
}

void fadeEdges(Mono& s, double inSeconds, double outSeconds) {
  const std::size_t in = std::min(samplesFor(inSeconds), s.size());
  const std::size_t out = std::min(samplesFor(outSeconds), s.size());
  // The first sample is multiplied by 0 and the ramp approaches 1 at i = in; a zero-length fade
  // skips the loop, so nothing is divided by zero.
  for (std::size_t i = 0; i < in; ++i) s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(in));
  for (std::size_t i = 0; i < out; ++i)
    s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(out));
}

double Noise::next() {
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Top 53 bits give an exact double in [0, 1).
  return double(z >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}

namespace {

double omega(double f) {
  assert(f > 0 && f < kSampleRate / 2 && "filter frequency must lie below Nyquist");
  return 2 * std::numbers::pi * f / kSampleRate;
}

}  // namespace

Biquad Biquad::lowPass(double f, double q) {
  const double w = omega(f), c = std::cos(w), alpha = std::sin(w) / (2 * q);
  Biquad b;
  const double a0 = 1 + alpha;
  // Dividing by a0 here lets process leave out the factor for the current output.
  b.b0_ = (1 - c) / 2 / a0;
  b.b1_ = (1 - c) / a0;
  b.b2_ = (1 - c) / 2 / a0;
  b.a1_ = -2 * c / a0;
  b.a2_ = (1 - alpha) / a0;
  return b;
}

Biquad Biquad::highPass(double f, double q) {
  const double w = omega(f), c = std::cos(w), alpha = std::sin(w) / (2 * q);
  Biquad b;
  const double a0 = 1 + alpha;
  b.b0_ = (1 + c) / 2 / a0;
  b.b1_ = -(1 + c) / a0;
  b.b2_ = (1 + c) / 2 / a0;
  b.a1_ = -2 * c / a0;
  b.a2_ = (1 - alpha) / a0;
  return b;
}

Biquad Biquad::bandPass(double f, double q) {
  const double w = omega(f), c = std::cos(w), alpha = std::sin(w) / (2 * q);
  Biquad b;
  const double a0 = 1 + alpha;
  b.b0_ = alpha / a0;
  b.b1_ = 0;
  b.b2_ = -alpha / a0;
  b.a1_ = -2 * c / a0;
  b.a2_ = (1 - alpha) / a0;
  return b;
}

double Biquad::process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values must move first; otherwise x2_ and y2_ would receive the new sample.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

// The four history values stay as they are, so a change of coefficients does not restart the
// filter from silence.
void Biquad::retune(const Biquad& other) {
  b0_ = other.b0_;
  b1_ = other.b1_;
  b2_ = other.b2_;
  a1_ = other.a1_;
  a2_ = other.a2_;
}

}  // namespace soundgen
