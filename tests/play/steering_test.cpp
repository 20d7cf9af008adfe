// The fixture's steering against the scene: on every toy, with either hand, holding any grip
// and on a window of another shape, one move made with fingerFor puts the centre of the hook
// probe's box on the target. Every catch and drop test steers this way.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "screen/shared_state.hpp"
#include "tests/play/play_test.hpp"

namespace {

struct SteerCase {
  const char* toy;
  int width, height;  // window pixels
};

void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.toy << " on " << c.width << " x " << c.height; }

class Steering : public PlayTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(Steering, LandsOnTheTarget) {
  makeEngine(GetParam().width, GetParam().height);
  toy = GetParam().toy;
  const engine::Vec2 target{0.4f * GetParam().width, 0.3f * GetParam().height};
  for (int hand : {1, 2}) {
    for (int grip = 1; grip <= 4; ++grip) {
      SCOPED_TRACE("hand " + std::to_string(hand) + ", grip " + std::to_string(grip));
      open(hand);
      grab(grip);
      ASSERT_EQ(state("GripIndex"), grip);
      probeTo(target);
      // Within 2 pixels: the probe swings on during the frame that delivers the move, which
      // carries its box about a pixel. A wrong grip row, hand, MinScale or rod shift misses
      // by tens of pixels.
      const engine::Rect box = node("HookProbe")->worldBoundingBox();
      EXPECT_NEAR(box.x + box.width / 2, target.x, 2);
      EXPECT_NEAR(box.y + box.height / 2, target.y, 2);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Toys, Steering,
                         ::testing::Values(SteerCase{"PlayAreaToy", 640, 1136}, SteerCase{"PlayAreaToy_2", 640, 1136},
                                           SteerCase{"PlayAreaToy_3", 640, 1136}, SteerCase{"PlayAreaToy", 1080, 810},
                                           SteerCase{"PlayAreaToy_2", 1080, 810},
                                           SteerCase{"PlayAreaToy_3", 1080, 810}),
                         [](const auto& info) {
                           return std::string(info.param.toy) + "_" + std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
