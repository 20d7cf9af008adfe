// Turning a picture about its centre, nearest pixel, into memory the caller keeps: the software
// renderer's turned sprites, drawn without a fresh surface each frame.
#pragma once

#include <cstdint>

namespace engine::sdl {

// 32-bit pixels in rows `pitch` pixels apart.
struct PixelRows {
  std::uint32_t* pixels;
  int width, height, pitch;
};
struct ConstPixelRows {
  const std::uint32_t* pixels;
  int width, height, pitch;
};

struct BoxSize {
  int width, height;
};

// The box that holds a `width` x `height` picture turned by `degrees`.
BoxSize turnedBox(int width, int height, double degrees);

// Writes `from` turned clockwise on screen (rows downwards) by `degrees` about its centre into
// `to`, whose centre is the picture's centre; every pixel of `to` the picture does not cover
// becomes 0 (clear).
void turnPixels(const ConstPixelRows& from, const PixelRows& to, double degrees);

}  // namespace engine::sdl
