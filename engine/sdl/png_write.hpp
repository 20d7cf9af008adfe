// Encodes RGBA pixels as PNG made for speed: screenshots are taken while a run goes on. Rows are
// filtered with Up and compressed at zlib's fastest level in stripes, one thread each, that join
// into the file's one stream.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::sdl {

// Whether this build has the fast encoder (zlib found); otherwise SDL_image encodes.
bool fastPNGWriter();
// `rgba`: `height` rows of `width` pixels, 4 bytes each, top row first. The file's bytes go to
// `png` (replacing what it held). False when encoding fails (nothing is printed).
bool encodePNGFast(const std::uint8_t* rgba, int width, int height, std::vector<std::uint8_t>& png);

}  // namespace engine::sdl
