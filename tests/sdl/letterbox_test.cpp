/*
 * Checks the two halves of fitting a 720 x 1280 scene into an output of another shape. The first
 * table checks letterbox, which returns the centred box the scene is drawn in. The second feeds
 * that box to outputToScene, which turns an output point, y down, back into a scene point, y up.
 * Because the mapping tests build their box with letterbox, a mistake in the fit can fail both
 * tables.
 */
#include "engine/sdl/letterbox.hpp"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// The expected box is in output pixels: left, top, width and height.
struct FitRow {
  int outW, outH;
  Letterbox expected;
};

void PrintTo(const FitRow& row, std::ostream* os) { *os << "output " << row.outW << "x" << row.outH; }

class LetterboxFit : public ::testing::TestWithParam<FitRow> {};

TEST_P(LetterboxFit, KeepsAspectAndCentres) {
  const FitRow& row = GetParam();
  // The smaller of the two scales wins, so the whole scene fits. For 1921 x 1080 that is 1080 /
  // 1280 = 0.84375; the width 607.5 comes out as 608, and the left bar is (1921 - 608) / 2 =
  // 656.5, cut to 656.
  const Letterbox box = letterbox(720, 1280, row.outW, row.outH);
  EXPECT_EQ(box.x, row.expected.x);
  EXPECT_EQ(box.y, row.expected.y);
  EXPECT_EQ(box.width, row.expected.width);
  EXPECT_EQ(box.height, row.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxFit,
                         ::testing::Values(FitRow{720, 1280, {0, 0, 720, 1280}},     // same size
                                           FitRow{1440, 2560, {0, 0, 1440, 2560}},   // high-DPI double
                                           FitRow{1280, 1280, {280, 0, 720, 1280}},  // wider: side bars
                                           FitRow{720, 1920, {0, 320, 720, 1280}},   // taller: top and bottom bars
                                           FitRow{360, 1280, {0, 320, 360, 640}},    // narrower: shrinks
                                           FitRow{1921, 1080, {656, 0, 608, 1080}},  // odd bar split rounds down
                                           FitRow{0, 0, {0, 0, 0, 0}}));             // minimised

// The point ox, oy is in output pixels from the top left; sx, sy is the scene point it should
// become.
struct MapRow {
  int outW, outH;
  float ox, oy;
  float sx, sy;
};

void PrintTo(const MapRow& row, std::ostream* os) {
  *os << "output " << row.outW << "x" << row.outH << " point " << row.ox << "," << row.oy;
}

class LetterboxMap : public ::testing::TestWithParam<MapRow> {};

TEST_P(LetterboxMap, UndoesBarsScaleAndFlip) {
  const MapRow& row = GetParam();
  // No row expects -1, so a result that was never written fails the comparison.
  float sx = -1, sy = -1;
  // For 360 x 1280 the box starts at y 320 at half scale. The point 180, 960 gives x 180 * 2 = 360
  // and y 1280 - (960 - 320) * 2 = 0.
  outputToScene(letterbox(720, 1280, row.outW, row.outH), 720, 1280, row.ox, row.oy, sx, sy);
  EXPECT_FLOAT_EQ(sx, row.sx);
  EXPECT_FLOAT_EQ(sy, row.sy);
}

// Points in the bars are not clamped: 100 - 280 gives -180, so callers can get positions outside
// the scene. An empty box must not cause a division by zero, so there the point is only flipped.
INSTANTIATE_TEST_SUITE_P(Points, LetterboxMap,
                         ::testing::Values(MapRow{720, 1280, 0, 0, 0, 1280},  // top-left is scene top
                                           MapRow{720, 1280, 10, 1270, 10, 10},
                                           MapRow{1280, 1280, 280, 0, 0, 1280},     // left bar's edge
                                           MapRow{1280, 1280, 1000, 1280, 720, 0},  // right bar's edge, bottom
                                           MapRow{1280, 1280, 640, 640, 360, 640},  // centre stays centre
                                           MapRow{1280, 1280, 100, 0, -180, 1280},  // inside the bar: outside
                                           MapRow{1440, 2560, 2, 4, 1, 1278},       // doubled output
                                           MapRow{720, 1920, 360, 320, 360, 1280},  // below the top bar
                                           MapRow{360, 1280, 180, 960, 360, 0},     // shrunk: scene bottom
                                           MapRow{0, 0, 5, 7, 5, 1273}));           // empty box: flip only

}  // namespace
}  // namespace engine::sdl
