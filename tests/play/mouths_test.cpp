// The mouths: each fish's opacity is its mouth, flipped by its own chain on its eye.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/play/play_test.hpp"

namespace {

using engine::Vec2;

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

// A fish's mouth over time on every screen that owns a toy: shut in its start design until
// its first call, then open (opacity 254) for its open time and shut (255) for its shut time
// in its cycle design, and so on. A nudged fish (theme 1) stands two pixels down-left while
// shut; the eye never moves.
struct MouthCase {
  const char* screen;
  int fish;
  int before, k;                    // start design, cycle design
  double opens, shuts, opensAgain;  // seconds
  Vec2 openAt, shutAt, eyeAt;       // in the seat's pixels
};

class Mouths : public SceneTest, public ::testing::WithParamInterface<MouthCase> {};

TEST_P(Mouths, OpenAndShutOnTheirRhythm) {
  const MouthCase& c = GetParam();
  go(c.screen);
  const std::string fish = Indexed("FishSprite", c.fish);
  const std::string eye = Indexed("FishEye", c.fish);
  auto frame = [](double s) { return static_cast<int>(std::lround(s * 60)); };
  struct Mark {
    int frame;
    bool open;
    int k;
    Vec2 at;
  };
  const Mark marks[] = {{frame(c.opens) - 1, false, c.before, c.openAt}, {frame(c.opens), true, c.k, c.openAt},
                        {frame(c.shuts) - 1, true, c.k, c.openAt},       {frame(c.shuts), false, c.k, c.shutAt},
                        {frame(c.opensAgain) - 1, false, c.k, c.shutAt}, {frame(c.opensAgain), true, c.k, c.openAt}};
  int at = 0;
  for (const Mark& m : marks) {
    stepFrames(m.frame - at);
    at = m.frame;
    SCOPED_TRACE(fish + " at frame " + std::to_string(at));
    const std::string k = std::to_string(m.k);
    EXPECT_EQ(sprite(fish)->opacity(), m.open ? 254 : 255);
    EXPECT_EQ(sprite(fish)->picture(), k + (m.open ? "Toy_Fish.png" : "Toy_Fish2.png"));
    EXPECT_EQ(sprite(eye)->picture(), k + (m.open ? "Toy_Fish_eye.png" : "Toy_Fish2eye.png"));
    EXPECT_EQ(sprite(fish)->position(), m.at);
    EXPECT_EQ(sprite(eye)->position(), c.eyeAt);
  }
}

constexpr Vec2 kCup1{52, 40}, kNudged{50, 38};       // theme 1
constexpr Vec2 kOuter2{60, 40}, kOuterEye2{60, 36};  // theme 2's outer cups
constexpr Vec2 kInner2{43, 28}, kInnerEye2{42, 26};  // theme 2's inner cups
constexpr Vec2 kCup3{42, 33}, kEye3{41, 33};         // theme 3

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Toys, Mouths,
    ::testing::Values(
        //         screen           fish before k  opens shuts again   open at  shut at  eye at
        MouthCase{"PlayAreaToy",    1, 1, 1,  0.3,  0.9,  3.1,  kCup1,   kCup1,   kCup1},     // 0.6 open, 2.2 shut
        MouthCase{"PlayAreaToy",    2, 2, 2,  0.6,  1.3,  3.5,  kCup1,   kNudged, kCup1},     // 0.7, 2.2
        MouthCase{"PlayAreaToy",    3, 3, 3,  0.9,  1.9,  4.6,  kCup1,   kCup1,   kCup1},     // 1, 2.7
        MouthCase{"PlayAreaToy",    9, 1, 1,  0.45, 1.6,  4.8,  kCup1,   kNudged, kCup1},     // 1.15, 3.2
        MouthCase{"PlayAreaToy",   13, 5, 5,  1.5,  2.5,  3.8,  kCup1,   kNudged, kCup1},     // 1, 1.3
        MouthCase{"PlayAreaToy",   16, 8, 8,  2.4,  3.4,  6.7,  kCup1,   kNudged, kCup1},     // 1, 3.3
        MouthCase{"PlayAreaToy",   19, 3, 3,  0.9,  1.9,  4.2,  kCup1,   kNudged, kCup1},     // 1, 2.3
        MouthCase{"PlayAreaToy_2",  1, 1, 1,  0.3,  1.3,  2.9,  kOuter2, kOuter2, kOuterEye2},  // 1, 1.6
        MouthCase{"PlayAreaToy_2",  9, 5, 1,  0.45, 1.45, 2.45, kOuter2, kOuter2, kOuterEye2},  // 1, 1
        MouthCase{"PlayAreaToy_2", 14, 4, 6,  1.8,  2.8,  5.5,  kInner2, kInner2, kInnerEye2},  // 1, 2.7
        MouthCase{"PlayAreaToy_2", 16, 1, 8,  2.1,  3.1,  4.0,  kInner2, kInner2, kInnerEye2},  // 1, 0.9
        MouthCase{"PlayAreaToy_3",  1, 1, 1,  0.3,  0.9,  3.1,  kCup3,   kCup3,   kEye3},     // 0.6, 2.2
        MouthCase{"PlayAreaToy_3",  8, 8, 8,  2.4,  3.6,  6.6,  kCup3,   kCup3,   kEye3},     // 1.2, 3
        MouthCase{"PlayAreaToy_3", 13, 5, 5,  1.5,  2.5,  3.8,  kCup3,   kCup3,   kEye3},     // 1, 1.3
        MouthCase{"PlayAreaToy_3", 15, 5, 5,  2.1,  3.1,  6.2,  kCup3,   kCup3,   kEye3},     // 1, 3.1
        MouthCase{"PlayAreaToy_3", 19, 1, 1,  0.9,  1.9,  4.2,  kCup3,   kCup3,   kEye3},     // 1, 2.3
        MouthCase{"PlayAreaToy_3", 20, 2, 2,  1.3,  2.3,  4.6,  kCup3,   kCup3,   kEye3},     // 1, 2.3
        MouthCase{"MainMenu",       1, 1, 1,  0.3,  1.3,  2.9,  kOuter2, kOuter2, kOuterEye2},  // 1, 1.6
        MouthCase{"MainMenu",       9, 5, 1,  0.45, 1.45, 2.45, kOuter2, kOuter2, kOuterEye2},  // 1, 1
        MouthCase{"MainMenu",      16, 1, 8,  2.1,  3.1,  4.0,  kInner2, kInner2, kInnerEye2}), // 1, 0.9
    [](const ::testing::TestParamInfo<MouthCase>& info) {
      return std::string(info.param.screen) + "fish" + std::to_string(info.param.fish);
    });
// clang-format on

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
