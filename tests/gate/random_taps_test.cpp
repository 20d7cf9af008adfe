// A child who cannot read at an open gate: 10,000 random taps and drags anywhere on the window,
// with the gate opened again each time it closes. What is measured is the gate: how many of
// its openings those touches pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "gate/grown_up_gate.hpp"
#include "host/request_log.hpp"
#include "tests/support/grown_up.hpp"
#include "tests/support/scene_fixture.hpp"

namespace {

constexpr std::uint64_t kSeed = 20240614;  // std::mt19937_64, whose output the standard fixes
constexpr int kTouches = 10000;

class RandomTaps : public SceneTest {};

TEST_F(RandomTaps, PassTheGateInAtMostThreeOpeningsInAThousand) {
  go("MainMenu");
  host::clearRequestLog();
  GrownUp parent(*engine);
  GrownUpGate& gate = parent.gate();
  const engine::Size win = engine->windowSize();
  std::mt19937_64 rng(kSeed);
  auto below = [&rng](std::uint64_t n) { return static_cast<int>(rng() % n); };
  auto anywhere = [&] {
    return engine::Vec2{static_cast<float>(below(static_cast<std::uint64_t>(win.width))),
                        static_cast<float>(below(static_cast<std::uint64_t>(win.height)))};
  };

  int openings = 0;
  std::map<std::string, int> endings;
  for (int touch = 0; touch < kTouches;) {
    if (!gate.IsOpen()) {
      tap(centreOf("MoreGamesButton"));
      ASSERT_TRUE(gate.IsOpen());
      ++openings;
      parent.waitForBoard();
    }
    // A tap held for up to a third of a second, or a drag through a new point every frame.
    const bool drag = below(10) < 4;
    engine::Vec2 p = anywhere();
    touchDown(p);
    stepFrames(1);
    for (int held = 1 + below(20); held > 0; --held) {
      if (drag) {
        p = anywhere();
        touchMove(p);
      }
      stepFrames(1);
    }
    touchUp(p);
    stepFrames(1 + below(5));
    ++touch;
    if (!gate.IsOpen()) ++endings[GateOutcomeName(gate.LastOutcome())];
  }

  int passes = 0;
  for (const host::Request& r : host::requestLog()) {
    ASSERT_EQ(r.name, "MoreGame") << "only the gate's own request";
    ++passes;
  }
  EXPECT_EQ(passes, endings["passed"]);
  ASSERT_GE(openings, 1000) << "too few openings for a figure in thousands";
  EXPECT_LE(passes * 1000, 3 * openings) << passes << " passes in " << openings << " openings";

  const std::string figure = std::to_string(passes) + " of " + std::to_string(openings) + " openings passed (" +
                             std::to_string(kTouches) + " touches, seed " + std::to_string(kSeed) + "; wrong key " +
                             std::to_string(endings["wrong key"]) + ", cancelled " +
                             std::to_string(endings["cancelled"]) + ", timed out " +
                             std::to_string(endings["timed out"]) + ")";
  RecordProperty("random_taps", figure);
  std::printf("random taps: %s\n", figure.c_str());
}

}  // namespace
