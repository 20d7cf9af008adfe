// The mouths: each fish's opacity is its mouth, flipped by its own chain on its eye.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/play/play_test.hpp"

namespace {

class MouthTest : public PlayTest {};

TEST_F(MouthTest, EveryFishStartsShut) {
  open();
  for (int i = 1; i <= 19; ++i) {
    const int k = (i - 1) % 8 + 1;
    EXPECT_EQ(sprite(Indexed("FishSprite", i))->opacity(), 255) << "fish " << i;
    EXPECT_EQ(sprite(Indexed("FishSprite", i))->picture(), std::to_string(k) + "Toy_Fish2.png") << "fish " << i;
    EXPECT_EQ(sprite(Indexed("FishEye", i))->picture(), std::to_string(k) + "Toy_Fish2eye.png") << "fish " << i;
  }
}

// A fish's mouth over time: open from its first call for its open time, shut for its shut
// time, and so on; with its nudge the fish stands at (52, 40) open and at (50, 38) shut.
struct MouthRow {
  int fish;
  double opens, shuts, opensAgain;  // seconds
  bool nudge;
};

class MouthTable : public MouthTest, public ::testing::WithParamInterface<MouthRow> {};

TEST_P(MouthTable, OpensAndShutsOnItsRhythm) {
  const MouthRow& row = GetParam();
  open();
  const std::string fish = Indexed("FishSprite", row.fish);
  const std::string eye = Indexed("FishEye", row.fish);
  const std::string k = std::to_string((row.fish - 1) % 8 + 1);
  auto frame = [](double s) { return static_cast<int>(std::lround(s * 60)); };
  stepFrames(frame(row.opens) - 1);
  EXPECT_EQ(sprite(fish)->opacity(), 255);
  stepFrames(1);
  EXPECT_EQ(sprite(fish)->opacity(), 254);
  EXPECT_EQ(sprite(fish)->picture(), k + "Toy_Fish.png");
  EXPECT_EQ(sprite(eye)->picture(), k + "Toy_Fish_eye.png");
  EXPECT_EQ(sprite(fish)->position(), (engine::Vec2{52, 40}));
  stepFrames(frame(row.shuts) - frame(row.opens) - 1);
  EXPECT_EQ(sprite(fish)->opacity(), 254);
  stepFrames(1);
  EXPECT_EQ(sprite(fish)->opacity(), 255);
  EXPECT_EQ(sprite(fish)->picture(), k + "Toy_Fish2.png");
  EXPECT_EQ(sprite(eye)->picture(), k + "Toy_Fish2eye.png");
  EXPECT_EQ(sprite(fish)->position(), (row.nudge ? engine::Vec2{50, 38} : engine::Vec2{52, 40}));
  EXPECT_EQ(sprite(eye)->position(), (engine::Vec2{52, 40}));
  stepFrames(frame(row.opensAgain) - frame(row.shuts) - 1);
  EXPECT_EQ(sprite(fish)->opacity(), 255);
  stepFrames(1);
  EXPECT_EQ(sprite(fish)->opacity(), 254);
  EXPECT_EQ(sprite(fish)->position(), (engine::Vec2{52, 40}));
}

INSTANTIATE_TEST_SUITE_P(Theme1, MouthTable,
                         ::testing::Values(MouthRow{1, 0.3, 0.9, 3.1, false},   // 0.6 open, 2.2 shut
                                           MouthRow{2, 0.6, 1.3, 3.5, true},    // 0.7, 2.2
                                           MouthRow{3, 0.9, 1.9, 4.6, false},   // 1, 2.7
                                           MouthRow{9, 0.45, 1.6, 4.8, true},   // 1.15, 3.2
                                           MouthRow{13, 1.5, 2.5, 3.8, true},   // 1, 1.3
                                           MouthRow{16, 2.4, 3.4, 6.7, true},   // 1, 3.3
                                           MouthRow{19, 0.9, 1.9, 4.2, true}),  // 1, 2.3
                         [](const ::testing::TestParamInfo<MouthRow>& info) {
                           return "fish" + std::to_string(info.param.fish);
                         });

// The eye blinks for ever beside the mouth chain: shown for the eye-open time, hidden for
// the eye-shut time.
TEST_F(MouthTest, EyesBlinkBesideTheMouth) {
  open();
  struct Blink {
    int fish;
    int shutFrame, openFrame;
  };
  // Fish 1: 2.8 s shown, 1 s hidden; fish 19: 2.5 and 1.7.
  for (const Blink& b : {Blink{1, 168, 228}, Blink{19, 150, 252}}) {
    open();
    const std::string eye = Indexed("FishEye", b.fish);
    stepFrames(b.shutFrame - 1);
    EXPECT_TRUE(node(eye)->visible()) << eye;
    stepFrames(1);
    EXPECT_FALSE(node(eye)->visible()) << eye;
    stepFrames(b.openFrame - b.shutFrame - 1);
    EXPECT_FALSE(node(eye)->visible()) << eye;
    // The show that starts the next lap may come one frame late (the engine restarts an
    // endless loop whose lap ended with no time left over on the next frame).
    stepFrames(2);
    EXPECT_TRUE(node(eye)->visible()) << eye;
    EXPECT_EQ(node(eye)->runningActionCount(), 2u) << "the blink and the mouth chain";
  }
}

// Catchable through the whole open time, in the first and the last frame of it; not in the
// frame before or after.
struct OpenFrameRow {
  int framesStepped;
  bool caught;
};

class OpenTime : public MouthTest, public ::testing::WithParamInterface<OpenFrameRow> {};

TEST_P(OpenTime, FishOneIsCatchableWhileOpen) {
  open();
  grab(2);
  stepFrames(GetParam().framesStepped - 2);
  probeOnto("CatchZone[1]");
  ASSERT_TRUE(overlaps("HookProbe", "CatchZone[1]"));
  EXPECT_EQ(state("HeldFish"), GetParam().caught ? 1 : 0);
  EXPECT_EQ(sprite("FishSprite[1]")->visible(), !GetParam().caught);
}

// Fish 1 opens in frame 18 and shuts in frame 54; a move is seen in the frame after it is sent.
INSTANTIATE_TEST_SUITE_P(Frames, OpenTime,
                         ::testing::Values(OpenFrameRow{17, false}, OpenFrameRow{18, true}, OpenFrameRow{53, true},
                                           OpenFrameRow{54, false}),
                         [](const ::testing::TestParamInfo<OpenFrameRow>& info) {
                           return "after" + std::to_string(info.param.framesStepped);
                         });

// Fish 1 opens again at 3.1 s while its eye is hidden (2.8 s to 3.8 s): still catchable.
TEST_F(MouthTest, CatchableWhileTheEyeBlinksShut) {
  open();
  grab(2);
  stepSeconds(3.4 - 2.0 / 60);
  ASSERT_FALSE(node("FishEye[1]")->visible());
  ASSERT_EQ(sprite("FishSprite[1]")->opacity(), 254);
  probeOnto("CatchZone[1]");
  EXPECT_EQ(state("HeldFish"), 1);
  EXPECT_EQ(sprite("HookFish")->picture(), "1Toy_Fish3.png");
}

// The catch stops the eye's actions: the blink and the mouth chain end together, and the
// fish keeps the open mouth it was caught with.
TEST_F(MouthTest, CaughtFishsStepNeverRunsAgain) {
  open();
  grab(2);
  stepFrames(30);
  probeOnto("CatchZone[1]");
  ASSERT_EQ(state("HeldFish"), 1);
  EXPECT_EQ(node("FishEye[1]")->runningActionCount(), 0u);
  for (int s = 0; s < 10; ++s) {
    stepSeconds(1);
    EXPECT_EQ(sprite("FishSprite[1]")->opacity(), 254);
    EXPECT_EQ(sprite("FishSprite[1]")->picture(), "1Toy_Fish.png");
    EXPECT_FALSE(node("FishSprite[1]")->visible());
    EXPECT_FALSE(node("FishEye[1]")->visible());
  }
  // The others go on.
  EXPECT_EQ(node("FishEye[2]")->runningActionCount(), 2u);
}

}  // namespace
