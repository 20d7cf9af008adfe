// The two-tier toy PlayAreaToy_2: its nodes as laid out, the rim between the seats under it
// and over it, the hidden fish the hook cannot take and the level of sixteen. Its mouths and
// popups are in the tables over every toy (mouths_test.cpp, popup_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "screen/shared_state.hpp"
#include "tests/play/play_test.hpp"

namespace {

using engine::Vec2;

class Theme2Test : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    toy = "PlayAreaToy_2";
  }
  int hidden(int fish) const { return scene().toy().Hidden[static_cast<size_t>(fish)]; }
  static int frameOf(double seconds) { return static_cast<int>(std::lround(seconds * 60)); }
  void toFrame(long frame) { stepFrames(static_cast<int>(frame - engine->frame())); }
};

// One node on a 640 x 1136 window right after set-up: P points are the design points lifted
// by 100, S points stay as they are.
class Theme2Layout : public Theme2Test, public ::testing::WithParamInterface<NodeRow> {};

TEST_P(Theme2Layout, NodeStandsAsLaidOut) {
  open();
  expectLaidOut(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Sample, Theme2Layout,
    ::testing::Values(NodeRow{"ThemeTitle", "Thame2.png", {320, 1070}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"CountBadge", "Thame2_fishing.png", {210, 1085}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"ClockBadge", "Thame2_timer.png", {430, 1085}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"Dish", "Dish2_Down_1.png", {315, 460}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"DishRim", "Dish2_Up_1.png", {320, 572}, {0.95f, 0.95f}, 0, 2, true, 255},
                      NodeRow{"FishSeat[1]", "Fishing_Dish2_1.png", {363, 358}, {1, 1}, 0, 5, true, 255},
                      // Each seat at its point's depth; seat 4 starts on P3 and dives under
                      // the rim as its loop starts.
                      NodeRow{"FishSeat[4]", "Fishing_Dish2_1.png", {82, 558}, {1, 1}, 0, 1, true, 255},
                      NodeRow{"FishSeat[5]", "Fishing_Dish2_1.png", {184, 644}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"FishSeat[7]", "Fishing_Dish2_1.png", {500, 620}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"FishSeat[9]", "Fishing_Dish2_1.png", {510, 420}, {1, 1}, 0, 4, true, 255},
                      NodeRow{"FishSeat[10]", "Fishing_Dish2_1_1_1.png", {319, 564}, {1, 1}, 0, 7, true, 255},
                      NodeRow{"FishSeat[15]", "Fishing_Dish2_1_1_1.png", {413, 600}, {1, 1}, 0, 6, true, 255},
                      NodeRow{"FishSeat[16]", "Fishing_Dish2_1_1_1.png", {325, 633}, {1, 1}, 0, 5, true, 255},
                      NodeRow{"FishSprite[1]", "1Toy_Fish2.png", {60, 40}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"FishEye[1]", "1Toy_Fish2eye.png", {60, 36}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"FishSprite[9]", "5Toy_Fish2.png", {60, 40}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"FishSprite[12]", "6Toy_Fish2.png", {43, 28}, {0.7f, 0.7f}, 0, 0, true, 255},
                      NodeRow{"FishEye[12]", "6Toy_Fish2eye.png", {42, 26}, {0.7f, 0.7f}, 0, 0, true, 255},
                      NodeRow{"FishSprite[16]", "1Toy_Fish2.png", {43, 28}, {0.7f, 0.7f}, 0, 0, true, 255},
                      NodeRow{"CatchZone[1]", "Fishing_Hook1.png", {363, 398}, {1.44f, 1.04f}, 0, 5, true, 0},
                      NodeRow{"CatchZone[10]", "Fishing_Hook1.png", {319, 584}, {1.44f, 1.04f}, 0, 5, true, 0},
                      NodeRow{"CatchZone[16]", "Fishing_Hook1.png", {325, 653}, {1.44f, 1.04f}, 0, 5, true, 0},
                      NodeRow{"Rod", "Fishing_Hook.png", {85, 950}, {1, 1}, 0, 50, true, 255}),
    [](const ::testing::TestParamInfo<NodeRow>& info) {
      std::string n = info.param.name;
      for (char& c : n) {
        if (c == '[' || c == ']') c = '_';
      }
      return n;
    });

// Sixteen seats and no more; the net keeps its nineteen fish, all hidden.
TEST_F(Theme2Test, SixteenSeatsAndTheNetOfNineteen) {
  open();
  for (int n = 1; n <= 16; ++n) {
    EXPECT_NE(node(Indexed("FishSeat", n)), nullptr) << n;
    EXPECT_EQ(node(Indexed("FishSprite", n))->parent(), node(Indexed("FishSeat", n))) << n;
    EXPECT_EQ(node(Indexed("FishSprite", n))->tag(), 1) << n;
  }
  for (int n = 17; n <= 19; ++n) {
    EXPECT_EQ(node(Indexed("FishSeat", n)), nullptr) << n;
    EXPECT_EQ(node(Indexed("CatchZone", n)), nullptr) << n;
    EXPECT_FALSE(node(Indexed("NetFish", n))->visible()) << n;
  }
}

// Both tiers show the dish variant; the rest of the toy does not change with it.
class DishVariant : public Theme2Test, public ::testing::WithParamInterface<int> {};

TEST_P(DishVariant, BothTiersShowTheVariant) {
  Dish_Index = GetParam();
  open();
  const std::string k = std::to_string(GetParam());
  EXPECT_EQ(sprite("Dish")->picture(), "Dish2_Down_" + k + ".png");
  EXPECT_EQ(sprite("DishRim")->picture(), "Dish2_Up_" + k + ".png");
  EXPECT_EQ(sprite("FishSeat[1]")->picture(), "Fishing_Dish2_1.png");
  EXPECT_EQ(sprite("FishSeat[10]")->picture(), "Fishing_Dish2_1_1_1.png");
}

INSTANTIATE_TEST_SUITE_P(Dishes, DishVariant, ::testing::Values(1, 2, 3));

// The rim is drawn after the lower dish and the seats under it (5..7 on the far side, and 4,
// which dived as its loop started) and before the outer seats over it and the whole upper tier.
TEST_F(Theme2Test, RimCoversTheFarSeats) {
  open();
  std::vector<std::string> order;
  for (engine::Node* c : layer()->childrenInDrawOrder()) {
    const std::string& n = c->name();
    if (n == "Dish" || n == "DishRim" || n.rfind("FishSeat[", 0) == 0) order.push_back(n);
  }
  auto at = [&](const std::string& n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
  EXPECT_EQ(order.front(), "Dish");
  for (int n = 1; n <= 16; ++n) {
    const bool under = n >= 4 && n <= 7;
    EXPECT_EQ(at(Indexed("FishSeat", n)) < at("DishRim"), under) << "seat " << n;
  }
}

// An outer seat dives under the rim (z 2) on reaching P3 and comes over it again at P8: seat
// 1 reaches P3 at 6 s and P8 at 14 s. The upper tier stays over the rim all the while.
TEST_F(Theme2Test, OuterSeatGoesUnderTheRimAndComesBack) {
  constexpr int kRim = 2;
  open();
  stepFrames(frameOf(6) - 1);
  EXPECT_GT(node("FishSeat[1]")->z(), kRim);
  stepFrames(1);
  EXPECT_LT(node("FishSeat[1]")->z(), kRim);
  for (long frame = engine->frame(); frame < frameOf(14) - 1; frame += 10) {
    toFrame(frame);
    ASSERT_LT(node("FishSeat[1]")->z(), kRim) << "at frame " << frame;
    for (int n = 10; n <= 16; ++n) ASSERT_GT(node(Indexed("FishSeat", n))->z(), kRim) << n;
  }
  toFrame(frameOf(14) - 1);
  EXPECT_LT(node("FishSeat[1]")->z(), kRim);
  stepFrames(1);
  EXPECT_GT(node("FishSeat[1]")->z(), kRim);
}

// The flags at the start: seat 5 on P4 is under the rim and hidden at once; 6 and 7, also
// under the rim, are not.
TEST_F(Theme2Test, ReportsTheHiddenFlags) {
  open();
  nlohmann::json s = nlohmann::json::object();
  layer()->dumpState(s);
  EXPECT_EQ(s["Hidden"], nlohmann::json::parse("[0, 0, 0, 0, 1, 0, 0, 0, 0]"));
  EXPECT_EQ(s["Theme"], 2);
  ASSERT_EQ(s["Rings"].size(), 2u);
  EXPECT_EQ(s["Rings"][0].size(), 10u);
  EXPECT_EQ(s["Rings"][0][7], nlohmann::json::parse("[545.0, 575.0]"));  // P7, where no seat starts
  EXPECT_EQ(s["Rings"][1].size(), 12u);
  EXPECT_EQ(s["CentrePoint"], nlohmann::json::parse("[325.0, 633.0]"));
}

// A fish under the rim with its mouth open is not taken by a hook right on its zone; once
// its seat has come out at P7 the same fish is. Frames: one open mouth while hidden, one
// after the seat's FishShow.
struct HiddenCase {
  int fish;
  long hiddenOpen;
  long shownOpen;
};

class HiddenFish : public Theme2Test, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenFish, CaughtOnlyOnceShownAgain) {
  const HiddenCase& c = GetParam();
  const std::string fish = Indexed("FishSprite", c.fish);
  const std::string zone = Indexed("CatchZone", c.fish);
  open();
  grab(2);
  toFrame(c.hiddenOpen);
  ASSERT_EQ(hidden(c.fish), 1);
  ASSERT_EQ(sprite(fish)->opacity(), 254);
  EXPECT_LT(node(Indexed("FishSeat", c.fish))->z(), 2) << "under the rim";
  for (int i = 0; i < 5; ++i) {
    probeOnto(zone);
    ASSERT_TRUE(overlaps("HookProbe", zone));
  }
  EXPECT_EQ(state("HeldFish"), 0);
  EXPECT_EQ(state("CaughtCount"), 0);
  EXPECT_TRUE(node(fish)->visible());
  toFrame(c.shownOpen);
  ASSERT_EQ(hidden(c.fish), 0);
  ASSERT_EQ(sprite(fish)->opacity(), 254);
  probeOnto(zone);
  EXPECT_EQ(state("HeldFish"), 1);
  EXPECT_EQ(state("CaughtCount"), 1);
  EXPECT_FALSE(node(fish)->visible());
}

// Fish 4 is hidden from P4 at 2 s, fish 3 already from P3 at 2 s, fish 2 from 6 s and fish 1
// from 8 s; they come out at P7 at 7, 9, 11 and 13 s. (Fish 5, hidden from the start, is
// open only while the open fish 13 and 14 ride beside it on the rim: a hook on its zone
// takes one of those.)
INSTANTIATE_TEST_SUITE_P(Seats, HiddenFish,
                         ::testing::Values(HiddenCase{4, 280, 480}, HiddenCase{3, 250, 600}, HiddenCase{2, 400, 720},
                                           HiddenCase{1, 500, 810}),
                         [](const ::testing::TestParamInfo<HiddenCase>& info) {
                           return "fish" + std::to_string(info.param.fish);
                         });

// Fish 6 starts under the rim with its flag clear: it can be caught until it next reaches P4.
TEST_F(Theme2Test, FishSixUnderTheRimIsCatchableAtTheStart) {
  open();
  grab(2);
  toFrame(frameOf(1.8) + 5);
  ASSERT_LT(node("FishSeat[6]")->z(), 2) << "under the rim";
  ASSERT_EQ(hidden(6), 0);
  ASSERT_EQ(sprite("FishSprite[6]")->opacity(), 254);
  probeOnto("CatchZone[6]");
  EXPECT_EQ(state("HeldFish"), 1);
  EXPECT_FALSE(node("FishSprite[6]")->visible());
}

// Seat 9 hangs its cycle design on the hook and in the net, not the design it started with.
TEST_F(Theme2Test, FishNineIsHookedInItsCycleDesign) {
  open();
  grab(2);
  toFrame(frameOf(0.45) + 2);
  probeOnto("CatchZone[9]");
  ASSERT_EQ(state("HeldFish"), 1);
  EXPECT_EQ(sprite("HookFish")->picture(), "1Toy_Fish3.png");
  EXPECT_EQ(sprite("HookFishEye")->picture(), "1Toy_Fish3eye.png");
  dropInNet();
  EXPECT_EQ(sprite("NetFish[1]")->picture(), "1Toy_Fish3.png");
}

// The drop zone lies over the outer track from P6 to P8: a fish hooked there hangs on a hook
// that is over the zone at once. It stays on the hook through every move until the net has
// slid in (0.5 s), and the first move after that drops it.
class HookedUnderTheNet : public Theme2Test, public ::testing::WithParamInterface<int> {
 protected:
  // Steps until an outer fish that can be hooked rides within 12 pixels of point `k` with its
  // mouth open; its number, or 0 within 30 s.
  int openFishAt(int k) {
    const Ring& outer = scene().toy().Rings[0];
    for (int frame = 0; frame < 30 * 60; ++frame) {
      for (int n = 1; n <= 9; ++n) {
        const Vec2 d = node(Indexed("FishSeat", n))->position() - outer.points[static_cast<size_t>(k)];
        if (std::hypot(d.x, d.y) <= 12 && scene().toy().mouthOpen(n) && hidden(n) == 0) return n;
      }
      stepFrames(1);
    }
    return 0;
  }
};

TEST_P(HookedUnderTheNet, FishStaysOnTheHookUntilTheNetStands) {
  open();
  grab(2);
  const int fish = openFishAt(GetParam());
  ASSERT_NE(fish, 0) << "no open fish came by";
  // The hook just over the top edge of the fish's zone, so that it reaches as far into the
  // drop zone as it can while it still meets the fish.
  const engine::Rect zone = node(Indexed("CatchZone", fish))->worldBoundingBox();
  const float hookHeight = node("HookProbe")->worldBoundingBox().height;
  const Vec2 onTheFish{zone.x + zone.width / 2, zone.maxY() + hookHeight / 2 - 2};
  probeTo(onTheFish);
  ASSERT_EQ(state("HeldFish"), 1);
  ASSERT_FALSE(node(Indexed("FishSprite", fish))->visible());
  ASSERT_TRUE(overlaps("HookProbe", "NetDropZone")) << "the hook is over the drop zone at the catch";
  for (int frame = 1; frame <= 30; ++frame) {
    probeTo(onTheFish);
    ASSERT_TRUE(overlaps("HookProbe", "NetDropZone"));
    EXPECT_EQ(state("HeldFish"), 1) << "move " << frame << " after the catch";
  }
  EXPECT_EQ(effects("Topli.mp3"), 0);
  EXPECT_TRUE(node("HookFish")->visible());
  EXPECT_FALSE(node("NetFish[1]")->visible());
  probeOnto("NetDropZone");
  EXPECT_EQ(state("HeldFish"), 0);
  EXPECT_EQ(effects("Topli.mp3"), 1);
  EXPECT_TRUE(node("NetFish[1]")->visible());
}

INSTANTIATE_TEST_SUITE_P(Points, HookedUnderTheNet, ::testing::Values(6, 7, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "P" + std::to_string(info.param); });

// The 16th drop, not the 16th catch, stops the clock and opens the level-complete popup.
TEST_F(Theme2Test, SixteenthDropCompletesTheLevel) {
  open();
  grab(2);
  catchAndDrop(15);
  ASSERT_NE(catchNextFish(), 0);
  ASSERT_EQ(state("CaughtCount"), 16);
  EXPECT_EQ(label("CountLabel")->text(), "16");
  stepFrames(30);
  EXPECT_EQ(state("LevelEnded"), 0);
  EXPECT_TRUE(layer()->isScheduled("TimerCall"));
  dropInNet();
  EXPECT_FALSE(layer()->isScheduled("TimerCall"));
  stepFrames(1);
  EXPECT_EQ(state("LevelEnded"), 1);
  EXPECT_EQ(sprite("PopupPanel")->picture(), "Alert1.png");
  EXPECT_EQ(label("PopupTotalLabel")->text(), "16/16");
  for (int n = 1; n <= 16; ++n) EXPECT_TRUE(node(Indexed("NetFish", n))->visible()) << n;
  for (int n = 17; n <= 19; ++n) EXPECT_FALSE(node(Indexed("NetFish", n))->visible()) << n;
}

}  // namespace
