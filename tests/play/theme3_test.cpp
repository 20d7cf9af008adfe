// Theme 3's toy: three turntables of six fish, numbered without 7 and 14; the rod held beside
// the finger at its own grips; a hooked fish dropped into the net when the finger lifts; the
// level complete at 18.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "screen/shared_state.hpp"
#include "tests/play/play_test.hpp"

namespace {

using engine::Vec2;

constexpr const char* kScene = "PlayAreaToy_3";
// A release is seen in the frame after it is sent; its delivery comes 0.6 s (36 frames) later.
constexpr int kReleaseFrames = 36;

class Theme3Test : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    toy = kScene;
  }
  // Hooks the next fish to open; asserts one came.
  void hookOne() {
    ASSERT_NE(catchNextFish(), 0) << "no fish came on the hook";
    ASSERT_EQ(state("HeldFish"), 1);
  }
};

std::string NodeName(std::string n) {
  for (char& c : n) {
    if (c == '[' || c == ']') c = '_';
  }
  return n;
}

// One node right after set-up on a 640 x 1136 window: picture (or text), position in its
// parent, scale, rotation, z, and the start state. Seats carry their starting point's depth
// from the start.
class Theme3Setup : public Theme3Test, public ::testing::WithParamInterface<NodeRow> {};

TEST_P(Theme3Setup, NodeStandsAsLaidOut) {
  open();
  expectLaidOut(GetParam());
}

// Stretch placement (S) leaves a design point as it is; proportional placement (P) lifts it
// by 50 on this phone window.
INSTANTIATE_TEST_SUITE_P(
    Phone, Theme3Setup,
    ::testing::Values(
        NodeRow{"ThemeTitle", "Thame3.png", {320, 1070}, {1, 1}, 0, 0, true, 255},
        NodeRow{"CountBadge", "Thame3_fishing.png", {210, 1085}, {1, 1}, 0, 0, true, 255},
        NodeRow{"CountLabel", "00", {94, 33}, {1, 1}, 0, 0, true, 255},
        NodeRow{"ClockBadge", "Thame3_timer.png", {430, 1085}, {1, 1}, 0, 0, true, 255},
        NodeRow{"ClockLabel", "03:00", {120, 33}, {1, 1}, 0, 0, true, 255},
        NodeRow{"Dish", "Dish3_1.png", {325, 440}, {1, 1}, 0, 0, true, 255},
        NodeRow{"FishSeat[1]", "Fishing_Dish3_1.png", {112.340225f, 334.4663f}, {1, 1}, 0, 3, true, 255},
        NodeRow{"FishSeat[3]", "Fishing_Dish3_1.png", {96.36644f, 444.28613f}, {1, 1}, 0, 1, true, 255},
        NodeRow{"FishSeat[6]", "Fishing_Dish3_1.png", {212.17644f, 344.44992f}, {1, 1}, 0, 4, true, 255},
        NodeRow{"FishSeat[8]", "Fishing_Dish3_1.png", {461.76697f, 334.4663f}, {1, 1}, 0, 3, true, 255},
        NodeRow{"FishSeat[13]", "Fishing_Dish3_1.png", {557.6097f, 342.45316f}, {1, 1}, 0, 4, true, 255},
        NodeRow{"FishSeat[17]", "Fishing_Dish3_1.png", {270.08142f, 647.95197f}, {1, 1}, 0, 1, true, 255},
        NodeRow{"FishSeat[19]", "Fishing_Dish3_1.png", {427.82266f, 606.02075f}, {1, 1}, 0, 3, true, 255},
        NodeRow{"FishSprite[1]", "1Toy_Fish2.png", {42, 33}, {0.8f, 0.8f}, 0, 0, true, 255},
        NodeRow{"FishSprite[8]", "8Toy_Fish2.png", {42, 33}, {0.8f, 0.8f}, 0, 0, true, 255},
        NodeRow{"FishSprite[15]", "5Toy_Fish2.png", {42, 33}, {0.8f, 0.8f}, 0, 0, true, 255},
        NodeRow{"FishEye[18]", "8Toy_Fish2eye.png", {41, 33}, {0.8f, 0.8f}, 0, 0, true, 255},
        NodeRow{"FishEye[20]", "2Toy_Fish2eye.png", {41, 33}, {0.8f, 0.8f}, 0, 0, true, 255},
        NodeRow{"CatchZone[1]", "Fishing_Hook1.png", {112.340225f, 374.4663f}, {1.44f, 1.04f}, 0, 5, true, 0},
        NodeRow{"CatchZone[20]", "Fishing_Hook1.png", {385.89142f, 588.1158f}, {1.44f, 1.04f}, 0, 5, true, 0},
        NodeRow{"Rod", "Fishing_Hook.png", {85, 900}, {1, 1}, 0, 50, true, 255},
        NodeRow{"RodGrip[1]", "Star2.png", {270, 110}, {0.6f, 0.6f}, 0, 0, true, 0},
        NodeRow{"HookProbe", "Fishing_Hook1.png", {365, 1300}, {0.9f, 0.9f}, 0, 5, true, 0},
        NodeRow{"NetDropZone", "Nett_Dummy.png", {525, 675}, {1, 1}, -25, 15, true, 0},
        NodeRow{"NetFish[18]", "2Toy_Fish3.png", {85, 130}, {0.6f, 0.6f}, 0, 0, false, 255},
        NodeRow{"NetFish[19]", "3Toy_Fish3.png", {105, 120}, {0.6f, 0.6f}, 30, 0, false, 255},
        NodeRow{"PopupPanel", "Alert2.png", {320, 568}, {0, 0}, 0, 9999, false, 255}),
    [](const ::testing::TestParamInfo<NodeRow>& info) { return NodeName(info.param.name); });

TEST_F(Theme3Test, EighteenFishWithoutSevenOrFourteen) {
  open();
  std::set<int> seats;
  for (const auto& c : layer()->children()) {
    int n = 0;
    if (std::sscanf(c->name().c_str(), "FishSeat[%d]", &n) == 1) seats.insert(n);
  }
  EXPECT_EQ(seats, (std::set<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20}));
  for (const char* field : {"FishSeat", "FishSprite", "FishEye", "CatchZone"}) {
    for (int n : {7, 14, 21}) EXPECT_EQ(node(Indexed(field, n)), nullptr) << Indexed(field, n);
  }
  for (int n : seats) {
    EXPECT_EQ(node(Indexed("FishSprite", n))->parent(), node(Indexed("FishSeat", n)));
    EXPECT_EQ(node(Indexed("FishEye", n))->parent(), node(Indexed("FishSeat", n)));
    EXPECT_EQ(node(Indexed("FishSprite", n))->tag(), 1);
    EXPECT_EQ(node(Indexed("FishEye", n))->tag(), 1);
  }
  EXPECT_EQ(state("CaughtCount"), 0);
  EXPECT_EQ(state("GripIndex"), 2);
  EXPECT_EQ(state("HeldFish"), 0);
  EXPECT_EQ(node("Rod")->anchor(), (Vec2{0.1f, 0.3f}));
}

// The three rings of twelve points, in scene coordinates: the seats' places and the fixed
// points between them, lifted by 50.
TEST_F(Theme3Test, StoresThreeRingsOfTwelvePoints) {
  open();
  nlohmann::json s = nlohmann::json::object();
  layer()->dumpState(s);
  EXPECT_EQ(s["Theme"], 3);
  ASSERT_EQ(s["Rings"].size(), 3u);
  for (const auto& ring : s["Rings"]) EXPECT_EQ(ring.size(), 12u);
  EXPECT_EQ(s["Rings"][0][1], nlohmann::json::parse("[74.0, 358.0]"));    // L1
  EXPECT_EQ(s["Rings"][1][7], nlohmann::json::parse("[589.0, 444.0]"));   // R7
  EXPECT_EQ(s["Rings"][2][11], nlohmann::json::parse("[337.0, 526.0]"));  // T11
  const engine::Vec2 t4 = node("FishSeat[17]")->position();
  EXPECT_EQ(s["Rings"][2][4], nlohmann::json::array({t4.x, t4.y}));
  EXPECT_FALSE(s.contains("CentrePoint"));
}

// Seats are added after the dish and never go below its z-order 0: all are drawn over it.
TEST_F(Theme3Test, SeatsAreDrawnOverTheDish) {
  open();
  std::vector<std::string> order;
  for (engine::Node* c : layer()->childrenInDrawOrder()) order.push_back(c->name());
  auto at = [&](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
  for (const SeatRow& s : Theme3().seats) EXPECT_GT(at(Indexed("FishSeat", s.seat)), at("Dish")) << s.seat;
}

TEST_F(Theme3Test, DishIndexPicksTheDishPictureOnly) {
  Dish_Index = 3;
  open();
  EXPECT_EQ(sprite("Dish")->picture(), "Dish3_3.png");
  EXPECT_EQ(sprite("FishSeat[20]")->picture(), "Fishing_Dish3_1.png");
}

// On a scaled phone window the lift stays 50 pixels; on a tablet there is none, and x moves
// 75 pixels left.
struct WindowRow {
  int width, height;
  Vec2 dish, seat1, zone1, rod;
};

class Theme3Windows : public Theme3Test, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(Theme3Windows, ProportionalPlacementWithItsLift) {
  const WindowRow& r = GetParam();
  makeEngine(r.width, r.height);
  open();
  for (const auto& [name, want] : {std::pair<const char*, Vec2>{"Dish", r.dish},
                                   {"FishSeat[1]", r.seat1},
                                   {"CatchZone[1]", r.zone1},
                                   {"Rod", r.rod}}) {
    EXPECT_NEAR(node(name)->position().x, want.x, 1e-3) << name;
    EXPECT_NEAR(node(name)->position().y, want.y, 1e-3) << name;
  }
}

// 1024 x 768: MinScale 768 / 1136, side offset (1.6 - MinScale) x 568, minus 75.
constexpr float kTabletMin = 768.0f / 1136.0f;
constexpr float kTabletX = (1.6f - kTabletMin) * 568 - 75;

INSTANTIATE_TEST_SUITE_P(
    Sizes, Theme3Windows,
    ::testing::Values(WindowRow{1280, 2272, {650, 830}, {224.68045f, 618.9326f}, {224.68045f, 658.9326f}, {170, 1750}},
                      WindowRow{1024,
                                768,
                                {325 * kTabletMin + kTabletX, 390 * kTabletMin},
                                {112.340225f * kTabletMin + kTabletX, 284.4663f * kTabletMin},
                                {112.340225f * kTabletMin + kTabletX, 284.4663f * kTabletMin + 40},
                                {85 * kTabletMin + kTabletX, 850 * kTabletMin}}),
    [](const ::testing::TestParamInfo<WindowRow>& info) {
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// The three rings turn in the scene: one point a second, each catch zone 40 above its seat,
// and each seat takes the depth of the point it arrives at (3, 3, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4
// for points 0..11), keeping it on the way to the next.
struct TurnMark {
  int frame;
  int seat;
  int ring, point;  // where the seat is; point -1: between two points
  int z;
};

TEST_F(Theme3Test, TurntablesTurnAndSeatsTakeTheirPointsDepth) {
  open();
  const std::vector<Ring> rings = scene().toy().Rings;
  // clang-format off
  const TurnMark marks[] = {
      {60, 1, 0, 1, 3},   {60, 8, 1, 1, 3},   {60, 20, 2, 11, 4},
      {119, 3, 0, -1, 1},  {120, 3, 0, 6, 2},  {120, 4, 0, 8, 3},  {120, 5, 0, 10, 4},
      {480, 2, 0, 10, 4}, {480, 3, 0, 0, 3},  {480, 4, 0, 2, 2},
      {720, 1, 0, 0, 3},  {720, 19, 2, 8, 3}, {720, 13, 1, 10, 4},
  };
  // clang-format on
  int at = 0;
  for (const TurnMark& m : marks) {
    stepFrames(m.frame - at);
    at = m.frame;
    const std::string seat = Indexed("FishSeat", m.seat);
    EXPECT_EQ(node(seat)->z(), m.z) << seat << " frame " << at;
    if (m.point < 0) continue;
    const Vec2 p = rings[static_cast<size_t>(m.ring)].points[static_cast<size_t>(m.point)];
    EXPECT_EQ(node(seat)->position(), p) << seat << " frame " << at;
    EXPECT_EQ(node(Indexed("CatchZone", m.seat))->position(), (p + Vec2{0, 40})) << seat << " frame " << at;
  }
}

// Fish 20's eye: shown 2.2 s, hidden 1.3 s, for ever, beside its mouth.
TEST_F(Theme3Test, EyeBlinksBesideTheMouth) {
  open();
  stepFrames(131);
  EXPECT_TRUE(node("FishEye[20]")->visible());
  stepFrames(1);
  EXPECT_FALSE(node("FishEye[20]")->visible());
  stepFrames(77);
  EXPECT_FALSE(node("FishEye[20]")->visible());
  stepFrames(2);  // the next lap's show may come one frame late
  EXPECT_TRUE(node("FishEye[20]")->visible());
  EXPECT_EQ(node("FishEye[20]")->runningActionCount(), 2u);
}

// A grab beside all four grips keeps the anchor and the grip in use: at the start that is the
// rod's first anchor with grip 2's offsets.
struct BesideCase {
  int hand;
  int grabFirst;  // 0: none
  Vec2 anchor;
  int grip;
  Vec2 probe;
};

class Theme3Beside : public Theme3Test, public ::testing::WithParamInterface<BesideCase> {};

TEST_P(Theme3Beside, KeepsAnchorAndGrip) {
  const BesideCase& c = GetParam();
  open(c.hand);
  if (c.grabFirst) grab(c.grabFirst);
  tap({320, 200});
  EXPECT_EQ(node("Rod")->anchor(), c.anchor);
  EXPECT_EQ(state("GripIndex"), c.grip);
  touchMove({300, 500});
  stepFrames(1);
  EXPECT_EQ(node("HookProbe")->position(), c.probe);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Theme3Beside,
    ::testing::Values(BesideCase{1, 0, {0.1f, 0.3f}, 2, {490, 870}}, BesideCase{2, 0, {0.1f, 0.3f}, 2, {140, 890}},
                      BesideCase{1, 3, {0.65f, 0.17f}, 3, {560, 920}}, BesideCase{2, 4, {0.12f, 0.6f}, 4, {225, 855}}),
    [](const ::testing::TestParamInfo<BesideCase>& info) {
      return "hand" + std::to_string(info.param.hand) + "after" + std::to_string(info.param.grabFirst);
    });

// The shift and the probe offsets both scale with MinScale, as the rod is drawn: on 1024 x 768
// (ScaleX 1.6) the rod stands 160 x 0.676 to the right of the finger, not 160 x 1.6.
TEST_F(Theme3Test, ShiftAndOffsetsScaleWithTheRod) {
  makeEngine(1024, 768);
  open();
  grab(1);
  touchMove({300, 500});
  stepFrames(1);
  EXPECT_NEAR(node("Rod")->position().x, 300 + 160 * kTabletMin, 1e-3);
  EXPECT_NEAR(node("Rod")->position().y, 500, 1e-3);
  EXPECT_NEAR(node("HookProbe")->position().x, 300 + (160 - 140) * kTabletMin, 1e-3);
  EXPECT_NEAR(node("HookProbe")->position().y, 500 + 340 * kTabletMin, 1e-3);
}

// The rod sits under the finger the same way on every window: the grip it was taken by stays
// under the finger, and the grip's centre keeps the same distance from the finger counted in
// the rod's own scale, whatever the window's shape, for both hands and all four grips.
struct Shape {
  int width, height;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class Theme3Held : public Theme3Test, public ::testing::WithParamInterface<std::tuple<Shape, int, int>> {
 protected:
  // Grip `grip`'s centre from the finger after a grab there and a move, in MinScale units;
  // `under` tells whether the finger still lies on the grip.
  Vec2 gripFromFinger(Shape shape, int hand, int grip, bool& under) {
    makeEngine(shape.width, shape.height);
    open(hand);
    grab(grip);
    const Vec2 finger{0.4f * static_cast<float>(shape.width), 0.45f * static_cast<float>(shape.height)};
    touchMove(finger);
    stepFrames(1);
    under = node(Indexed("RodGrip", grip))->worldBoundingBox().contains(finger);
    return (centreOf(Indexed("RodGrip", grip)) - finger) * (1 / scene().MinScale);
  }
};

TEST_P(Theme3Held, GripStaysUnderTheFinger) {
  const auto& [shape, hand, grip] = GetParam();
  bool underOnDesign = false;
  const Vec2 onDesign = gripFromFinger({640, 1136}, hand, grip, underOnDesign);
  ASSERT_TRUE(underOnDesign) << "on the layout's own window";
  bool under = false;
  const Vec2 here = gripFromFinger(shape, hand, grip, under);
  EXPECT_TRUE(under);
  EXPECT_NEAR(here.x, onDesign.x, 0.5f);
  EXPECT_NEAR(here.y, onDesign.y, 0.5f);
}

std::string HeldName(const ::testing::TestParamInfo<std::tuple<Shape, int, int>>& info) {
  const Shape shape = std::get<0>(info.param);
  return std::to_string(shape.width) + "x" + std::to_string(shape.height) + "hand" +
         std::to_string(std::get<1>(info.param)) + "grip" + std::to_string(std::get<2>(info.param));
}

constexpr Shape kShapes[] = {{640, 1136}, {1080, 1920}, {1024, 768}, {1536, 2048}, {768, 1024}, {1920, 1080}};

INSTANTIATE_TEST_SUITE_P(Windows, Theme3Held,
                         ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::Values(1, 2),
                                            ::testing::Values(1, 2, 3, 4)),
                         HeldName);

// Letting go with a fish on the hook drops it into the net 0.6 s later, wherever the hook
// hangs; the count rose at the catch and stays.
struct ReleaseCase {
  int hand;
  Vec2 probeAt;  // where the hook is carried before the finger lifts, window pixels
};

class Theme3Release : public Theme3Test, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(Theme3Release, HookedFishDropsIntoTheNet) {
  const ReleaseCase& c = GetParam();
  open(c.hand);
  grab(2);
  stepFrames(kReleaseFrames + 1);  // past the grab's own release
  hookOne();
  probeTo(c.probeAt);
  ASSERT_FALSE(overlaps("HookProbe", "NetDropZone"));
  ASSERT_EQ(state("HeldFish"), 1);
  engine->audio().clearLog();
  const std::string hooked = sprite("HookFish")->picture();
  touchUp(fingerFor(c.probeAt));
  stepFrames(kReleaseFrames);
  EXPECT_EQ(state("HeldFish"), 1) << "the frame before";
  EXPECT_EQ(effects("Topli.mp3"), 0);
  stepFrames(1);
  EXPECT_EQ(state("HeldFish"), 0);
  EXPECT_EQ(state("CaughtCount"), 1);
  EXPECT_EQ(label("CountLabel")->text(), "01");
  EXPECT_EQ(effects("Topli.mp3"), 1);
  EXPECT_EQ(engine->audio().log().size(), 1u);
  EXPECT_TRUE(node("NetFish[1]")->visible());
  EXPECT_EQ(sprite("NetFish[1]")->picture(), hooked);
  EXPECT_FALSE(node("HookFish")->visible());
  EXPECT_GT(node("NetFront")->runningActionCount(), 0u) << "the net is sent away";
  stepSeconds(1);
  EXPECT_EQ(effects("Topli.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Places, Theme3Release,
                         ::testing::Values(ReleaseCase{1, {320, 500}}, ReleaseCase{1, {80, 1000}},
                                           ReleaseCase{2, {320, 500}}, ReleaseCase{2, {600, 200}}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& info) {
                           return "hand" + std::to_string(info.param.hand) + "at" +
                                  std::to_string(static_cast<int>(info.param.probeAt.x)) + "_" +
                                  std::to_string(static_cast<int>(info.param.probeAt.y));
                         });

// Carried onto the drop zone, the fish goes in at once, as in theme 1; the release after it
// finds the hook empty.
TEST_F(Theme3Test, DropZoneDeliversAtOnceAndTheReleaseFindsNothing) {
  open();
  grab(2);
  stepFrames(18);
  probeOnto("CatchZone[1]");
  ASSERT_EQ(state("HeldFish"), 1);
  dropInNet();
  EXPECT_EQ(state("HeldFish"), 0);
  EXPECT_EQ(effects("Topli.mp3"), 1);
  touchUp(fingerFor(centreOf("NetDropZone")));
  stepSeconds(2);
  EXPECT_EQ(effects("Topli.mp3"), 1);
  EXPECT_EQ(state("CaughtCount"), 1);
  EXPECT_TRUE(node("NetFish[1]")->visible());
  EXPECT_FALSE(node("NetFish[2]")->visible());
}

// Every release queues its own delivery. The grab's release, 0.3 s before fish 1 is hooked,
// comes due while the net is still sliding in: the fish stays on the hook, and the next
// release drops it into the standing net.
TEST_F(Theme3Test, AReleaseDueBeforeTheNetStandsLeavesTheFishOnTheHook) {
  open();
  touchDown(centreOf("RodGrip[2]"));
  stepFrames(1);
  const long released = engine->frame() + 1;  // the frame that sees the release
  touchUp(centreOf("RodGrip[2]"));
  stepFrames(17);
  probeOnto("CatchZone[1]");  // fish 1 opens in frame 18; the move is seen in frame 19
  ASSERT_EQ(state("HeldFish"), 1);
  stepFrames(static_cast<int>(released + kReleaseFrames - engine->frame()));
  ASSERT_NE(node("NetFront")->runningActionCount(), 0u) << "the net is still coming in";
  EXPECT_EQ(state("HeldFish"), 1);
  EXPECT_EQ(effects("Topli.mp3"), 0);
  EXPECT_TRUE(node("HookFish")->visible());
  EXPECT_FALSE(node("NetFish[1]")->visible());
  tap({320, 200});  // the release is seen in the tap's last frame
  stepFrames(kReleaseFrames - 1);
  EXPECT_EQ(state("HeldFish"), 1) << "the frame before";
  stepFrames(1);
  EXPECT_EQ(state("HeldFish"), 0);
  EXPECT_EQ(effects("Topli.mp3"), 1);
  EXPECT_TRUE(node("NetFish[1]")->visible());
}

// Letting go of an empty hook plays nothing and changes nothing.
TEST_F(Theme3Test, ReleaseWithAnEmptyHookDoesNothing) {
  open();
  touchDown({200, 600});
  touchMove({250, 650});
  stepFrames(1);
  const Vec2 rod = node("Rod")->position();
  touchUp({250, 650});
  stepSeconds(2);
  EXPECT_TRUE(engine->audio().log().empty());
  EXPECT_EQ(state("CaughtCount"), 0);
  EXPECT_EQ(state("HeldFish"), 0);
  EXPECT_EQ(node("Rod")->position(), rod);
  EXPECT_EQ(node("NetFront")->position(), (Vec2{1350, 835}));
  for (int i = 1; i <= kNetFish; ++i) EXPECT_FALSE(node(Indexed("NetFish", i))->visible());
}

// Two releases while one fish hangs on the hook deliver it once.
TEST_F(Theme3Test, SeveralReleasesDeliverOnce) {
  open();
  grab(2);
  stepFrames(kReleaseFrames + 1);
  hookOne();
  touchUp({0, 0});
  stepFrames(10);
  tap({320, 200});
  stepSeconds(2);
  EXPECT_EQ(effects("Topli.mp3"), 1);
  EXPECT_EQ(state("CaughtCount"), 1);
  EXPECT_EQ(state("HeldFish"), 0);
  EXPECT_TRUE(node("NetFish[1]")->visible());
  EXPECT_FALSE(node("NetFish[2]")->visible());
}

// The 18th catch leaves the level running; the 18th delivery, by release or on the drop zone,
// stops the clock and opens the level-complete popup on the next frame with 18/18.
class Theme3LastDelivery : public Theme3Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Theme3LastDelivery, CompletesTheLevel) {
  const bool byRelease = GetParam();
  open(1, 300);
  grab(2);
  catchAndDrop(17);
  hookOne();
  ASSERT_EQ(state("CaughtCount"), 18);
  stepFrames(1);
  EXPECT_EQ(state("LevelEnded"), 0);
  EXPECT_TRUE(layer()->isScheduled("TimerCall"));
  if (byRelease) {
    touchUp({320, 568});
    stepFrames(kReleaseFrames + 1);
  } else {
    dropInNet();
  }
  ASSERT_EQ(state("HeldFish"), 0);
  EXPECT_FALSE(layer()->isScheduled("TimerCall"));
  EXPECT_EQ(state("LevelEnded"), 0);
  stepFrames(1);
  EXPECT_EQ(state("LevelEnded"), 1);
  EXPECT_EQ(sprite("PopupPanel")->picture(), "Alert1.png");
  EXPECT_EQ(label("PopupTotalLabel")->text(), "18/18");
  EXPECT_EQ(label("CountLabel")->text(), "18");
  for (int i = 1; i <= 18; ++i) EXPECT_TRUE(node(Indexed("NetFish", i))->visible()) << i;
  EXPECT_FALSE(node("NetFish[19]")->visible());
}

INSTANTIATE_TEST_SUITE_P(Ways, Theme3LastDelivery, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "byRelease" : "onTheDropZone";
                         });

TEST_F(Theme3Test, BackKeyLeadsToTheChoiceScreen) {
  open();
  backKey();
  stepFrames(1);
  EXPECT_EQ(layerClass(), "ChooseBunch");
}

}  // namespace
