// The window loop's pacing, driven by a fake clock: each host frame's work takes a chosen
// time, and the loop's sleeps and the steps it takes are checked.
#include "platform/runner/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace {

constexpr double kStep = engine::kFrameSeconds;
constexpr double kMs = 0.001;
const std::optional<double> kNoSleep;

// Steps like GameRun::frame, and spends each frame's work on the fake clock.
class FakeHost : public PacedHost {
 public:
  FakeHost(FrameClock& clock, std::vector<double> work) : clock_(clock), work_(std::move(work)) {}
  double now() override { return time_; }
  void sleep(double seconds) override {
    sleeps.back() = seconds;
    time_ += seconds;
  }
  bool frame(double elapsedSeconds) override {
    if (steps.size() == work_.size()) return false;
    clock_.add(elapsedSeconds);
    int taken = 0;
    while (clock_.takeStep()) ++taken;
    steps.push_back(taken);
    sleeps.emplace_back();
    time_ += work_[steps.size() - 1];
    return true;
  }
  bool background() const override { return false; }

  std::vector<int> steps;                     // taken in each host frame
  std::vector<std::optional<double>> sleeps;  // after each host frame

 private:
  FrameClock& clock_;
  std::vector<double> work_;
  double time_ = 100.0;
};

struct PaceRow {
  const char* what;
  std::vector<double> work;                   // each host frame's own time: steps and drawing
  std::vector<int> steps;                     // due in each host frame
  std::vector<std::optional<double>> sleeps;  // after each host frame
};

std::string rowName(const ::testing::TestParamInfo<PaceRow>& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

void PrintTo(const PaceRow& row, std::ostream* out) { *out << row.what; }

class PaceRows : public ::testing::TestWithParam<PaceRow> {};

TEST_P(PaceRows, SleepsWhatIsLeftOfTheFrame) {
  const PaceRow& row = GetParam();
  FrameClock clock;
  FakeHost host(clock, row.work);
  runPaced(host, clock);
  ASSERT_EQ(host.steps, row.steps);
  ASSERT_EQ(host.sleeps.size(), row.sleeps.size());
  for (size_t i = 0; i < row.sleeps.size(); ++i) {
    SCOPED_TRACE("host frame " + std::to_string(i));
    ASSERT_EQ(host.sleeps[i].has_value(), row.sleeps[i].has_value());
    if (row.sleeps[i]) {
      EXPECT_NEAR(*host.sleeps[i], *row.sleeps[i], 1e-9);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PaceRows,
    ::testing::Values(PaceRow{"light frames sleep the rest of each step",
                              {5 * kMs, 5 * kMs, 5 * kMs},
                              {0, 1, 1},
                              {kStep - 5 * kMs, kStep - 5 * kMs, kStep - 5 * kMs}},
                      // The frame after the long one is on time again: one step, not two.
                      PaceRow{"an over budget frame costs that frame alone",
                              {5 * kMs, 18 * kMs, 5 * kMs, 5 * kMs},
                              {0, 1, 1, 1},
                              {kStep - 5 * kMs, kNoSleep, kStep - (18 * kMs - kStep) - 5 * kMs, kStep - 5 * kMs}},
                      PaceRow{"work of exactly one step leaves no sleep",
                              {kStep, kStep, kStep},
                              {0, 1, 1},
                              {kNoSleep, kNoSleep, kNoSleep}},
                      // 25 ms a frame: no sleeps, and one and a half steps a frame keep game time on time.
                      PaceRow{"every frame over budget steps one and two in turn",
                              {5 * kMs, 25 * kMs, 25 * kMs, 25 * kMs, 25 * kMs},
                              {0, 1, 1, 2, 1},
                              {kStep - 5 * kMs, kNoSleep, kNoSleep, kNoSleep, kNoSleep}},
                      PaceRow{"a short stall is caught up whole",
                              {5 * kMs, 100 * kMs, 5 * kMs, 5 * kMs},
                              {0, 1, 6, 1},
                              {kStep - 5 * kMs, kNoSleep, kStep - 5 * kMs, kStep - 5 * kMs}},
                      // A second lost: the catch-up stops at FrameClock::kMaxBacklog (15 steps).
                      PaceRow{"a long stall catches up a quarter second at most",
                              {5 * kMs, 1.0, 5 * kMs, 5 * kMs},
                              {0, 1, 15, 1},
                              {kStep - 5 * kMs, kNoSleep, kStep - 5 * kMs, kStep - 5 * kMs}}),
    rowName);

}  // namespace
