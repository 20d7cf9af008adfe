#include "mastering.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <deque>

namespace soundgen {

namespace {

// Feedback comb with a one-pole low-pass in its loop (the damping of a soft room).
class Comb {
 public:
  Comb(std::size_t length, double feedback, double damp) : buffer_(length, 0.0), feedback_(feedback), damp_(damp) {}
  double process(double x) {
    const double y = buffer_[pos_];
    store_ = y * (1 - damp_) + store_ * damp_;
    buffer_[pos_] = x + store_ * feedback_;
    pos_ = (pos_ + 1) % buffer_.size();
    return y;
  }

 private:
  Mono buffer_;
  double feedback_, damp_, store_ = 0;
  std::size_t pos_ = 0;
};

class Allpass {
 public:
  explicit Allpass(std::size_t length) : buffer_(length, 0.0) {}
  double process(double x) {
    const double b = buffer_[pos_];
    buffer_[pos_] = x + b * 0.5;
    pos_ = (pos_ + 1) % buffer_.size();
    return b - x;
  }

 private:
  Mono buffer_;
  std::size_t pos_ = 0;
};

// One channel of the room; `spread` detunes the right channel's delay lengths.
class Room {
 public:
  explicit Room(std::size_t spread) {
    for (std::size_t n : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) combs_.emplace_back(n + spread, 0.82, 0.25);
    for (std::size_t n : {556, 441, 341, 225}) allpasses_.emplace_back(n + spread);
  }
  double process(double x) {
    double y = 0;
    for (Comb& c : combs_) y += c.process(x * 0.015);
    for (Allpass& a : allpasses_) y = a.process(y);
    return y;
  }

 private:
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
};

}  // namespace

void addLoopingRoom(Stereo& loop, double wet) {
  assert(loop.left.size() == loop.right.size() && "stereo channels must have equal length");
  Room left(0), right(23);
  const std::size_t n = loop.left.size();
  Mono outL(n), outR(n);
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      const double mono = 0.5 * (loop.left[i] + loop.right[i]);
      outL[i] = left.process(mono);
      outR[i] = right.process(mono);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    loop.left[i] += wet * outL[i];
    loop.right[i] += wet * outR[i];
  }
}

void limitLoop(Stereo& loop, double drive, double ceiling) {
  assert(loop.left.size() == loop.right.size() && "stereo channels must have equal length");
  const std::size_t n = loop.left.size();
  if (n == 0) return;
  const std::size_t reach = samplesFor(0.005);
  // Gain each sample needs on its own, laid out with `reach` samples of wrap on both sides.
  const std::size_t m = n + 4 * reach;
  Mono need(m);
  for (std::size_t k = 0; k < m; ++k) {
    const std::size_t i = (k + n * 4 - 2 * reach) % n;
    const double level = drive * std::max(std::abs(loop.left[i]), std::abs(loop.right[i]));
    need[k] = level > 1 ? 1 / level : 1.0;
  }
  // Smallest need within +-reach (a sliding minimum), then a box average over the same width.
  // Every sample near a peak averages only values no larger than the peak's own need, so the
  // peak itself ends up at or below full scale while the gain moves smoothly.
  Mono floor(m, 1.0);
  std::deque<std::size_t> window;
  const std::size_t width = 2 * reach + 1;
  for (std::size_t k = 0; k < m; ++k) {
    while (!window.empty() && need[window.back()] >= need[k]) window.pop_back();
    window.push_back(k);
    if (window.front() + width <= k) window.pop_front();
    if (k >= 2 * reach) floor[k - reach] = need[window.front()];
  }
  Mono sum(m + 1, 0.0);
  for (std::size_t k = 0; k < m; ++k) sum[k + 1] = sum[k] + floor[k];
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t k = i + 2 * reach;  // position of sample i in the laid-out arrays
    const double gain = (sum[k + reach + 1] - sum[k - reach]) / double(width);
    loop.left[i] *= drive * gain;
    loop.right[i] *= drive * gain;
  }
  const double top = std::max(peak(loop.left), peak(loop.right));
  if (top == 0) return;
  for (std::size_t i = 0; i < n; ++i) {
    loop.left[i] *= ceiling / top;
    loop.right[i] *= ceiling / top;
  }
}

}  // namespace soundgen
