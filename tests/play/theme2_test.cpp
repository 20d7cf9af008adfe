// The two-tier toy PlayAreaToy_2: its nodes as laid out, the rim between the seats under it
// and over it, its mouths, the hidden fish the hook cannot take, the level of sixteen and
// the popups that start it again.
#include <gtest/gtest.h>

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
                      NodeRow{"FishSeat[1]", "Fishing_Dish2_1.png", {363, 358}, {1, 1}, 0, 3, true, 255},
                      // Seat 4 starts on P3 and dives under the rim as its loop starts.
                      NodeRow{"FishSeat[4]", "Fishing_Dish2_1.png", {82, 558}, {1, 1}, 0, 1, true, 255},
                      NodeRow{"FishSeat[5]", "Fishing_Dish2_1.png", {184, 644}, {1, 1}, 0, 1, true, 255},
                      NodeRow{"FishSeat[7]", "Fishing_Dish2_1.png", {500, 620}, {1, 1}, 0, 1, true, 255},
                      NodeRow{"FishSeat[9]", "Fishing_Dish2_1.png", {510, 420}, {1, 1}, 0, 3, true, 255},
                      NodeRow{"FishSeat[10]", "Fishing_Dish2_1_1_1.png", {319, 564}, {1, 1}, 0, 3, true, 255},
                      NodeRow{"FishSeat[15]", "Fishing_Dish2_1_1_1.png", {413, 600}, {1, 1}, 0, 3, true, 255},
                      NodeRow{"FishSeat[16]", "Fishing_Dish2_1_1_1.png", {325, 633}, {1, 1}, 0, 3, true, 255},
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

// The rim is drawn after the seats under it and before the rest: the lower dish, seats 5..7,
// seat 4 (which dived as its loop started), the rim, then the outer seats over it in seat
// order and the inner and centre seats.
TEST_F(Theme2Test, RimCoversTheFarSeats) {
  open();
  std::vector<std::string> order;
  for (engine::Node* c : layer()->childrenInDrawOrder()) {
    const std::string& n = c->name();
    if (n == "Dish" || n == "DishRim" || n.rfind("FishSeat[", 0) == 0) order.push_back(n);
  }
  std::vector<std::string> expected = {"Dish"};
  for (int n : {5, 6, 7, 4}) expected.push_back(Indexed("FishSeat", n));
  expected.push_back("DishRim");
  for (int n : {1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15, 16}) expected.push_back(Indexed("FishSeat", n));
  EXPECT_EQ(order, expected);
}

// An outer seat dives under the rim on reaching P3 and comes over it again at P8: seat 1
// reaches P3 at 6 s and P8 at 14 s.
TEST_F(Theme2Test, OuterSeatGoesUnderTheRimAndComesBack) {
  open();
  stepFrames(frameOf(6) - 1);
  EXPECT_EQ(node("FishSeat[1]")->z(), 3);
  stepFrames(1);
  EXPECT_EQ(node("FishSeat[1]")->z(), 1);
  toFrame(frameOf(14) - 1);
  EXPECT_EQ(node("FishSeat[1]")->z(), 1);
  stepFrames(1);
  EXPECT_EQ(node("FishSeat[1]")->z(), 3);
  for (int n = 10; n <= 16; ++n) EXPECT_EQ(node(Indexed("FishSeat", n))->z(), 3) << n;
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

// Every fish is open for 1 s. Fish 9 and 16 start with another design than their mouths
// show from their first call on.
struct Theme2Mouth {
  int fish;
  double opens, shuts, opensAgain;  // seconds
  const char* before;               // the picture until the first call
  int k;                            // the design of the mouth cycle
};

class Theme2Mouths : public Theme2Test, public ::testing::WithParamInterface<Theme2Mouth> {};

TEST_P(Theme2Mouths, OpensAndShutsOnItsRhythm) {
  const Theme2Mouth& row = GetParam();
  open();
  const std::string fish = Indexed("FishSprite", row.fish);
  const std::string eye = Indexed("FishEye", row.fish);
  const std::string k = std::to_string(row.k);
  const Vec2 at = sprite(fish)->position();
  stepFrames(frameOf(row.opens) - 1);
  EXPECT_EQ(sprite(fish)->opacity(), 255);
  EXPECT_EQ(sprite(fish)->picture(), row.before);
  stepFrames(1);
  EXPECT_EQ(sprite(fish)->opacity(), 254);
  EXPECT_EQ(sprite(fish)->picture(), k + "Toy_Fish.png");
  EXPECT_EQ(sprite(eye)->picture(), k + "Toy_Fish_eye.png");
  toFrame(frameOf(row.shuts) - 1);
  EXPECT_EQ(sprite(fish)->opacity(), 254);
  stepFrames(1);
  EXPECT_EQ(sprite(fish)->opacity(), 255);
  EXPECT_EQ(sprite(fish)->picture(), k + "Toy_Fish2.png");
  EXPECT_EQ(sprite(eye)->picture(), k + "Toy_Fish2eye.png");
  toFrame(frameOf(row.opensAgain) - 1);
  EXPECT_EQ(sprite(fish)->opacity(), 255);
  stepFrames(1);
  EXPECT_EQ(sprite(fish)->opacity(), 254);
  EXPECT_EQ(sprite(fish)->position(), at);  // no nudges in this toy
}

INSTANTIATE_TEST_SUITE_P(Fish, Theme2Mouths,
                         ::testing::Values(Theme2Mouth{1, 0.3, 1.3, 2.9, "1Toy_Fish2.png", 1},
                                           Theme2Mouth{9, 0.45, 1.45, 2.45, "5Toy_Fish2.png", 1},
                                           Theme2Mouth{14, 1.8, 2.8, 5.5, "4Toy_Fish2.png", 6},
                                           Theme2Mouth{16, 2.1, 3.1, 4.0, "1Toy_Fish2.png", 8}),
                         [](const ::testing::TestParamInfo<Theme2Mouth>& info) {
                           return "fish" + std::to_string(info.param.fish);
                         });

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
  EXPECT_EQ(node(Indexed("FishSeat", c.fish))->z(), 1);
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
  ASSERT_EQ(node("FishSeat[6]")->z(), 1);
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

TEST_F(Theme2Test, GameOverPopupShowsTheTotalOfSixteen) {
  open(1, 2);
  stepSeconds(2);
  stepFrames(1 + 1 + 18);
  ASSERT_EQ(state("LevelEnded"), 1);
  EXPECT_EQ(label("PopupTotalLabel")->text(), "16");
}

// Replay and next dish, from either popup, start a fresh theme-2 level at the chosen length;
// next dish steps the variant 1 -> 2 -> 3 -> 1.
struct Theme2Again {
  bool complete;  // from the level-complete popup; else from the game-over popup
  const char* button;
  int dishBefore;
  int dishAfter;
};

class Theme2Popup : public Theme2Test, public ::testing::WithParamInterface<Theme2Again> {};

TEST_P(Theme2Popup, StartsTheToyAgain) {
  const Theme2Again& c = GetParam();
  Dish_Index = c.dishBefore;
  if (c.complete) {
    open(1, 180);
    grab(2);
    catchAndDrop(16);
  } else {
    open(1, 2);
    stepSeconds(2);
  }
  stepFrames(1 + 1 + 18);
  ASSERT_EQ(state("LevelEnded"), 1);
  tap(centreOf(c.button));
  ASSERT_EQ(layerClass(), "PlayAreaToy_2");
  EXPECT_EQ(Dish_Index, c.dishAfter);
  EXPECT_EQ(Timer_Index, Last_Timer_Index);
  EXPECT_EQ(state("CaughtCount"), 0);
  EXPECT_EQ(state("LevelEnded"), 0);
  EXPECT_TRUE(node("FishSprite[16]")->visible());
  const std::string k = std::to_string(c.dishAfter);
  EXPECT_EQ(sprite("Dish")->picture(), "Dish2_Down_" + k + ".png");
  EXPECT_EQ(sprite("DishRim")->picture(), "Dish2_Up_" + k + ".png");
}

INSTANTIATE_TEST_SUITE_P(Buttons, Theme2Popup,
                         ::testing::Values(Theme2Again{false, "ReplayButton", 1, 1},
                                           Theme2Again{false, "NextDishButton", 3, 1},
                                           Theme2Again{true, "ReplayButton", 2, 2},
                                           Theme2Again{true, "NextDishButton", 1, 2}),
                         [](const ::testing::TestParamInfo<Theme2Again>& info) {
                           return std::string(info.param.complete ? "Complete" : "GameOver") + info.param.button +
                                  "FromDish" + std::to_string(info.param.dishBefore);
                         });

}  // namespace
