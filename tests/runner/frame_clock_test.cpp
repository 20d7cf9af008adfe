// The catch-up arithmetic between host frames and fixed steps, fed with chosen wall times.
#include "platform/runner/frame_clock.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/engine.hpp"

namespace {

// Feeds FrameClock rows of host-frame times and checks how many fixed steps fall due after each. A
// row uses one clock throughout, so a remainder left by one host frame shows in a later count. A
// host frame with a time adds it and takes steps until none is due; an empty one clears the clock
// instead. After either, less than one step may be left over.
constexpr double kStep = engine::kFrameSeconds;
const std::optional<double> kBackground;  // a host frame in the background: the backlog is cleared

struct ClockRow {
  const char* what;
  std::vector<std::optional<double>> frames;  // each host frame's wall time
  std::vector<int> steps;                     // the steps due after each
};

class FrameClockRows : public ::testing::TestWithParam<ClockRow> {};

TEST_P(FrameClockRows, TakesEveryWholeStepAndKeepsTheRest) {
  const ClockRow& row = GetParam();
  // The two lists are indexed together, so a row of unequal lengths has to stop here.
  ASSERT_EQ(row.frames.size(), row.steps.size());
  FrameClock clock;
  for (size_t i = 0; i < row.frames.size(); ++i) {
    int steps = 0;
    if (row.frames[i]) {
      clock.add(*row.frames[i]);
      while (clock.takeStep()) ++steps;
    } else {
      // A full second goes in before the clear, so a clear that left it behind would show as steps
      // in the host frames that follow.
      clock.add(1.0);
      clock.clear();
    }
    EXPECT_EQ(steps, row.steps[i]) << row.what << ", host frame " << i;
    EXPECT_LT(clock.backlog(), kStep) << row.what << ", host frame " << i;
    // The backlog may end a hair below zero, as a step can be taken when rounding leaves the sum
    // just short of a whole one.
    EXPECT_GT(clock.backlog(), -FrameClock::kSlack) << row.what << ", host frame " << i;
  }
}

// Frames of 20 ms against a step of 16.67 ms leave 3.33 ms over each time, so the fifth one adds
// up to a second step. The cap of 0.25 s is 15 steps.
INSTANTIATE_TEST_SUITE_P(
    Rows, FrameClockRows,
    ::testing::Values(
        ClockRow{"one step a frame", {kStep, kStep, kStep}, {1, 1, 1}},
        ClockRow{"exact multiples of a step", {2 * kStep, 3 * kStep, 0.05, 0.1, 1.0 / 30}, {2, 3, 3, 6, 2}},
        ClockRow{
            "a fast display: a step every other frame", {kStep / 2, kStep / 2, kStep / 2, kStep / 2}, {0, 1, 0, 1}},
        ClockRow{"over-budget frames of 20 ms carry the rest", {0.02, 0.02, 0.02, 0.02, 0.02}, {1, 1, 1, 1, 2}},
        ClockRow{"a long stall catches up 0.25 s at most", {5.0, kStep}, {15, 1}},
        ClockRow{"stall after stall", {1.0, 1.0, 0.25}, {15, 15, 15}},
        ClockRow{"what is owed counts toward the cap", {0.01, 0.3}, {0, 15}},
        ClockRow{"a clock set back adds nothing", {-1.0, kStep}, {0, 1}},
        ClockRow{"no time passed", {0.0, 0.0}, {0, 0}},
        ClockRow{"the background forgets the backlog", {0.01, kBackground, 0.01, 0.01}, {0, 0, 0, 1}},
        ClockRow{"back from the background at one step a frame", {kStep, kBackground, kStep, kStep}, {1, 0, 1, 1}}));

}  // namespace
