// Resized copies made in kept memory, off the renderer: the same pixels SDL's software renderer
// gives when it copies a picture unblended into a clear target of the size (the way the copies
// were made on the game's thread), for enlarging, shrinking, one axis only, and mirroring.
#include "engine/sdl/resize.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace {

using engine::sdl::resizePixels;

// A picture with smooth gradients, hard edges and varied alpha, so that any difference in
// filtering, rounding or mirroring shows.
std::vector<std::uint32_t> testPicture(int w, int h) {
  std::vector<std::uint32_t> p(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t a = (x + y) % 7 == 0 ? 0 : 64 + (x * 191) / w;
      const std::uint32_t r = (x * 255) / w, g = (y * 255) / h, b = ((x / 3 + y / 2) % 2) * 255;
      p[y * w + x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  return p;
}

// What SDL's software renderer makes: the picture copied, resized and mirrored, without
// blending, into a cleared target texture, then read back.
std::vector<std::uint32_t> throughTheRenderer(const std::vector<std::uint32_t>& picture, int w, int h, int toW, int toH,
                                              int flip) {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(frame);
  SDL_Texture* source = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  SDL_UpdateTexture(source, nullptr, picture.data(), w * 4);
  SDL_SetTextureScaleMode(source, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, toW, toH);
  SDL_SetRenderTarget(r, target);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  SDL_RenderCopyEx(r, source, nullptr, nullptr, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  std::vector<std::uint32_t> out(static_cast<size_t>(toW) * toH);
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), toW * 4);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(frame);
  return out;
}

struct ResizeRow {
  const char* what;
  int w, h, toW, toH, flip;
};

class Resize : public ::testing::TestWithParam<ResizeRow> {};

TEST_P(Resize, GivesTheRenderersOwnPixels) {
  const ResizeRow& row = GetParam();
  const std::vector<std::uint32_t> picture = testPicture(row.w, row.h);
  // A wider pitch and a guard beyond each row: only the copy's own pixels are written.
  constexpr std::uint32_t kGuard = 0x12345678;
  const int pitch = row.toW + 3;
  std::vector<std::uint32_t> out(static_cast<size_t>(pitch) * row.toH, kGuard);
  resizePixels({picture.data(), row.w, row.h, row.w}, {out.data(), row.toW, row.toH, pitch}, row.flip);
  const std::vector<std::uint32_t> want = throughTheRenderer(picture, row.w, row.h, row.toW, row.toH, row.flip);
  int differ = 0;
  for (int y = 0; y < row.toH; ++y) {
    for (int x = 0; x < pitch; ++x) {
      const std::uint32_t expected = x < row.toW ? want[y * row.toW + x] : kGuard;
      if (out[y * pitch + x] != expected && differ++ < 3) {
        ADD_FAILURE() << row.what << ": pixel " << x << "," << y << " is " << std::hex << out[y * pitch + x]
                      << ", the renderer gives " << expected;
      }
    }
  }
  EXPECT_EQ(differ, 0) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Resize,
    ::testing::Values(ResizeRow{"enlarged 1.69", 64, 40, 108, 68, 0}, ResizeRow{"shrunk", 90, 70, 41, 33, 0},
                      ResizeRow{"wider only", 30, 20, 61, 20, 0}, ResizeRow{"one pixel each way", 17, 9, 1, 1, 0},
                      ResizeRow{"from one pixel", 1, 1, 5, 3, 0}, ResizeRow{"a thin upright strip", 4, 704, 7, 1188, 0},
                      ResizeRow{"a backdrop to a tall screen", 640, 1136, 1080, 1920, 0},
                      ResizeRow{"mirrored left-right, enlarged", 40, 30, 67, 51, SDL_FLIP_HORIZONTAL},
                      ResizeRow{"mirrored upside down, shrunk", 40, 30, 23, 19, SDL_FLIP_VERTICAL},
                      ResizeRow{"mirrored both ways", 33, 21, 50, 30, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL},
                      ResizeRow{"mirrored at its own size", 25, 16, 25, 16, SDL_FLIP_HORIZONTAL}));

// Bands of rows written apart (as on several threads) give the whole copy.
TEST(ResizeBands, MakeTheSameCopyAsOneGo) {
  const std::vector<std::uint32_t> picture = testPicture(37, 23);
  constexpr int kW = 61, kH = 40;
  std::vector<std::uint32_t> whole(kW * kH), banded(kW * kH);
  const int flip = SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
  engine::sdl::resizePixels({picture.data(), 37, 23, 37}, {whole.data(), kW, kH, kW}, flip);
  const int bands[][2] = {{0, 7}, {7, 8}, {8, 31}, {31, kH}};
  for (const auto& band : bands) {
    engine::sdl::resizeRows({picture.data(), 37, 23, 37}, {banded.data(), kW, kH, kW}, flip, band[0], band[1]);
  }
  EXPECT_EQ(banded, whole);
}

// The rows a draw skips as clear: exact for the picture itself; for a resized copy never one
// with colour (checked against the copy's own pixels) and at most a row or two fewer.
struct ClearRow {
  const char* what;
  int height, clearTop, clearBottom, toHeight, flip;
};

class ClearRowsOfCopies : public ::testing::TestWithParam<ClearRow> {};

TEST_P(ClearRowsOfCopies, AreNeverRowsWithColour) {
  const ClearRow& row = GetParam();
  constexpr int kW = 9;
  std::vector<std::uint32_t> picture = testPicture(kW, row.height);
  for (std::uint32_t& p : picture) p |= 0xff000000u;  // every pixel with colour...
  for (int y = 0; y < row.height; ++y) {
    if (y < row.clearTop || y >= row.height - row.clearBottom) {  // ...but the clear bands
      for (int x = 0; x < kW; ++x) picture[y * kW + x] &= 0x00ffffffu;
    }
  }
  const engine::sdl::ClearRows own = engine::sdl::clearRowsOf({picture.data(), kW, row.height, kW});
  const bool allClear = row.clearTop >= row.height;
  EXPECT_EQ(own.top, allClear ? row.height : row.clearTop) << row.what;
  EXPECT_EQ(own.bottom, allClear ? 0 : row.clearBottom) << row.what;

  std::vector<std::uint32_t> copy(static_cast<size_t>(kW) * row.toHeight);
  resizePixels({picture.data(), kW, row.height, kW}, {copy.data(), kW, row.toHeight, kW}, row.flip);
  const engine::sdl::ClearRows exact = engine::sdl::clearRowsOf({copy.data(), kW, row.toHeight, kW});
  const engine::sdl::ClearRows sure =
      engine::sdl::clearRowsResized(own, row.height, row.toHeight, (row.flip & SDL_FLIP_VERTICAL) != 0);
  EXPECT_LE(sure.top, exact.top) << row.what;
  EXPECT_LE(sure.bottom, exact.bottom) << row.what;
  EXPECT_GE(sure.top, exact.top - 2) << row.what;
  EXPECT_GE(sure.bottom, exact.bottom - 2) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Bands, ClearRowsOfCopies,
    ::testing::Values(ClearRow{"none", 20, 0, 0, 34, 0}, ClearRow{"upper half, enlarged", 40, 21, 0, 68, 0},
                      ClearRow{"both ends, shrunk", 40, 7, 5, 23, 0},
                      ClearRow{"both ends, enlarged four times", 12, 3, 2, 48, 0},
                      ClearRow{"upper band, mirrored upside down", 30, 10, 0, 51, SDL_FLIP_VERTICAL},
                      ClearRow{"all clear", 16, 16, 0, 27, 0}));

}  // namespace
