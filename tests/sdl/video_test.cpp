/*
 * Draws small scenes through Video and reads the frame back, to check placement, blending, texture
 * handling, text, PNG output and window mapping. A typical test writes a picture into the scratch
 * folder, loads it, draws between beginFrame and endFrame, then compares chosen pixels of
 * readPixels with the colours it expects. Two vertical directions meet here: vertices and scene
 * points count y up from the bottom, while pixel rows count down from the top, so scene row n is
 * pixel row height - 1 - n. Headless tests open no window; window tests skip themselves where one
 * cannot open.
 */
#include "engine/sdl/video.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "scratch_dir.hpp"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;
using testing::scratchDir;

// Width and height differ so that swapped axes show up, and 48 divides by 2 and by 3, so the
// halves and thirds drawn below end exactly on pixel edges.
constexpr int kW = 64;
constexpr int kH = 48;

// Channels run from 0 to 255. As ints they take both the bytes of a frame and the literals of the
// test tables; the drawing and picture helpers cast them back to bytes.
struct Rgba {
  int r, g, b, a;
};

// Reads a pixel of readPixels' result: column x, row y counted from the top row.
Rgba pixelAt(const std::vector<std::uint8_t>& pixels, int width, int x, int yFromTop) {
  // Four bytes per pixel and no padding between rows. In a 64 x 48 frame, pixel (5, 47) starts at
  // (47 * 64 + 5) * 4 = 12052. Nothing checks the range, so x and the row must lie inside the
  // frame.
  const size_t i = (static_cast<size_t>(yFromTop) * width + x) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

// Each channel is checked on its own, so one failure shows every channel that is off. A tolerance
// of 0 asks for an exact match.
void expectNear(const Rgba& got, const Rgba& want, int tolerance, const std::string& where) {
  EXPECT_NEAR(got.r, want.r, tolerance) << where;
  EXPECT_NEAR(got.g, want.g, tolerance) << where;
  EXPECT_NEAR(got.b, want.b, tolerance) << where;
  EXPECT_NEAR(got.a, want.a, tolerance) << where;
}

// An axis-aligned rectangle in bottom-left coordinates, drawn the way sprites are: the
// picture's top (v = 0) at the higher y.
void drawRect(Video& video, const Texture* texture, float x0, float y0, float x1, float y1, Rgba c) {
  auto r = static_cast<std::uint8_t>(c.r), g = static_cast<std::uint8_t>(c.g), b = static_cast<std::uint8_t>(c.b),
       a = static_cast<std::uint8_t>(c.a);
  // Corners go bottom left, bottom right, top left, top right. Passing x0 greater than x1 is
  // allowed and mirrors the picture, because u stays tied to the corner and not to the smaller x.
  const Vertex v[4] = {
      {x0, y0, 0, 1, r, g, b, a}, {x1, y0, 1, 1, r, g, b, a}, {x0, y1, 0, 0, r, g, b, a}, {x1, y1, 1, 0, r, g, b, a}};
  // Two triangles, 0-1-2 and 2-1-3, share the diagonal between corners 1 and 2 and together fill
  // the rectangle.
  static const int indices[6] = {0, 1, 2, 2, 1, 3};
  video.drawTriangles(texture, v, 4, indices, 6);
}

// A PNG whose top rows are one colour and bottom rows another.
fs::path writeTwoTonePNG(const std::string& name, int w, int h, Rgba top, Rgba bottom) {
  // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which is what lets the
  // loop below write p[0] to p[3] directly.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  EXPECT_NE(s, nullptr);
  for (int y = 0; y < h; ++y) {
    // Integer division gives an odd middle row to the bottom colour. With h = 6, rows 0 to 2 take
    // the top colour and rows 3 to 5 the bottom one.
    const Rgba c = y < h / 2 ? top : bottom;
    for (int x = 0; x < w; ++x) {
      // The pitch is in bytes and may be larger than w * 4, so rows have to be stepped by it and
      // not by the width.
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<std::uint8_t>(c.r);
      p[1] = static_cast<std::uint8_t>(c.g);
      p[2] = static_cast<std::uint8_t>(c.b);
      p[3] = static_cast<std::uint8_t>(c.a);
    }
  }
  // The same name overwrites the earlier file, so tests sharing a process may reuse a name as long
  // as each writes its picture before loading it.
  const fs::path path = scratchDir() / name;
  EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  return path;
}

// Gives each test its own headless Video. A constructor cannot use ASSERT_ macros, so the tests
// themselves begin by asserting video.ok().
class HeadlessVideo : public ::testing::Test {
 protected:
  HeadlessVideo() : video(VideoConfig{kW, kH, true, "test"}) {}
  Video video;
};

TEST_F(HeadlessVideo, OpensWithTheSceneSize) {
  ASSERT_TRUE(video.ok()) << video.error();
  EXPECT_TRUE(video.headless());
  EXPECT_EQ(video.width(), kW);
  EXPECT_EQ(video.height(), kH);
  // 64 * 48 * 4 = 12288 bytes: the frame comes back tightly packed, which pixelAt relies on.
  EXPECT_EQ(video.readPixels().size(), static_cast<size_t>(kW * kH * 4));
}

// One rectangle and one probe. A rectangle covers the pixels from its lower edge up to, but not
// including, its upper edge, and likewise from left to right.
struct PlacementRow {
  const char* name;
  float x0, y0, x1, y1;  // the red rectangle, bottom-left origin
  int px, pyTop;         // a probe pixel, top-left origin
  bool red;              // whether the probe lies inside
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's namespace.
// Without it, a parameter would be printed as raw bytes.
void PrintTo(const PlacementRow& row, std::ostream* os) { *os << row.name; }

// HeadlessVideo already derives from Test, so only WithParamInterface is added; TestWithParam
// would bring in a second Test base.
class Placement : public HeadlessVideo, public ::testing::WithParamInterface<PlacementRow> {};

TEST_P(Placement, BottomLeftOriginLandsAtTheBottomOfTheFrame) {
  ASSERT_TRUE(video.ok()) << video.error();
  const PlacementRow& row = GetParam();
  video.beginFrame(0, 0, 255);
  drawRect(video, nullptr, row.x0, row.y0, row.x1, row.y1, {255, 0, 0, 255});
  video.endFrame();
  // The background is blue and the rectangle red, so a probe outside must show the untouched clear
  // colour exactly.
  const Rgba want = row.red ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255};
  expectNear(pixelAt(video.readPixels(), kW, row.px, row.pyTop), want, 0, row.name);
}

// Probes sit on both sides of the edges, where an error of one row would show. The bar from y 5 to
// 8 fills scene rows 5, 6 and 7, which are pixel rows 42, 41 and 40; rows 43 and 39 must stay
// blue. The lower half fills pixel rows 24 to 47, so 24 is red and 23 is not.
INSTANTIATE_TEST_SUITE_P(
    Rects, Placement,
    ::testing::Values(PlacementRow{"lower half, bottom row", 0, 0, kW, kH / 2, 5, kH - 1, true},
                      PlacementRow{"lower half, last row inside", 0, 0, kW, kH / 2, 5, kH / 2, true},
                      PlacementRow{"lower half, first row outside", 0, 0, kW, kH / 2, 5, kH / 2 - 1, false},
                      PlacementRow{"lower half, top row", 0, 0, kW, kH / 2, 5, 0, false},
                      PlacementRow{"upper right quarter", kW / 2, kH / 2, kW, kH, kW - 1, 0, true},
                      PlacementRow{"upper right quarter, left of it", kW / 2, kH / 2, kW, kH, kW / 2 - 1, 0, false},
                      PlacementRow{"thin bar y 5..8, row of y 5", 10, 5, 20, 8, 10, kH - 1 - 5, true},
                      PlacementRow{"thin bar y 5..8, row of y 7", 10, 5, 20, 8, 19, kH - 1 - 7, true},
                      PlacementRow{"thin bar y 5..8, row of y 8", 10, 5, 20, 8, 15, kH - 1 - 8, false},
                      PlacementRow{"thin bar y 5..8, row of y 4", 10, 5, 20, 8, 15, kH - 1 - 4, false}));

TEST_F(HeadlessVideo, RotatedTriangleFillsItsSideOnly) {
  ASSERT_TRUE(video.ok()) << video.error();
  // The lower-right half of the frame, split along the diagonal: not a rectangle, so it goes
  // through the triangle rasteriser rather than a rectangle fill.
  const Vertex v[3] = {{0, 0, 0, 0, 0, 255, 0, 255}, {kW, 0, 0, 0, 0, 255, 0, 255}, {kW, kH, 0, 0, 0, 255, 0, 255}};
  const int indices[3] = {0, 1, 2};
  video.beginFrame(0, 0, 0);
  video.drawTriangles(nullptr, v, 3, indices, 3);
  video.endFrame();
  const auto pixels = video.readPixels();
  // Both probes keep clear of the diagonal, so the result does not depend on which side owns the
  // pixels along it.
  expectNear(pixelAt(pixels, kW, kW - 2, kH - 2), {0, 255, 0, 255}, 0, "bottom right");
  expectNear(pixelAt(pixels, kW, 1, 1), {0, 0, 0, 255}, 0, "top left");
}

// The expected colour is source * alpha + background * (1 - alpha), channel by channel. For red at
// alpha 64 over blue, red is 255 * 64 / 255 = 64 and blue is 255 * 191 / 255 = 191.
struct BlendRow {
  const char* name;
  bool textured;  // a white picture, or plain colour
  Rgba vertex;
  Rgba expected;  // over a (0, 0, 255) background
};

void PrintTo(const BlendRow& row, std::ostream* os) { *os << row.name; }

class Blending : public HeadlessVideo, public ::testing::WithParamInterface<BlendRow> {};

TEST_P(Blending, VertexColourModulatesAndAlphaBlends) {
  ASSERT_TRUE(video.ok()) << video.error();
  const BlendRow& row = GetParam();
  // Left null for the plain rows, so that white.get() below passes no texture. It is declared
  // outside the branch to keep the picture alive until the frame has been drawn and read.
  std::shared_ptr<Texture> white;
  if (row.textured) {
    // White texels multiply to the vertex colour itself, so textured and plain rows follow the
    // same arithmetic.
    white = video.loadTexture(writeTwoTonePNG("white.png", 8, 8, {255, 255, 255, 255}, {255, 255, 255, 255}).string());
    ASSERT_NE(white, nullptr);
  }
  video.beginFrame(0, 0, 255);
  drawRect(video, white.get(), 0, 0, kW, kH, row.vertex);
  video.endFrame();
  // The tolerance of 3 leaves room for rounding in the 8-bit multiply and blend steps.
  expectNear(pixelAt(video.readPixels(), kW, kW / 2, kH / 2), row.expected, 3, row.name);
}

// The half-alpha rows expect blue to stay at 255, since white adds 128 and the background keeps
// 127. The frame's own alpha stays 255 throughout, even under a fully invisible draw.
INSTANTIATE_TEST_SUITE_P(
    Colours, Blending,
    ::testing::Values(BlendRow{"plain opaque", false, {255, 255, 0, 255}, {255, 255, 0, 255}},
                      BlendRow{"plain half alpha", false, {255, 255, 255, 128}, {128, 128, 255, 255}},
                      BlendRow{"plain quarter alpha", false, {255, 0, 0, 64}, {64, 0, 191, 255}},
                      BlendRow{"textured tinted red", true, {255, 0, 0, 255}, {255, 0, 0, 255}},
                      BlendRow{"textured half opacity", true, {255, 255, 255, 128}, {128, 128, 255, 255}},
                      BlendRow{"textured invisible", true, {255, 255, 255, 0}, {0, 0, 255, 255}}));

TEST_F(HeadlessVideo, TextureKeepsItsPixelSizeAndItsTopUp) {
  ASSERT_TRUE(video.ok()) << video.error();
  // The odd width of 7 would expose a texture size rounded up to an even number or a power of two.
  auto t = video.loadTexture(writeTwoTonePNG("tone.png", 7, 6, {255, 0, 0, 255}, {0, 255, 0, 255}).string());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 7);
  EXPECT_EQ(t->height(), 6);
  video.beginFrame(0, 0, 0);
  drawRect(video, t.get(), 0, 0, kW, kH, {255, 255, 255, 255});
  video.endFrame();
  const auto pixels = video.readPixels();
  // Each picture row is stretched to 48 / 6 = 8 frame rows and the colour changes at row 24. Rows
  // 2 and 45 are far from that border, so an exact match is fair even if scaling smooths it.
  expectNear(pixelAt(pixels, kW, kW / 2, 2), {255, 0, 0, 255}, 0, "picture's top at the frame's top");
  expectNear(pixelAt(pixels, kW, kW / 2, kH - 3), {0, 255, 0, 255}, 0, "picture's bottom at the frame's bottom");
}

// A node moved to infinity or scaled past float range gives corners SDL cannot turn into its
// integer rectangles: such draws leave the frame as it was, and drawing goes on after them.
TEST_F(HeadlessVideo, DrawsWithCornersBeyondReachAreSkipped) {
  ASSERT_TRUE(video.ok()) << video.error();
  auto t = video.loadTexture(writeTwoTonePNG("skip.png", 4, 4, {255, 0, 0, 255}, {255, 0, 0, 255}).string());
  ASSERT_NE(t, nullptr);
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    float x0, y0, x1, y1;
  };
  // Infinity and NaN have no integer value, and 1e30 is finite but far beyond int. 3e7 would still
  // fit an int, yet above 2^24 = 16777216 a float no longer holds every whole number.
  const Case cases[] = {{"infinite width", 0, 0, inf, kH},
                        {"NaN corner", nan, 0, kW, kH},
                        {"negative infinity", -inf, -inf, kW, kH},
                        {"beyond 2^24", 0, 0, 3e7f, kH},
                        {"huge both ways", -1e30f, -1e30f, 1e30f, 1e30f}};
  for (const Case& c : cases) {
    // Each case runs with and without a texture. The casts give both list elements one type, which
    // the braced list needs.
    for (const Texture* texture : {static_cast<const Texture*>(t.get()), static_cast<const Texture*>(nullptr)}) {
      video.beginFrame(0, 0, 255);
      drawRect(video, texture, c.x0, c.y0, c.x1, c.y1, {255, 255, 255, 255});
      // A green square in the bottom left corner proves that the skipped draw did not stop the
      // ones after it in the same frame.
      drawRect(video, nullptr, 0, 0, 2, 2, {0, 255, 0, 255});  // a good draw after it
      video.endFrame();
      const auto pixels = video.readPixels();
      // The finite and infinite rectangles here would cover the centre if they were clamped to the
      // frame, so blue at this pixel means the draw was dropped whole.
      expectNear(pixelAt(pixels, kW, kW / 2, kH / 2), {0, 0, 255, 255}, 0, c.what);
      expectNear(pixelAt(pixels, kW, 0, kH - 1), {0, 255, 0, 255}, 0, c.what);
    }
  }
}

// A picture in four quadrants: red, green on top; blue, yellow below.
fs::path writeQuadrantPNG(const std::string& name, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  EXPECT_NE(s, nullptr);
  const Rgba colours[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}}, {{0, 0, 255, 255}, {255, 255, 0, 255}}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The comparisons give 0 or 1 and serve as indices. In a 40 x 20 picture, the pixel at x =
      // 25, y = 3 picks colours[0][1], which is green.
      const Rgba& c = colours[y >= h / 2][x >= w / 2];
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<std::uint8_t>(c.r);
      p[1] = static_cast<std::uint8_t>(c.g);
      p[2] = static_cast<std::uint8_t>(c.b);
      p[3] = 255;
    }
  }
  const fs::path path = scratchDir() / name;
  EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  return path;
}

// One transform to try. Scaling comes first and turning second, both about the picture's centre.
struct SpriteRow {
  const char* name;
  double degrees;  // clockwise
  float sx, sy;    // negative mirrors
};

void PrintTo(const SpriteRow& row, std::ostream* os) { *os << row.name; }

// Places a w x h picture as the engine does: centred on (cx, cy), scaled, then turned.
struct Placed {
  double cx, cy, cosA, sinA;
  float sx, sy, w, h;
  // Local content point (origin bottom-left) to frame position, bottom-left origin.
  std::pair<float, float> at(float lx, float ly) const {
    // The centre is subtracted before scaling and turning, so it stays at (cx, cy) whatever the
    // transform. With y upwards, these signs turn clockwise: at 90 degrees the right-hand middle
    // (40, 10) of a 40 x 20 picture has x = 20, y = 0 and lands at (cx, cy - 20), below the
    // centre.
    const double x = (lx - w / 2) * sx, y = (ly - h / 2) * sy;
    return {static_cast<float>(cx + x * cosA + y * sinA), static_cast<float>(cy - x * sinA + y * cosA)};
  }
};

class SpriteShapes : public ::testing::TestWithParam<SpriteRow> {};

// Checks each transform twice: against positions worked out by Placed, and by comparing the frames
// of two ways of drawing the same picture.
TEST_P(SpriteShapes, EveryQuadrantLandsWhereTheTransformPutsIt) {
  const SpriteRow& row = GetParam();
  // Large enough that no row reaches the border: the widest, 80 x 10 when squashed, extends about
  // 40 pixels from the centre at 80.
  constexpr int kSize = 160;
  Video video(VideoConfig{kSize, kSize, true, "sprites"});
  ASSERT_TRUE(video.ok()) << video.error();
  auto picture = video.loadTexture(writeQuadrantPNG("quadrants.png", 40, 20).string());
  ASSERT_NE(picture, nullptr);
  const double a = row.degrees * M_PI / 180;
  const Placed placed{80, 80, std::cos(a), std::sin(a), row.sx, row.sy, 40, 20};
  const float local[4][2] = {{0, 0}, {40, 0}, {0, 20}, {40, 20}};
  // Matches the corners of local one for one. Local y = 0 is the picture's bottom, hence v = 1
  // there.
  const float uv[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  Vertex corners[4];
  for (int i = 0; i < 4; ++i) {
    auto [x, y] = placed.at(local[i][0], local[i][1]);
    corners[i] = {x, y, uv[i][0], uv[i][1], 255, 255, 255, 255};
  }
  // The same triangles twice: as the sprite-shaped call, and as six loose corners, which
  // always take SDL's general triangle path.
  static const int indices[6] = {0, 1, 2, 2, 1, 3};
  const Vertex loose[6] = {corners[0], corners[1], corners[2], corners[2], corners[1], corners[3]};

  std::vector<std::uint8_t> frames[2];
  for (int pass = 0; pass < 2; ++pass) {
    video.beginFrame(0, 0, 0);
    if (pass == 0) {
      video.drawTriangles(picture.get(), corners, 4, indices, 6);
    } else {
      // With no index list, the six vertices are taken in order, three to a triangle.
      video.drawTriangles(picture.get(), loose, 6, nullptr, 0);
    }
    video.endFrame();
    frames[pass] = video.readPixels();
  }

  // The middle of each quadrant, in the picture's own coordinates. A mirrored or turned picture
  // carries its colours along, so the expected colour belongs to the local point and not to a
  // place in the frame.
  const struct {
    float lx, ly;
    Rgba colour;
  } probes[] = {
      {10, 15, {255, 0, 0, 255}}, {30, 15, {0, 255, 0, 255}}, {10, 5, {0, 0, 255, 255}}, {30, 5, {255, 255, 0, 255}}};
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& probe : probes) {
      auto [x, y] = placed.at(probe.lx, probe.ly);
      // Turns the upward y into a row counted from the top. Mirrored, local (10, 15) lands at (90,
      // 85), which is column 90 and row 160 - 85 = 75.
      const int px = static_cast<int>(std::floor(x)), pyTop = static_cast<int>(std::floor(kSize - y));
      expectNear(pixelAt(frames[pass], kSize, px, pyTop), probe.colour, 0,
                 std::string(pass == 0 ? "sprite path" : "triangle path") + " at local " + std::to_string(probe.lx) +
                     "," + std::to_string(probe.ly));
    }
  }
  // Apart from edge pixels the two paths agree.
  int differing = 0;
  // Counts pixels, not channels: the break leaves after the first channel that differs by more
  // than 64. Alpha is left out of the comparison.
  for (size_t i = 0; i < frames[0].size(); i += 4) {
    for (int c = 0; c < 3; ++c) {
      if (std::abs(frames[0][i + c] - frames[1][i + c]) > 64) {
        ++differing;
        break;
      }
    }
  }
  const double area = 40 * 20 * std::fabs(row.sx * row.sy);
  // The allowance grows with the outline and not the area, because the two paths may round edges
  // differently. Unchanged, the outline is 2 * (40 + 20) = 120, so up to 180 of the 800 covered
  // pixels may differ.
  const double perimeter = 2 * (40 * std::fabs(row.sx) + 20 * std::fabs(row.sy));
  EXPECT_LE(differing, perimeter * 1.5) << "of about " << area << " covered pixels";
}

// Rows with one negative scale also reverse the winding of the triangles, so they show that both
// paths draw either winding.
INSTANTIATE_TEST_SUITE_P(Transforms, SpriteShapes,
                         ::testing::Values(SpriteRow{"unchanged", 0, 1, 1}, SpriteRow{"enlarged", 0, 1.5f, 1.5f},
                                           SpriteRow{"squashed", 0, 2, 0.5f}, SpriteRow{"mirrored", 0, -1, 1},
                                           SpriteRow{"upside down", 0, 1, -1},
                                           SpriteRow{"mirrored and enlarged", 0, -1.5f, 1.5f},
                                           SpriteRow{"turned 30", 30, 1, 1},
                                           SpriteRow{"turned -75 and enlarged", -75, 1.3f, 1.3f},
                                           SpriteRow{"turned 90", 90, 1, 1}, SpriteRow{"turned 180", 180, 1, 1},
                                           SpriteRow{"turned 30 and mirrored", 30, -1, 1},
                                           SpriteRow{"turned 200, upside down, stretched", 200, 1, -1.2f}));

TEST_F(HeadlessVideo, OnePictureAtSeveralSizesInOneFrame) {
  ASSERT_TRUE(video.ok()) << video.error();
  auto t = video.loadTexture(writeTwoTonePNG("sizes.png", 4, 4, {255, 0, 0, 255}, {0, 255, 0, 255}).string());
  ASSERT_NE(t, nullptr);
  // Four sizes, more than the copies kept per picture, twice over.
  const float sizes[4][2] = {{4, 4}, {8, 12}, {16, 8}, {12, 16}};
  for (int frame = 0; frame < 2; ++frame) {
    video.beginFrame(0, 0, 0);
    float x = 0;
    for (const auto& size : sizes) {
      drawRect(video, t.get(), x, 0, x + size[0], size[1], {255, 255, 255, 255});
      x += size[0];
    }
    video.endFrame();
    const auto pixels = video.readPixels();
    x = 0;
    for (const auto& size : sizes) {
      const int col = static_cast<int>(x + size[0] / 2);
      const std::string where = "frame " + std::to_string(frame) + ", width " + std::to_string(size[0]);
      // The first row of a drawing of height 12 is 48 - 12 = 36, and row 35 just above it must
      // still be black. Together the three probes pin down the drawn height.
      expectNear(pixelAt(pixels, kW, col, kH - static_cast<int>(size[1])), {255, 0, 0, 255}, 0, where + " top");
      expectNear(pixelAt(pixels, kW, col, kH - 1), {0, 255, 0, 255}, 0, where + " bottom");
      expectNear(pixelAt(pixels, kW, col, kH - 1 - static_cast<int>(size[1])), {0, 0, 0, 255}, 0, where + " above");
      x += size[0];
    }
  }
}

TEST_F(HeadlessVideo, PictureWithTransparencyBlends) {
  ASSERT_TRUE(video.ok()) << video.error();
  // Transparent top half, opaque red bottom half.
  auto t = video.loadTexture(writeTwoTonePNG("half.png", 4, 4, {0, 0, 0, 0}, {255, 0, 0, 255}).string());
  ASSERT_NE(t, nullptr);
  video.beginFrame(0, 0, 255);
  drawRect(video, t.get(), 0, 0, kW, kH, {255, 255, 255, 255});
  video.endFrame();
  const auto pixels = video.readPixels();
  // The clear texels are black underneath, so ignoring their alpha would show black here instead
  // of the blue background.
  expectNear(pixelAt(pixels, kW, 3, 3), {0, 0, 255, 255}, 0, "transparent part shows the background");
  expectNear(pixelAt(pixels, kW, 3, kH - 3), {255, 0, 0, 255}, 0, "opaque part");
}

TEST_F(HeadlessVideo, HasNoWindowForAnIcon) {
  ASSERT_TRUE(video.ok()) << video.error();
  // The picture itself is readable, so the refusal can only come from there being no window.
  EXPECT_FALSE(video.setIcon(writeTwoTonePNG("icon.png", 16, 16, {255, 0, 0, 255}, {0, 0, 255, 255}).string()));
  EXPECT_FALSE(video.hasIcon());
  EXPECT_EQ(video.title(), "test");
  EXPECT_EQ(video.rendererName(), "software (headless)");
}

TEST_F(HeadlessVideo, MissingOrBrokenPictureGivesNull) {
  ASSERT_TRUE(video.ok()) << video.error();
  EXPECT_EQ(video.loadTexture((scratchDir() / "no such picture.png").string()), nullptr);
  const fs::path broken = scratchDir() / "broken.png";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // file is opened as a picture.
  std::ofstream(broken) << "this is not a picture";
  EXPECT_EQ(video.loadTexture(broken.string()), nullptr);
  EXPECT_EQ(video.loadTexture(""), nullptr);
}

TEST_F(HeadlessVideo, TextRendersWhiteWithTheFontsSize) {
  ASSERT_TRUE(video.ok()) << video.error();
  auto small = video.renderText(FC_TEST_FONT, 30, "123");
  ASSERT_NE(small, nullptr);
  EXPECT_GT(small->width(), 0);
  // Only a loose lower bound, as the exact pixel height depends on the font. The comparison with
  // size 60 below shows that the size argument takes effect.
  EXPECT_GT(small->height(), 20);
  auto big = video.renderText(FC_TEST_FONT, 60, "123");
  ASSERT_NE(big, nullptr);
  EXPECT_GT(big->width(), small->width());
  EXPECT_GT(big->height(), small->height());

  // Drawn over black with no tint, the glyphs are white: the brightest pixel is white.
  Video wide(VideoConfig{big->width(), big->height(), true, "text"});
  ASSERT_TRUE(wide.ok());
  auto again = wide.renderText(FC_TEST_FONT, 60, "123");
  ASSERT_NE(again, nullptr);
  wide.beginFrame(0, 0, 0);
  drawRect(wide, again.get(), 0, 0, static_cast<float>(again->width()), static_cast<float>(again->height()),
           {255, 255, 255, 255});
  wide.endFrame();
  const auto pixels = wide.readPixels();
  int brightest = 0;
  for (size_t i = 0; i < pixels.size(); i += 4) {
    // Smoothed glyph edges are grey over black, so the three channels must agree at every pixel; a
    // tint would make them differ.
    EXPECT_EQ(pixels[i], pixels[i + 1]);
    EXPECT_EQ(pixels[i], pixels[i + 2]);
    brightest = std::max<int>(brightest, pixels[i]);
  }
  EXPECT_EQ(brightest, 255);
}

TEST_F(HeadlessVideo, TextWithoutTextOrFontGivesNull) {
  ASSERT_TRUE(video.ok()) << video.error();
  EXPECT_EQ(video.renderText(FC_TEST_FONT, 30, ""), nullptr);
  EXPECT_EQ(video.renderText((scratchDir() / "no such font.ttf").string(), 30, "1"), nullptr);
  // A failed font stays failed without breaking the good one.
  EXPECT_NE(video.renderText(FC_TEST_FONT, 30, "1"), nullptr);
}

TEST_F(HeadlessVideo, SavedPNGReadsBackAsTheFrame) {
  ASSERT_TRUE(video.ok()) << video.error();
  video.beginFrame(10, 20, 30);
  // Three different channel values make a swapped channel order visible, and the half-transparent
  // rectangle after it adds blended colours to the comparison.
  drawRect(video, nullptr, 0, 0, kW / 2, kH / 3, {200, 100, 50, 255});
  drawRect(video, nullptr, kW / 2, kH / 2, kW, kH, {255, 255, 255, 100});
  video.endFrame();
  const fs::path file = scratchDir() / "frame.png";
  ASSERT_TRUE(video.savePNG(file.string()));

  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The loader may hand back a layout other than RGBA, so the picture is converted before bytes
  // are compared.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  ASSERT_EQ(rgba->w, kW);
  ASSERT_EQ(rgba->h, kH);
  const auto frame = video.readPixels();
  bool same = true;
  // Rows are compared one at a time because a surface may pad its rows, while the frame packs each
  // into 64 * 4 = 256 bytes. The result is kept in a flag so that the surface is freed before the
  // test reports it.
  for (int y = 0; y < kH && same; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    same = std::equal(row, row + kW * 4, frame.begin() + static_cast<long>(y) * kW * 4);
  }
  SDL_FreeSurface(rgba);
  EXPECT_TRUE(same);
}

// A picture that is not all on disk is a failure with the system's reason: a full disk shows
// only at the last write or the close, and must not leave a short file that passes for one.
TEST_F(HeadlessVideo, SavingFailsWithTheReasonWhenTheFileIsNotComplete) {
  ASSERT_TRUE(video.ok()) << video.error();
  video.beginFrame(0, 0, 0);
  video.endFrame();
  struct Case {
    std::string path;
    const char* reason;
  };
  // Three stages of failure: a path that cannot be created, a Linux device that opens but refuses
  // writes as if the disk were full, and a path that is a folder.
  const Case cases[] = {{(scratchDir() / "no such folder" / "frame.png").string(), "No such file"},
                        {"/dev/full", "No space left"},
                        {scratchDir().string(), "Is a directory"}};
  for (const Case& c : cases) {
    // Declared inside the loop so that a reason from one case cannot satisfy the next.
    std::string error;
    EXPECT_FALSE(video.savePNG(c.path, &error)) << c.path;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
  }
  std::vector<std::uint8_t> png;
  ASSERT_TRUE(video.encodePNG(png));
  // A PNG begins with an 8-byte signature whose second to fourth bytes spell PNG, so there must be
  // more than 8 bytes and the text starts at offset 1.
  EXPECT_GT(png.size(), 8u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
}

TEST(VideoLifetime, SeveralVideosOneAfterAnotherAndTexturesOutlivingThem) {
  const fs::path png = writeTwoTonePNG("life.png", 3, 2, {1, 2, 3, 255}, {4, 5, 6, 255});
  // Lives outside the loop, so each round ends with a texture whose Video is already destroyed.
  // The assignment in the following round then releases it while a different Video is open.
  std::shared_ptr<Texture> survivor;
  for (int round = 0; round < 3; ++round) {
    Video video(VideoConfig{32, 16, true, "round"});
    ASSERT_TRUE(video.ok()) << "round " << round << ": " << video.error();
    survivor = video.loadTexture(png.string());
    ASSERT_NE(survivor, nullptr) << "round " << round;
    // Drawn enlarged and mirrored, so that resized copies exist when the renderer goes.
    video.beginFrame(0, 0, 0);
    // x runs from 20 down to 0, which mirrors the 3 x 2 picture while enlarging it to 20 x 10.
    drawRect(video, survivor.get(), 20, 0, 0, 10, {255, 255, 255, 255});
    video.endFrame();
    // Text is rendered in every round to show that closing one Video does not take fonts away from
    // the next.
    ASSERT_NE(video.renderText(FC_TEST_FONT, 12, "ok"), nullptr) << "round " << round;
  }
  // The renderer is gone; releasing its last texture must not touch it.
  EXPECT_EQ(survivor->width(), 3);
  survivor.reset();
}

TEST(VideoLifetime, TwoVideosAtOnceDrawIndependently) {
  Video a(VideoConfig{8, 8, true, "a"});
  Video b(VideoConfig{8, 8, true, "b"});
  ASSERT_TRUE(a.ok() && b.ok());
  a.beginFrame(255, 0, 0);
  a.endFrame();
  b.beginFrame(0, 255, 0);
  b.endFrame();
  // Both frames are read only after both were drawn, so shared frame memory would show b's green
  // here.
  expectNear(pixelAt(a.readPixels(), 8, 4, 4), {255, 0, 0, 255}, 0, "a");
  expectNear(pixelAt(b.readPixels(), 8, 4, 4), {0, 255, 0, 255}, 0, "b");
}

TEST(HeadlessMapping, WindowPointsFlipToBottomLeft) {
  Video video(VideoConfig{100, 200, true, "map"});
  ASSERT_TRUE(video.ok());
  float sx = 0, sy = 0;
  video.windowToScene(10, 20, sx, sy);
  EXPECT_FLOAT_EQ(sx, 10);
  // 200 - 20 = 180. Positions flip against the full height, without the extra - 1 that pixel rows
  // need.
  EXPECT_FLOAT_EQ(sy, 180);
  int w = 0, h = 0;
  video.windowSize(w, h);
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 200);
}

// Window mode, on SDL's dummy display (set for every test of this group); skipped where no
// window can open.
TEST(WindowVideo, DrawsIntoTheSceneTargetAndMapsItsWindow) {
  Video video(VideoConfig{kW, kH, false, "window test"});
  if (!video.ok()) GTEST_SKIP() << video.error();
  EXPECT_FALSE(video.headless());
  video.beginFrame(0, 0, 255);
  drawRect(video, nullptr, 0, 0, kW, kH / 2, {255, 0, 0, 255});
  video.endFrame();
  const auto pixels = video.readPixels();
  expectNear(pixelAt(pixels, kW, 3, kH - 1), {255, 0, 0, 255}, 0, "bottom row");
  expectNear(pixelAt(pixels, kW, 3, 0), {0, 0, 255, 255}, 0, "top row");

  int w = 0, h = 0;
  video.windowSize(w, h);
  ASSERT_GT(w, 0);
  float sx = 0, sy = 0;
  // The middle of the window is the middle of the scene at any window size, so this holds even if
  // the window was shrunk to fit the display.
  video.windowToScene(static_cast<float>(w) / 2, static_cast<float>(h) / 2, sx, sy);
  EXPECT_NEAR(sx, kW / 2.0, 0.5);
  EXPECT_NEAR(sy, kH / 2.0, 0.5);
  video.windowToScene(0, static_cast<float>(h), sx, sy);
  EXPECT_NEAR(sx, 0, 0.5);
  EXPECT_NEAR(sy, 0, 0.5);
  // Switches to full screen and back; the test asks only that both calls return.
  video.toggleFullscreen();
  video.toggleFullscreen();
}

// The one window alive in this process (the Video keeps its window to itself).
SDL_Window* liveWindow() {
  // SDL numbers windows upwards from 1, and windows closed by earlier tests leave gaps, so the ids
  // are searched up to a bound. The lowest live id is returned, or null if none is found.
  for (Uint32 id = 1; id < 1000; ++id) {
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  }
  return nullptr;
}

TEST(WindowVideo, KeepsItsTitleAndShowsAReadableIcon) {
  Video video(VideoConfig{kW, kH, false, "Fish Carousel"});
  if (!video.ok()) GTEST_SKIP() << video.error();
  ASSERT_NE(liveWindow(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(liveWindow()), "Fish Carousel");
  EXPECT_EQ(video.title(), "Fish Carousel");
  EXPECT_FALSE(video.hasIcon()) << "no icon until one is given";
  const fs::path broken = scratchDir() / "broken-icon.png";
  std::ofstream(broken) << "this is not a picture";
  // The failing calls come before the good one: once an icon is set, hasIcon could no longer show
  // that a failure left the window without one.
  EXPECT_FALSE(video.setIcon((scratchDir() / "no such icon.png").string()));
  EXPECT_FALSE(video.setIcon(broken.string()));
  EXPECT_FALSE(video.hasIcon()) << "an unreadable icon leaves the window without one";
  EXPECT_TRUE(video.setIcon(writeTwoTonePNG("icon.png", 16, 16, {255, 0, 0, 255}, {0, 0, 255, 255}).string()));
  EXPECT_TRUE(video.hasIcon());
  EXPECT_NE(video.rendererName().find(" on dummy"), std::string::npos) << video.rendererName();
}

TEST(WindowVideo, AResizedWindowLetterboxesTheSceneAndMapsTouchesBack) {
  Video video(VideoConfig{kW, kH, false, "resized"});
  if (!video.ok()) GTEST_SKIP() << video.error();
  SDL_Window* window = liveWindow();
  ASSERT_NE(window, nullptr);
  // Three times as wide as the scene's shape: bars left and right. Scale 2 (the height
  // limits), the scene 128 x 96 with its left edge at (384 - 128) / 2 = 128.
  SDL_SetWindowSize(window, 384, 96);
  int w = 0, h = 0;
  video.windowSize(w, h);
  // A driver may ignore the size request, and the numbers below hold only for exactly 384 x 96.
  if (w != 384 || h != 96) GTEST_SKIP() << "this video driver keeps its window size";
  video.beginFrame(0, 0, 255);
  video.endFrame();
  EXPECT_EQ(video.width(), kW) << "the scene keeps its pixel size";
  EXPECT_EQ(video.readPixels().size(), static_cast<size_t>(kW * kH * 4));
  struct Row {
    float wx, wy, sx, sy;
  };
  // The left bar is subtracted, then the scale divided out, then y flipped: window (256, 0) gives
  // (256 - 128) / 2 = 64 and 48 - 0 / 2 = 48. The last row lies inside the left bar and gives (64
  // - 128) / 2 = -32, so points outside the scene are not clamped to it.
  for (Row r : {Row{128, 96, 0, 0}, Row{256, 0, kW, kH}, Row{192, 48, kW / 2.0f, kH / 2.0f},
                Row{64, 48, -kW / 2.0f, kH / 2.0f}}) {
    float sx = 0, sy = 0;
    video.windowToScene(r.wx, r.wy, sx, sy);
    EXPECT_NEAR(sx, r.sx, 0.01) << "window " << r.wx << "," << r.wy;
    EXPECT_NEAR(sy, r.sy, 0.01) << "window " << r.wx << "," << r.wy;
  }
}

TEST(WindowVideo, LargerThanTheDisplayShrinksWithItsAspect) {
  // The dummy display is 1024x768.
  Video video(VideoConfig{720, 1280, false, "tall"});
  if (!video.ok()) GTEST_SKIP() << video.error();
  int w = 0, h = 0;
  video.windowSize(w, h);
  SDL_Rect usable;
  // Asked while the Video is open, since SDL answers display questions only while its video
  // subsystem is running.
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  EXPECT_LE(w, usable.w);
  EXPECT_LE(h, usable.h);
  // At the full height of 768 the scale is 768 / 1280 = 0.6 and the width 432. The tolerance
  // covers rounding to whole pixels.
  EXPECT_NEAR(static_cast<double>(w) / h, 720.0 / 1280.0, 0.01);
  // Only the window shrinks; the scene keeps all of its 720 x 1280 pixels.
  EXPECT_EQ(video.readPixels().size(), static_cast<size_t>(720 * 1280 * 4));
}

TEST(WindowVideo, NoDisplayExplainsItself) {
  // An unknown video driver stands for a machine without a display.
  const char* old = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the text getenv points to. Afterwards the old pointer is
  // only tested for null, which tells an unset variable from an empty one.
  const std::string saved = old ? old : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  {
    Video video(VideoConfig{kW, kH, false, "none"});
    EXPECT_FALSE(video.ok());
    EXPECT_EQ(video.error(), "cannot open a window (no display?): use --headless");
    // Every call stays harmless.
    EXPECT_EQ(video.loadTexture("x.png"), nullptr);
    video.beginFrame(0, 0, 0);
    video.endFrame();
    EXPECT_FALSE(video.savePNG((scratchDir() / "never.png").string()));
  }
  {
    // Created under the same unknown driver, which shows that headless mode does not depend on a
    // display and that the failed attempt left nothing behind to block it.
    Video headless(VideoConfig{kW, kH, true, "still fine"});
    EXPECT_TRUE(headless.ok()) << headless.error();
  }
  // The environment belongs to the whole process, so the driver is put back for tests that run
  // after this one, or removed if it was not set before.
  if (old) {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
}

}  // namespace
}  // namespace engine::sdl
