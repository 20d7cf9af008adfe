// Turning pictures about their centre into kept memory: quarter turns move whole pixels, the
// box holds the turned picture, and what the picture does not cover is clear.
#include "engine/sdl/turn.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using engine::sdl::BoxSize;
using engine::sdl::turnedBox;
using engine::sdl::turnPixels;

// A 3 x 2 picture, rows top first:  1 2 3 / 4 5 6.
const std::vector<std::uint32_t> kPicture = {1, 2, 3, 4, 5, 6};

struct TurnRow {
  const char* what;
  double degrees;
  BoxSize box;
  std::vector<std::uint32_t> rows;  // the box's pixels, rows top first
};

class QuarterTurn : public ::testing::TestWithParam<TurnRow> {};

TEST_P(QuarterTurn, MovesWholePixelsIntoTheTurnedBox) {
  const TurnRow& row = GetParam();
  const BoxSize box = turnedBox(3, 2, row.degrees);
  ASSERT_EQ(box.width, row.box.width) << row.what;
  ASSERT_EQ(box.height, row.box.height) << row.what;
  // A wider pitch than the box and a guard value beyond each row: only the box is written.
  constexpr std::uint32_t kGuard = 0xdeadbeef;
  const int pitch = box.width + 2;
  std::vector<std::uint32_t> out(static_cast<size_t>(pitch) * box.height, kGuard);
  turnPixels({kPicture.data(), 3, 2, 3}, {out.data(), box.width, box.height, pitch}, row.degrees);
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < pitch; ++x) {
      const std::uint32_t want = x < box.width ? row.rows[y * box.width + x] : kGuard;
      EXPECT_EQ(out[y * pitch + x], want) << row.what << " at " << x << "," << y;
    }
  }
}

// Clockwise on screen, rows downwards: a quarter turn takes the top row to the right column.
INSTANTIATE_TEST_SUITE_P(Turns, QuarterTurn,
                         ::testing::Values(TurnRow{"none", 0, {3, 2}, {1, 2, 3, 4, 5, 6}},
                                           TurnRow{"a quarter", 90, {2, 3}, {4, 1, 5, 2, 6, 3}},
                                           TurnRow{"a half", 180, {3, 2}, {6, 5, 4, 3, 2, 1}},
                                           TurnRow{"three quarters", 270, {2, 3}, {3, 6, 2, 5, 1, 4}},
                                           TurnRow{"a quarter back", -90, {2, 3}, {3, 6, 2, 5, 1, 4}},
                                           TurnRow{"a whole turn", 360, {3, 2}, {1, 2, 3, 4, 5, 6}}));

TEST(Turn, AnOddAngleKeepsTheCentreAndClearsTheCorners) {
  constexpr std::uint32_t kInk = 0xff102030;
  const std::vector<std::uint32_t> square(10 * 10, kInk);
  const BoxSize box = turnedBox(10, 10, 45);
  ASSERT_EQ(box.width, 15) << "10 * sqrt(2) = 14.14, rounded up";
  ASSERT_EQ(box.height, 15);
  std::vector<std::uint32_t> out(static_cast<size_t>(box.width) * box.height, 1);
  turnPixels({square.data(), 10, 10, 10}, {out.data(), box.width, box.height, box.width}, 45);
  EXPECT_EQ(out[7 * 15 + 7], kInk) << "the centre";
  EXPECT_EQ(out[0], 0u) << "a corner of the box is outside the turned square";
  EXPECT_EQ(out[14], 0u);
  EXPECT_EQ(out[14 * 15], 0u);
  EXPECT_EQ(out[14 * 15 + 14], 0u);
  // The diamond's tips reach the middle of each edge of the box.
  EXPECT_EQ(out[7], kInk) << "top tip";
  EXPECT_EQ(out[7 * 15], kInk) << "left tip";
  int inked = 0;
  for (std::uint32_t p : out) inked += p == kInk;
  EXPECT_NEAR(inked, 100, 15) << "a turned square keeps its area, give or take its rim";
}

}  // namespace
