// Writes RGBA pixels as a PNG file made for speed: screenshots are taken while a run goes on.
#pragma once

#include <cstdint>
#include <string>

namespace engine::sdl {

// Whether this build has the fast writer (libpng found); otherwise SDL_image writes.
bool fastPNGWriter();
// `rgba`: `height` rows of `width` pixels, 4 bytes each, top row first. False when the file
// cannot be written (nothing is printed).
bool writePNG(const std::string& path, const std::uint8_t* rgba, int width, int height);

}  // namespace engine::sdl
