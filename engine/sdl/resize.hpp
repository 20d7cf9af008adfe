// Resizing (and mirroring) a picture into memory the caller keeps, smoothly, on any thread and
// in bands of rows: the software renderer's resized copies, made side by side on several cores
// (side_by_side.hpp) when a frame needs many at once (a screen's first frame).
#pragma once

#include "engine/sdl/turn.hpp"

namespace engine::sdl {

// Writes rows [firstRow, endRow) of `from` resized to `to`'s size and then mirrored by `flip`
// (SDL_RendererFlip bits), filtered linearly: the same pixels, bit for bit, as SDL's software
// renderer gives when it copies the picture unblended into a clear target of that size. Each
// row depends on nothing but `from`, so bands of one copy may be written at once on several
// threads. Both are 32-bit pixels with 8-bit channels in any order.
void resizeRows(const ConstPixelRows& from, const PixelRows& to, int flip, int firstRow, int endRow);
inline void resizePixels(const ConstPixelRows& from, const PixelRows& to, int flip) {
  resizeRows(from, to, flip, 0, to.height);
}

// Rows wholly transparent at a picture's top and at its bottom: drawing skips them, since
// blending a clear pixel changes nothing (the lower backdrop of a play scene is half clear).
struct ClearRows {
  int top = 0, bottom = 0;
};
ClearRows clearRowsOf(const ConstPixelRows& picture);
// Rows surely clear in the picture resized from `fromHeight` to `toHeight` rows (mirrored
// upside down if asked): fewer, never more, than the exact ones.
ClearRows clearRowsResized(ClearRows clear, int fromHeight, int toHeight, bool upsideDown);

}  // namespace engine::sdl
