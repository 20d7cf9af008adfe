// The rod under the finger, the catch in fish order and the drop into the net, all driven by
// touches.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "screen/shared_state.hpp"
#include "tests/play/play_test.hpp"

namespace {

using engine::Vec2;

class CatchTest : public PlayTest {};

// Fish 1 opens in frame 18. A finger that follows its zone from frame 8 on catches nothing
// while it is shut and catches it in the first move after it opens.
TEST_F(CatchTest, ShutFishIsCaughtInTheFirstMoveAfterItOpens) {
  open();
  grab(2);
  stepFrames(6);
  int caughtIn = 0;
  while (engine->frame() < 40 && caughtIn == 0) {
    probeOnto("CatchZone[1]");
    ASSERT_TRUE(overlaps("HookProbe", "CatchZone[1]"));
    if (state("HeldFish") == 1) caughtIn = static_cast<int>(engine->frame());
  }
  EXPECT_EQ(caughtIn, 19);
  EXPECT_EQ(state("CaughtCount"), 1);
  EXPECT_FALSE(node("FishSprite[1]")->visible());
}

// Catching needs a move: the probe resting over the zone while the mouth opens catches nothing.
TEST_F(CatchTest, StillFingerNeverCatches) {
  open();
  grab(2);
  stepFrames(14);
  probeOnto("CatchZone[1]");
  stepFrames(3);
  ASSERT_EQ(sprite("FishSprite[1]")->opacity(), 254);
  ASSERT_TRUE(overlaps("HookProbe", "CatchZone[1]"));
  stepFrames(20);
  EXPECT_EQ(state("HeldFish"), 0);
  EXPECT_TRUE(node("FishSprite[1]")->visible());
}

// Fish 1 and fish 17 are both open at 0.5 s. With one zone brought onto the other, the probe
// over both catches fish 1, whichever zone was moved.
class TwoUnderTheProbe : public CatchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoUnderTheProbe, LowerNumberIsCaught) {
  open();
  grab(2);
  stepFrames(28);
  ASSERT_EQ(sprite("FishSprite[1]")->opacity(), 254);
  ASSERT_EQ(sprite("FishSprite[17]")->opacity(), 254);
  const bool moveSeventeen = GetParam();
  engine::Node* moved = node(moveSeventeen ? "CatchZone[17]" : "CatchZone[1]");
  engine::Node* onto = node(moveSeventeen ? "CatchZone[1]" : "CatchZone[17]");
  moved->setPosition(onto->position());
  probeOnto(onto->name());
  EXPECT_EQ(state("CaughtCount"), 1);
  EXPECT_FALSE(node("FishSprite[1]")->visible());
  EXPECT_TRUE(node("FishSprite[17]")->visible());
}

INSTANTIATE_TEST_SUITE_P(Zones, TwoUnderTheProbe, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "zone17OntoZone1" : "zone1OntoZone17";
                         });

TEST_F(CatchTest, NothingIsCaughtWithAFishOnTheHook) {
  open();
  grab(2);
  stepFrames(18);
  probeOnto("CatchZone[1]");
  ASSERT_EQ(state("HeldFish"), 1);
  stepFrames(5);
  ASSERT_EQ(sprite("FishSprite[17]")->opacity(), 254);
  for (int i = 0; i < 5; ++i) probeOnto("CatchZone[17]");
  EXPECT_EQ(state("CaughtCount"), 1);
  EXPECT_TRUE(node("FishSprite[17]")->visible());
  dropInNet();
  ASSERT_EQ(state("HeldFish"), 0);
  probeOnto("CatchZone[17]");
  EXPECT_EQ(state("CaughtCount"), 2);
  EXPECT_FALSE(node("FishSprite[17]")->visible());
}

// The drop needs a move with the probe over the drop zone: lifting the finger there, or moving
// elsewhere, keeps the fish on the hook.
TEST_F(CatchTest, DropOnlyInAMoveOverTheDropZone) {
  open();
  grab(2);
  stepFrames(20);
  probeOnto("CatchZone[1]");
  ASSERT_EQ(state("HeldFish"), 1);
  const Vec2 overNet = fingerFor(centreOf("NetDropZone"));
  touchUp(overNet);
  stepFrames(1);
  EXPECT_EQ(state("HeldFish"), 1);
  probeTo({320, 200});
  EXPECT_EQ(state("HeldFish"), 1);
  EXPECT_EQ(effects("Topli.mp3"), 0);
  dropInNet();
  EXPECT_EQ(state("HeldFish"), 0);
  EXPECT_EQ(effects("Topli.mp3"), 1);
  EXPECT_TRUE(node("NetFish[1]")->visible());
  EXPECT_FALSE(node("HookFish")->visible());
  // Over the net again with an empty hook: nothing.
  dropInNet();
  EXPECT_EQ(effects("Topli.mp3"), 1);
}

// The catch: the sound, the counter, the fish off its seat, the tug, the hop onto the hook.
TEST_F(CatchTest, CatchHangsTheFishOnTheHook) {
  open();
  grab(2);
  stepFrames(40);
  probeOnto("CatchZone[2]");  // fish 2 opens at 0.6 s
  ASSERT_EQ(state("HeldFish"), 1);
  ASSERT_EQ(engine->audio().log().size(), 1u);
  const engine::AudioCall& c = engine->audio().log().front();
  EXPECT_EQ(c.what, "play_effect");
  EXPECT_EQ(c.file, "CatchFish.mp3");
  EXPECT_FLOAT_EQ(c.pitch, 1);
  EXPECT_FLOAT_EQ(c.pan, 0);
  EXPECT_FLOAT_EQ(c.gain, 1);
  EXPECT_EQ(label("CountLabel")->text(), "01");
  EXPECT_FALSE(node("FishSprite[2]")->visible());
  EXPECT_FALSE(node("FishEye[2]")->visible());
  EXPECT_TRUE(node("HookFish")->visible());
  EXPECT_EQ(sprite("HookFish")->picture(), "2Toy_Fish3.png");
  EXPECT_EQ(sprite("HookFishEye")->picture(), "2Toy_Fish3eye.png");
  EXPECT_EQ(node("HookFish")->position(), (Vec2{7, 0}));
  stepFrames(15);
  EXPECT_NEAR(node("Line")->scaleY(), 0.8f, 1e-4);
  EXPECT_GT(node("HookFish")->position().y, 33);  // over the top of its hop
  stepFrames(15);
  EXPECT_NEAR(node("Line")->scaleY(), 1, 1e-4);
  EXPECT_EQ(node("HookFish")->position(), (Vec2{7, 33}));
  // The drop gives the first net fish the hooked fish's pictures.
  dropInNet();
  EXPECT_EQ(sprite("NetFish[1]")->picture(), "2Toy_Fish3.png");
  EXPECT_EQ(sprite("NetFishEye[1]")->picture(), "2Toy_Fish3eye.png");
}

TEST_F(CatchTest, CounterReads09Then10) {
  open();
  grab(2);
  catchAndDrop(8);
  ASSERT_NE(catchNextFish(), 0);
  EXPECT_EQ(label("CountLabel")->text(), "09");
  dropInNet();
  ASSERT_NE(catchNextFish(), 0);
  EXPECT_EQ(label("CountLabel")->text(), "10");
  EXPECT_EQ(state("CaughtCount"), 10);
}

// The 19th catch leaves the level running; the 19th drop stops the clock and opens the
// level-complete popup on the next frame.
TEST_F(CatchTest, NineteenthDropNotCatchEndsTheLevel) {
  open();
  grab(2);
  catchAndDrop(18);
  ASSERT_NE(catchNextFish(), 0);
  ASSERT_EQ(state("CaughtCount"), 19);
  stepSeconds(2);
  EXPECT_EQ(state("LevelEnded"), 0);
  EXPECT_FALSE(node("PopupDimmer")->visible());
  EXPECT_TRUE(layer()->isScheduled("TimerCall"));
  const std::string clock = label("ClockLabel")->text();
  dropInNet();
  EXPECT_FALSE(layer()->isScheduled("TimerCall"));
  EXPECT_EQ(state("LevelEnded"), 0);
  stepFrames(1);
  EXPECT_EQ(state("LevelEnded"), 1);
  EXPECT_EQ(sprite("PopupPanel")->picture(), "Alert1.png");
  stepSeconds(3);
  EXPECT_EQ(label("ClockLabel")->text(), clock);
  EXPECT_TRUE(node("PopupPanel")->visible());
  for (int i = 1; i <= 19; ++i) EXPECT_TRUE(node(Indexed("NetFish", i))->visible()) << i;
}

// Grabbing: the first grip (in the order 1, 4, 2, 3) under the finger sets the rod's anchor and
// GripIndex; a move stands the rod at the finger (theme 3: 160 to its right) and the probe at
// the grip's offset from the rod, per toy and hand.
struct GripCase {
  const char* toy;
  int hand;
  int grip;
  Vec2 anchor;
  Vec2 finger;
  Vec2 rod;
  Vec2 probe;
};

class Grips : public CatchTest, public ::testing::WithParamInterface<GripCase> {};

TEST_P(Grips, AnchorAndProbeOffset) {
  const GripCase& g = GetParam();
  toy = g.toy;
  open(g.hand);
  grab(g.grip);
  EXPECT_EQ(state("GripIndex"), g.grip);
  EXPECT_EQ(node("Rod")->anchor(), g.anchor);
  touchMove(g.finger);
  stepFrames(1);
  EXPECT_EQ(node("Rod")->position(), g.rod);
  EXPECT_EQ(node("HookProbe")->position(), g.probe);
}

constexpr Vec2 kHigh{300, 1000};                   // theme 1's finger and rod
constexpr Vec2 kLow{300, 500}, kBeside{460, 500};  // theme 3's finger, and its rod beside it

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Toys, Grips,
    ::testing::Values(
        //        toy              hand grip  anchor            finger  rod      probe (offset)
        GripCase{"PlayAreaToy",   1, 1, {0.9f, 0.7f},     kHigh, kHigh,   {340, 1340}},  // (40, 340)
        GripCase{"PlayAreaToy",   1, 2, {0.4f, 0.5f},     kHigh, kHigh,   {475, 1370}},  // (175, 370)
        GripCase{"PlayAreaToy",   1, 3, {0.125f, 0.2f},   kHigh, kHigh,   {570, 1420}},  // (270, 420)
        GripCase{"PlayAreaToy",   1, 4, {0.65f, 0.62f},   kHigh, kHigh,   {400, 1355}},  // (100, 355)
        GripCase{"PlayAreaToy",   2, 1, {0.95f, 0.65f},   kHigh, kHigh,   {300, 1350}},  // (0, 350)
        GripCase{"PlayAreaToy",   2, 2, {0.4f, 0.45f},    kHigh, kHigh,   {150, 1375}},  // (-150, 375)
        GripCase{"PlayAreaToy",   2, 3, {0.125f, 0.2f},   kHigh, kHigh,   {70, 1415}},   // (-230, 415)
        GripCase{"PlayAreaToy",   2, 4, {0.65f, 0.62f},   kHigh, kHigh,   {220, 1355}},  // (-80, 355)
        GripCase{"PlayAreaToy_3", 1, 1, {1.45f, 0.7f},    kLow,  kBeside, {320, 840}},   // (-140, 340)
        GripCase{"PlayAreaToy_3", 1, 2, {0.95f, 0.5f},    kLow,  kBeside, {490, 870}},   // (30, 370)
        GripCase{"PlayAreaToy_3", 1, 3, {0.65f, 0.17f},   kLow,  kBeside, {560, 920}},   // (100, 420)
        GripCase{"PlayAreaToy_3", 1, 4, {1.2f, 0.65f},    kLow,  kBeside, {390, 855}},   // (-70, 355)
        GripCase{"PlayAreaToy_3", 2, 1, {0.41f, 0.7f},    kLow,  kBeside, {310, 840}},   // (-150, 340)
        GripCase{"PlayAreaToy_3", 2, 2, {-0.17f, 0.4f},   kLow,  kBeside, {140, 890}},   // (-320, 390)
        GripCase{"PlayAreaToy_3", 2, 3, {-0.45f, 0.15f},  kLow,  kBeside, {50, 930}},    // (-410, 430)
        GripCase{"PlayAreaToy_3", 2, 4, {0.12f, 0.6f},    kLow,  kBeside, {225, 855}}),  // (-235, 355)
    [](const ::testing::TestParamInfo<GripCase>& info) {
      return std::string(info.param.toy) + "hand" + std::to_string(info.param.hand) + "grip" +
             std::to_string(info.param.grip);
    });
// clang-format on

// A touch beside every grip takes grip 2's anchor but keeps the grip, and its offsets, in use.
TEST_F(CatchTest, TouchBesideTheGripsKeepsTheGrip) {
  open(2);
  grab(3);
  tap({320, 200});
  EXPECT_EQ(state("GripIndex"), 3);
  EXPECT_EQ(node("Rod")->anchor(), (Vec2{0.4f, 0.45f}));
  touchMove({400, 900});
  stepFrames(1);
  EXPECT_EQ(node("HookProbe")->position(), (Vec2{400 - 230, 900 + 415}));
}

// The rod follows the finger anywhere, also off the screen; the probe offsets scale with MinScale.
TEST_F(CatchTest, RodFollowsTheFingerAnywhere) {
  makeEngine(1280, 2272);
  open();
  touchMove({-200, 3000});
  stepFrames(1);
  EXPECT_EQ(node("Rod")->position(), (Vec2{-200, 3000}));
  EXPECT_EQ(node("HookProbe")->position(), (Vec2{-200 + 350, 3000 + 740}));
  touchUp({-200, 3000});
  stepFrames(10);
  EXPECT_EQ(node("Rod")->position(), (Vec2{-200, 3000}));
}

// The net comes in on a catch and goes away on the drop, from the right for hand 1 and
// mirrored from the left for hand 2.
struct NetCase {
  int hand;
  float parkedX, inX, inRotation, scaleX;
};

class NetSlides : public CatchTest, public ::testing::WithParamInterface<NetCase> {};

TEST_P(NetSlides, InOnTheCatchAwayOnTheDrop) {
  const NetCase& n = GetParam();
  open(n.hand);
  grab(2);
  stepFrames(20);
  probeOnto("CatchZone[1]");
  ASSERT_EQ(state("HeldFish"), 1);
  for (const char* net : {"NetBack", "NetFront"}) {
    EXPECT_EQ(node(net)->position(), (Vec2{n.parkedX, 835})) << net;
    EXPECT_FLOAT_EQ(node(net)->scaleX(), n.scaleX) << net;
    EXPECT_FLOAT_EQ(node(net)->scaleY(), 1) << net;
  }
  stepFrames(30);
  for (const char* net : {"NetBack", "NetFront"}) {
    EXPECT_NEAR(node(net)->position().x, n.inX, 1e-3) << net;
    EXPECT_FLOAT_EQ(node(net)->rotation(), 0) << net;
  }
  stepFrames(9);
  for (const char* net : {"NetBack", "NetFront"}) EXPECT_NEAR(node(net)->rotation(), n.inRotation, 1e-3) << net;
  // The net in place shows on screen, on its hand's side.
  const engine::Rect box = node("NetFront")->worldBoundingBox();
  EXPECT_LT(box.minX(), 640);
  EXPECT_GT(box.maxX(), 0);
  dropInNet();
  ASSERT_EQ(state("HeldFish"), 0);
  stepFrames(9);
  for (const char* net : {"NetBack", "NetFront"}) EXPECT_NEAR(node(net)->rotation(), 15, 1e-3) << net;
  stepFrames(30);
  for (const char* net : {"NetBack", "NetFront"}) {
    EXPECT_NEAR(node(net)->position().x, n.parkedX, 1e-3) << net;
    EXPECT_NEAR(node(net)->position().y, 835, 1e-3) << net;
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, NetSlides,
                         ::testing::Values(NetCase{1, 1350, 800, -25, 1}, NetCase{2, -450, -150, 25, -1}),
                         [](const ::testing::TestParamInfo<NetCase>& info) {
                           return "hand" + std::to_string(info.param.hand);
                         });

// A fish goes only into a net that stands in place: every move over the drop zone while the
// net slides in (0.5 s from the catch) leaves it on the hook, and the first move after the net
// has stopped drops it; on every toy, for both hands.
constexpr int kNetSlideFrames = 30;

class NetComingIn : public CatchTest, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(NetComingIn, FishStaysOnTheHookUntilTheNetStands) {
  toy = std::get<0>(GetParam());
  open(std::get<1>(GetParam()));
  grab(2);
  stepFrames(40);  // past theme 3's delivery on the grab's release
  ASSERT_NE(catchNextFish(), 0);
  for (int frame = 1; frame <= kNetSlideFrames; ++frame) {
    probeOnto("NetDropZone");
    ASSERT_TRUE(overlaps("HookProbe", "NetDropZone"));
    EXPECT_EQ(state("HeldFish"), 1) << "move " << frame << " of the slide";
  }
  EXPECT_EQ(effects("Topli.mp3"), 0);
  EXPECT_TRUE(node("HookFish")->visible());
  EXPECT_FALSE(node("NetFish[1]")->visible());
  probeOnto("NetDropZone");
  EXPECT_EQ(state("HeldFish"), 0);
  EXPECT_EQ(effects("Topli.mp3"), 1);
  EXPECT_TRUE(node("NetFish[1]")->visible());
  EXPECT_FALSE(node("HookFish")->visible());
}

INSTANTIATE_TEST_SUITE_P(ToysAndHands, NetComingIn,
                         ::testing::Combine(::testing::Values("PlayAreaToy", "PlayAreaToy_2", "PlayAreaToy_3"),
                                            ::testing::Values(1, 2)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, int>>& info) {
                           return std::string(std::get<0>(info.param)) + "hand" +
                                  std::to_string(std::get<1>(info.param));
                         });

// A catch right after a drop, while the net is still on its way out, brings it back in.
TEST_F(CatchTest, QuickCatchAfterADropBringsTheNetBack) {
  open();
  grab(2);
  stepFrames(20);
  probeOnto("CatchZone[1]");
  stepFrames(10);
  dropInNet();
  stepFrames(5);
  ASSERT_EQ(sprite("FishSprite[17]")->opacity(), 254);
  probeOnto("CatchZone[17]");
  ASSERT_EQ(state("HeldFish"), 1);
  stepSeconds(1);
  EXPECT_NEAR(node("NetFront")->position().x, 800, 1e-3);
  EXPECT_NEAR(node("NetFront")->rotation(), -25, 1e-3);
}

// Hand 2 plays the whole way through: grips with its own offsets, the net on the left.
TEST_F(CatchTest, HandTwoCatchesAndDrops) {
  open(2);
  grab(3);
  catchAndDrop(3);
  EXPECT_EQ(label("CountLabel")->text(), "03");
  EXPECT_EQ(node("HookProbe")->position(), (node("Rod")->position() + Vec2{-230, 415}));
}

}  // namespace

namespace {

// On every window shape the net brought in holds the drop zone in its picture, on screen; on
// windows as tall as the layout or taller it stands on its design point (stretch placement).
struct WindowCase {
  int width, height, hand;
};

class NetOnEveryWindow : public PlayTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(NetOnEveryWindow, DropZoneLiesInTheNet) {
  const WindowCase& w = GetParam();
  makeEngine(w.width, w.height);
  open(w.hand);
  grab(2);
  ASSERT_NE(catchNextFish(), 0);
  stepFrames(40);
  const PlayScene& s = scene();
  const engine::Vec2 zone = centreOf("NetDropZone");
  EXPECT_GT(zone.x, 0);
  EXPECT_LT(zone.x, w.width);
  for (const char* net : {"NetBack", "NetFront"}) {
    const engine::Vec2 inNet = node(net)->toNodeSpace(zone);
    const engine::Size size = node(net)->contentSize();
    EXPECT_GT(inNet.x, 0) << net;
    EXPECT_LT(inNet.x, size.width) << net;
    EXPECT_GT(inNet.y, 0) << net;
    EXPECT_LT(inNet.y, size.height) << net;
  }
  if (s.ScaleX == s.MinScale) {
    const engine::Vec2 design = w.hand == 1 ? engine::Vec2{800, 835} : engine::Vec2{-150, 835};
    EXPECT_NEAR(node("NetFront")->position().x, design.x * s.ScaleX, 1e-2);
  }
  EXPECT_NEAR(node("NetFront")->position().y, 835 * s.ScaleY, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Windows, NetOnEveryWindow,
                         ::testing::Values(WindowCase{640, 1136, 1}, WindowCase{640, 1136, 2},
                                           WindowCase{1080, 1920, 1}, WindowCase{1080, 2340, 2},
                                           WindowCase{768, 1024, 1}, WindowCase{1536, 2048, 2},
                                           WindowCase{1024, 768, 1}, WindowCase{1024, 768, 2}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "hand" +
                                  std::to_string(info.param.hand);
                         });

}  // namespace
