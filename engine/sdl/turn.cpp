#include "engine/sdl/turn.hpp"

#include <cmath>

namespace engine::sdl {

namespace {

constexpr double kDegrees = M_PI / 180.0;
// Sines and cosines this close to 0 are taken as 0, so that quarter turns keep whole pixels.
constexpr double kFlat = 1e-9;

double snapped(double v) { return std::fabs(v) < kFlat ? 0.0 : v; }

}  // namespace

BoxSize turnedBox(int width, int height, double degrees) {
  const double c = std::fabs(snapped(std::cos(degrees * kDegrees)));
  const double s = std::fabs(snapped(std::sin(degrees * kDegrees)));
  // Less a hair, so that a box that is whole in exact arithmetic is not widened by rounding.
  constexpr double kHair = 1e-6;
  return {static_cast<int>(std::ceil(width * c + height * s - kHair)),
          static_cast<int>(std::ceil(width * s + height * c - kHair))};
}

void turnPixels(const ConstPixelRows& from, const PixelRows& to, double degrees) {
  const double c = snapped(std::cos(degrees * kDegrees));
  const double s = snapped(std::sin(degrees * kDegrees));
  // A pixel of `to` at (x, y) shows the picture at its centre turned back: each step along a row
  // moves the source by (c, -s), each row by (s, c). Fixed point with 16 fraction bits.
  constexpr double kOne = 65536.0;
  const double cx = to.width / 2.0, cy = to.height / 2.0;
  const double fx = from.width / 2.0, fy = from.height / 2.0;
  const auto stepU = static_cast<std::int64_t>(std::llround(c * kOne));
  const auto stepV = static_cast<std::int64_t>(std::llround(-s * kOne));
  const std::int64_t limitU = static_cast<std::int64_t>(from.width) << 16;
  const std::int64_t limitV = static_cast<std::int64_t>(from.height) << 16;
  for (int y = 0; y < to.height; ++y) {
    const double dy = y + 0.5 - cy, dx = 0.5 - cx;
    auto u = static_cast<std::int64_t>(std::floor((dx * c + dy * s + fx) * kOne));
    auto v = static_cast<std::int64_t>(std::floor((-dx * s + dy * c + fy) * kOne));
    std::uint32_t* out = to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch;
    for (int x = 0; x < to.width; ++x, u += stepU, v += stepV) {
      out[x] = u >= 0 && v >= 0 && u < limitU && v < limitV
                   ? from.pixels[static_cast<std::ptrdiff_t>(v >> 16) * from.pitch + (u >> 16)]
                   : 0u;
    }
  }
}

}  // namespace engine::sdl
