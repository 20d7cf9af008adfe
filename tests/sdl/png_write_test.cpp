// The screenshot encoder: files read back as exactly the pixels given, however many stripes the
// rows were compressed in.
#include "engine/sdl/png_write.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

namespace {

using engine::sdl::encodePNGFast;
using engine::sdl::fastPNGWriter;

// Every channel varies, alpha included, with runs (which compress) and noise (which does not).
std::vector<std::uint8_t> testPixels(int width, int height) {
  // The cast comes first so that the whole product is worked out in size_t rather than int.
  std::vector<std::uint8_t> px(static_cast<size_t>(width) * height * 4);
  std::uint32_t noise = 12345;
  for (size_t i = 0; i < px.size(); ++i) {
    // Unsigned arithmetic wraps by definition, so this simple generator gives the same noise on
    // every run and platform.
    noise = noise * 1103515245u + 12345u;
    const size_t pixel = i / 4;
    // Pixels go in groups of seven, and one group in three is noise: 0 to 6, then 21 to 27. The
    // others count upwards, so pixel 7 is 7, 8, 9, 10. The largest such value is 250 + 3 = 253,
    // which fits a byte. Noise uses the top bits because the low bits of such a generator repeat
    // quickly.
    px[i] =
        (pixel / 7) % 3 == 0 ? static_cast<std::uint8_t>(noise >> 24) : static_cast<std::uint8_t>(pixel % 251 + i % 4);
  }
  return px;
}

struct SizeRow {
  const char* what;
  int width, height;
};

class PngWrite : public ::testing::TestWithParam<SizeRow> {};

TEST_P(PngWrite, ReadsBackAsThePixelsGiven) {
  if (!fastPNGWriter()) GTEST_SKIP() << "this build writes PNG files with SDL_image";
  const SizeRow& row = GetParam();
  const std::vector<std::uint8_t> pixels = testPixels(row.width, row.height);
  std::vector<std::uint8_t> png = {1, 2, 3};  // replaced, not appended to
  ASSERT_TRUE(encodePNGFast(pixels.data(), row.width, row.height, png)) << row.what;
  ASSERT_GT(png.size(), 8u);
  // A PNG file starts with an 8-byte signature whose second byte is P. The old content had 2
  // there, so this also shows it was replaced.
  EXPECT_EQ(png[1], 'P');
  // SDL reads straight from this memory without copying it, so png must stay unchanged until the
  // image is loaded.
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  // The 1 makes SDL_image close rw itself, even on failure.
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  ASSERT_NE(loaded, nullptr) << row.what << ": " << IMG_GetError();
  // RGBA32 means the byte order R, G, B, A on any machine, which matches the input whatever format
  // the loader chose.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  ASSERT_EQ(rgba->w, row.width);
  ASSERT_EQ(rgba->h, row.height);
  int wrongRows = 0;
  for (int y = 0; y < row.height; ++y) {
    // Rows in a surface may be padded, so they are stepped by pitch, while the input is packed at
    // width * 4.
    const auto* got = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    const std::uint8_t* want = pixels.data() + static_cast<size_t>(y) * row.width * 4;
    // Counting bad rows gives one failure with a total instead of one for every wrong byte.
    wrongRows += !std::equal(got, got + static_cast<ptrdiff_t>(row.width) * 4, want);
  }
  SDL_FreeSurface(rgba);
  EXPECT_EQ(wrongRows, 0) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngWrite,
                         ::testing::Values(SizeRow{"one pixel", 1, 1}, SizeRow{"one stripe", 33, 63},
                                           SizeRow{"two stripes, uneven", 17, 129},
                                           SizeRow{"every stripe there is", 200, 1030},
                                           SizeRow{"a portrait screen", 720, 1280}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the size is used rather than the description with its
                           // spaces.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(PngWriteSize, NothingToWriteIsAFailure) {
  if (!fastPNGWriter()) GTEST_SKIP();
  const std::uint8_t pixel[4] = {};
  std::vector<std::uint8_t> png;
  // The pixel pointer is valid, so the zero width or height alone has to cause the failure.
  EXPECT_FALSE(encodePNGFast(pixel, 0, 1, png));
  EXPECT_FALSE(encodePNGFast(pixel, 1, 0, png));
  EXPECT_TRUE(png.empty());
}

}  // namespace
