// Steady play allocates nothing: a play scene running on its own (the dish turning, the mouths
// opening and shutting, the clock counting down) steps and draws its frames without one heap
// allocation, once every picture it shows has been drawn where it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "bench/alloc_count.hpp"
#include "play/theme/theme.hpp"
#include "screen/shared_state.hpp"
#include "tests/support/scene_fixture.hpp"

namespace {

// One lap of the theme's slowest ring: after it every seat has been everywhere it goes (and
// every fish has opened and shut), so each picture has been drawn at each size it takes.
double slowestLapSeconds(const Theme& theme) {
  double lap = 0;
  for (const RingTable& ring : theme.rings) {
    double seconds = 0;
    for (const RingPoint& p : ring.points) seconds += p.moveSeconds;
    lap = std::max(lap, seconds);
  }
  return lap;
}

struct SteadyCase {
  const char* scene;
  const Theme& (*theme)();
  int clockWhenCounted;  // seconds left on the clock when the counted frames begin
  int width, height;
};

void PrintTo(const SteadyCase& c, std::ostream* out) {
  *out << c.scene << " from " << c.clockWhenCounted << " s left at " << c.width << " x " << c.height;
}

class SteadyPlay : public SceneTest, public ::testing::WithParamInterface<SteadyCase> {};

TEST_P(SteadyPlay, StepsAndDrawsWithoutAllocating) {
  const SteadyCase& c = GetParam();
  makeEngine(c.width, c.height);
  const int warmSeconds = static_cast<int>(std::ceil(slowestLapSeconds(c.theme()))) + 1;
  Timer_Index = Last_Timer_Index = c.clockWhenCounted + warmSeconds;
  go(c.scene);
  const int warmFrames = warmSeconds * 60;
  for (int i = 0; i < warmFrames; ++i) {
    engine->step();
    engine->render();
  }
  const std::string clockBefore = label("ClockLabel")->text();
  const long before = bench::allocationCount();
  for (int i = 0; i < 12 * 60; ++i) {  // 12 ticks of the clock, dozens of mouth steps
    engine->step();
    engine->render();
  }
  const long allocations = bench::allocationCount() - before;
  EXPECT_EQ(allocations, 0);
  EXPECT_NE(label("ClockLabel")->text(), clockBefore);
}

// The second case's clock passes from 01:00 to 00:59 in the counted frames; 640 x 1136 draws
// most pictures at their own size, the other two sizes from resized copies.
INSTANTIATE_TEST_SUITE_P(Toys, SteadyPlay,
                         ::testing::Values(SteadyCase{"PlayAreaToy", &Theme1, 150, 1080, 1920},
                                           SteadyCase{"PlayAreaToy_2", &Theme2, 65, 640, 1136},
                                           SteadyCase{"PlayAreaToy_3", &Theme3, 100, 720, 1280}));

}  // namespace

int main(int argc, char** argv) {
  bench::countSdlAllocations();  // before SDL allocates anything
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
