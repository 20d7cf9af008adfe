// The toy as it stands right after set-up, before the first frame.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "screen/shared_state.hpp"
#include "tests/play/play_test.hpp"

namespace {

using engine::Vec2;

// Adds nothing to PlayTest. It gives the plain tests here a suite name and serves as base for the
// three table-driven classes, which need suites of their own because GoogleTest ties each suite to
// one fixture class.
class SetupTest : public PlayTest {};

// One node of the table on a 640 x 1136 window: picture (or text), position in its parent,
// scale, rotation, z, and the start state.
class SetupTable : public SetupTest, public ::testing::WithParamInterface<NodeRow> {};

TEST_P(SetupTable, NodeStandsAsLaidOut) {
  // The defaults are hand 1 and 180 seconds, which is why the table has the rod at the left and
  // the clock at "03:00". No frame is stepped here, so the swing has not yet turned the line or
  // the probe.
  open();
  expectLaidOut(GetParam());
}

// On 640 x 1136 stretch placement (S) leaves a design point as it is and proportional
// placement (P) lifts it by 100.
INSTANTIATE_TEST_SUITE_P(
    Theme1, SetupTable,
    ::testing::Values(NodeRow{"Background", "Play_Background.png", {320, 568}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"BackgroundLower", "Play_BackgroundDownSide.png", {320, 568}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"ChoiceButton", "Next_BT.png", {55, 1085}, {1, 1}, 0, 1, true, 255},
                      NodeRow{"NetBack", "Net2.png", {1350, 835}, {1, 1}, 0, 15, true, 255},
                      NodeRow{"NetFish[1]", "1Toy_Fish3.png", {85, 45}, {0.7f, 0.7f}, -80, 0, false, 255},
                      NodeRow{"NetFish[12]", "4Toy_Fish3.png", {125, 110}, {0.6f, 0.6f}, 60, 0, false, 255},
                      NodeRow{"NetFish[19]", "3Toy_Fish3.png", {105, 120}, {0.6f, 0.6f}, 30, 0, false, 255},
                      NodeRow{"NetFishEye[12]", "4Toy_Fish3eye.png", {56, 66}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"NetFront", "Net1.png", {1350, 835}, {1, 1}, 0, 15, true, 255},
                      NodeRow{"NetDropZone", "Nett_Dummy.png", {525, 675}, {1, 1}, -25, 15, true, 0},
                      NodeRow{"ThemeTitle", "Thame1.png", {320, 1070}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"CountBadge", "Thame1_Fishing.png", {210, 1085}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"CountLabel", "00", {94, 33}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"ClockBadge", "Thame1_timer.png", {430, 1085}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"ClockLabel", "03:00", {120, 33}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"Dish", "Dish1_1.png", {320, 430}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"FishSeat[1]", "Fishing_Dish1_1.png", {341, 320}, {0.85f, 0.85f}, 0, 3, true, 255},
                      NodeRow{"FishSeat[12]", "Fishing_Dish1_1.png", {455, 350}, {0.85f, 0.85f}, 0, 3, true, 255},
                      NodeRow{"FishSeat[13]", "Fishing_Dish1_1.png", {302, 400}, {0.85f, 0.85f}, 0, 3, true, 255},
                      NodeRow{"FishSeat[14]", "Fishing_Dish1_1.png", {201, 442}, {0.85f, 0.85f}, 0, 2, true, 255},
                      NodeRow{"FishSeat[18]", "Fishing_Dish1_1.png", {423, 432}, {0.85f, 0.85f}, 0, 2, true, 255},
                      NodeRow{"FishSeat[19]", "Fishing_Dish1_1.png", {318, 473}, {0.85f, 0.85f}, 0, 3, true, 255},
                      NodeRow{"FishSprite[9]", "1Toy_Fish2.png", {52, 40}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"FishSprite[16]", "8Toy_Fish2.png", {52, 40}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"FishEye[9]", "1Toy_Fish2eye.png", {52, 40}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"Rod", "Fishing_Hook.png", {85, 950}, {1, 1}, 0, 50, true, 255},
                      NodeRow{"Line", "Line_Level2.png", {292, 150}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"RodGrip[1]", "Star2.png", {270, 110}, {0.6f, 0.6f}, 0, 0, true, 0},
                      NodeRow{"RodGrip[4]", "Star2.png", {190, 95}, {0.6f, 0.6f}, 0, 0, true, 0},
                      NodeRow{"RodGrip[3]", "Star2.png", {40, 35}, {0.6f, 0.6f}, 0, 0, true, 0},
                      NodeRow{"Hook", "Fishing_Hook1.png", {2, 165}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"HookFish", "3Toy_Fish3.png", {7, 33}, {0.9f, 0.9f}, 0, 6, false, 255},
                      NodeRow{"HookFishEye", "3Toy_Fish3eye.png", {56, 66}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"HookProbe", "Fishing_Hook1.png", {365, 1350}, {0.9f, 0.9f}, 0, 5, true, 0},
                      NodeRow{"CatchZone[1]", "Fishing_Hook1.png", {341, 360}, {1.44f, 1.04f}, 0, 5, true, 0},
                      NodeRow{"CatchZone[19]", "Fishing_Hook1.png", {318, 513}, {1.44f, 1.04f}, 0, 5, true, 0},
                      NodeRow{"PopupDimmer", "AlertBlack.png", {320, 568}, {1, 1}, 0, 9999, false, 150},
                      NodeRow{"PopupPanel", "Alert2.png", {320, 568}, {0, 0}, 0, 9999, false, 255},
                      NodeRow{"PopupStar[1]", "Star2.png", {186, 488}, {1, 1}, 0, 0, false, 255},
                      NodeRow{"PopupStar[2]", "Star3.png", {320, 560}, {1, 1}, 0, 0, false, 255},
                      NodeRow{"PopupStar[3]", "Star1.png", {455, 488}, {1, 1}, 0, 0, false, 255},
                      NodeRow{"HomeButton", "BT_Home1.png", {150, 145}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"ReplayButton", "BT_Restor2.png", {320, 145}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"NextDishButton", "BT_Next3.png", {490, 145}, {1, 1}, 0, 0, true, 255},
                      NodeRow{"ShareButton", "BT_Share.png", {585, 1085}, {1, 1}, 0, 71, true, 255},
                      NodeRow{"LikeButton", "BT_like.png", {585, 1085}, {1, 1}, 0, 71, true, 255},
                      NodeRow{"MusicButton", "BT_On_Music.png", {585, 1085}, {1, 1}, 0, 71, true, 255},
                      NodeRow{"SettingsButton", "BT_setting.png", {585, 1085}, {1, 1}, 0, 71, true, 255}),
    [](const ::testing::TestParamInfo<NodeRow>& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so
      // "NetFish[12]" becomes "NetFish_12_". Two rows for the same node would clash, as the name
      // is all that tells them apart.
      std::string n = info.param.name;
      for (char& c : n) {
        if (c == '[' || c == ']') c = '_';
      }
      return n;
    });

TEST_F(SetupTest, AnchorsTagsAndPanelLabels) {
  open();
  // The net hangs from its top right corner, so its x is the right edge. That matters for hand 2,
  // where a negative x puts the whole net beyond the left edge.
  EXPECT_EQ(node("NetBack")->anchor(), (Vec2{1, 1}));
  EXPECT_EQ(node("NetFront")->anchor(), (Vec2{1, 1}));
  EXPECT_EQ(node("Rod")->anchor(), (Vec2{0.1f, 0.3f}));
  // The line is fixed at the middle of its upper end, so its rotation swings the lower end.
  EXPECT_EQ(node("Line")->anchor(), (Vec2{0.5f, 1}));
  // An anchor y of 28.7 hangs the box 28.7 of its own heights below the node's position, so a few
  // degrees of rotation carry it along a wide arc. This is why fingerFor() measures from the box
  // and not from the position.
  EXPECT_EQ(node("HookProbe")->anchor(), (Vec2{0.5f, 28.7f}));
  EXPECT_EQ(node("HookProbe")->color(), (engine::Color{0, 255, 0}));
  for (int i = 1; i <= 19; ++i) {
    EXPECT_EQ(node(Indexed("FishSprite", i))->tag(), 1);
    EXPECT_EQ(node(Indexed("FishEye", i))->tag(), 1);
    // Fish and eyes take positions relative to their seat, and net fish relative to the net's back
    // picture, so they move along when the parent does.
    EXPECT_EQ(node(Indexed("FishSprite", i))->parent(), node(Indexed("FishSeat", i)));
    EXPECT_EQ(node(Indexed("NetFish", i))->parent(), node("NetBack"));
  }
  for (const char* name : {"PopupTimeLabel", "PopupTotalLabel", "PopupCaughtLabel"}) {
    EXPECT_EQ(label(name)->pointSize(), 60) << name;
    // As children of the panel the labels share its start state, hidden and at scale 0, and need
    // no hiding of their own.
    EXPECT_EQ(node(name)->parent(), node("PopupPanel")) << name;
  }
  EXPECT_EQ(label("ClockLabel")->pointSize(), 30);
  // Line, hook and held fish form one chain, so turning the line carries all of them. The probe is
  // outside this chain and has a swing of its own.
  EXPECT_EQ(node("HookFish")->parent(), node("Hook"));
  EXPECT_EQ(node("Hook")->parent(), node("Line"));
}

// The eye is drawn above its fish, and the seats at z 3 in the order the set-up gave them
// their z-orders: 19, 1..12, then 13 last (it was 2 and became 3 at the end).
TEST_F(SetupTest, DrawingOrderFollowsTheSetUpSteps) {
  open();
  std::vector<std::string> seats;
  for (engine::Node* c : layer()->childrenInDrawOrder()) {
    // A prefix test: rfind() with start 0 can match only at the beginning of the name. The bracket
    // is part of the prefix, so only the indexed seats are collected.
    if (c->name().rfind("FishSeat[", 0) == 0) seats.push_back(c->name());
  }
  std::vector<std::string> expected;
  // Seats 14 to 18 come first because they stay at z 2, below the others at z 3.
  for (int n : {14, 15, 16, 17, 18, 19, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
    expected.push_back(Indexed("FishSeat", n));
  EXPECT_EQ(seats, expected);
  const auto order = node("FishSeat[5]")->childrenInDrawOrder();
  // Fatal, because the next lines index both entries. Fish and eye have the same z of 0, so the
  // order among equals decides which is on top.
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0]->name(), "FishSprite[5]");
  EXPECT_EQ(order[1]->name(), "FishEye[5]");
}

TEST_F(SetupTest, ReportsItsStateFields) {
  open();
  EXPECT_EQ(state("CaughtCount"), 0);
  // The grip is already 2 before anything has been grabbed.
  EXPECT_EQ(state("GripIndex"), 2);
  EXPECT_EQ(state("HeldFish"), 0);
  EXPECT_EQ(state("MenuOpen"), 0);
  // The points and rings are nested arrays, so they are compared in the scene's own dump as parsed
  // JSON.
  nlohmann::json s = nlohmann::json::object();
  layer()->dumpState(s);
  // The same point at which the table expects the share, like, music and settings buttons: the
  // closed menu keeps them stacked there.
  EXPECT_EQ(s["MenuOrigin"], nlohmann::json::parse("[585.0, 1085.0]"));
  // y grows upwards, so a step of -90 leads down the screen from the menu's origin.
  EXPECT_EQ(s["MenuStep"], nlohmann::json::parse("[0.0, -90.0]"));
  // Fatal, since indexing a ring that is not there would be invalid.
  ASSERT_EQ(s["Rings"].size(), 2u);
  EXPECT_EQ(s["Rings"][0].size(), 12u);
  EXPECT_EQ(s["Rings"][0][3], nlohmann::json::parse("[76.0, 458.0]"));   // P3
  EXPECT_EQ(s["Rings"][1][5], nlohmann::json::parse("[270.0, 552.0]"));  // Q5, an in-between point
  // Equal to the position of FishSeat[19] in the table above, the seat in the middle; the two have
  // to change together.
  EXPECT_EQ(s["CentrePoint"], nlohmann::json::parse("[318.0, 473.0]"));
}

TEST_F(SetupTest, AsksTheHostForTheFooterBanner) {
  // Uses go() and not open(), because open() clears the host log after the start and would wipe
  // the very request looked for. SetUp() has emptied the log before, so the list can be compared
  // exactly.
  go("PlayAreaToy");
  EXPECT_EQ(requests(), std::vector<std::string>{"BannerShow_Footer"});
}

// Every named node as (picture, text, position, scale, rotation, z, visible, opacity).
std::map<std::string, nlohmann::json> Flatten(const nlohmann::json& dump) {
  std::map<std::string, nlohmann::json> out;
  // A std::function, because the lambda has to call itself by name.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
    // An unnamed node gets no entry, but its children are still visited.
    if (n.contains("name") && n["name"].is_string()) {
      // The dump is const, so operator[] cannot add a missing key; each named node has to carry
      // all of these, including a text for plain sprites.
      out[n["name"]] = {n["picture"],  n["text"], n["position"], n["scale"],
                        n["rotation"], n["z"],    n["visible"],  n["opacity"]};
    }
    for (const auto& c : n["children"]) walk(c);
  };
  walk(dump["scene"]);
  return out;
}

// Gives the names that were changed, removed or added between two flattened dumps. For a = {X:1,
// Y:2} and b = {X:1, Y:3, Z:4} the first loop finds Y and the second adds Z, so the result is {Y,
// Z}.
std::set<std::string> Differences(const std::map<std::string, nlohmann::json>& a,
                                  const std::map<std::string, nlohmann::json>& b) {
  std::set<std::string> names;
  for (const auto& [name, value] : a) {
    auto it = b.find(name);
    if (it == b.end() || it->second != value) names.insert(name);
  }
  // The first loop sees only names in a, so those found in b alone need this second pass.
  for (const auto& [name, value] : b) {
    if (!a.count(name)) names.insert(name);
  }
  return names;
}

TEST_F(SetupTest, DishThreeChangesOnlyTheDishPicture) {
  open();
  const auto first = Flatten(engine->dump());
  // Set before open(), since the scene picks its pictures while it is being set up. Both dumps are
  // taken straight after a start, so no animation adds differences.
  Dish_Index = 3;
  open();
  const auto third = Flatten(engine->dump());
  EXPECT_EQ(Differences(first, third), std::set<std::string>{"Dish"});
  EXPECT_EQ(sprite("Dish")->picture(), "Dish1_3.png");
  // The seat's picture name also ends in a 1, but it does not follow the dish variant.
  EXPECT_EQ(sprite("FishSeat[7]")->picture(), "Fishing_Dish1_1.png");
}

// Hand 2: the rod mirrored at the right, the net waiting off the left edge and the drop zone
// at the left; nothing else differs.
TEST_F(SetupTest, HandTwoMirrorsTheRodAndMovesTheNetLeft) {
  open(1);
  const auto left = Flatten(engine->dump());
  open(2);
  const auto right = Flatten(engine->dump());
  // The line, hook and grips are missing from the set although they appear mirrored: they are
  // children of the rod, and their values within it stay the same.
  EXPECT_EQ(Differences(left, right),
            (std::set<std::string>{"Rod", "HookProbe", "NetBack", "NetFront", "NetDropZone"}));
  // Not an exact reflection of hand 1: 640 - 85 would give 555, and y is 60 lower than 950. The
  // probe is lower by the same 60, from 1350 to 1290.
  EXPECT_EQ(node("Rod")->position(), (Vec2{565, 890}));
  EXPECT_FLOAT_EQ(node("Rod")->scaleX(), -1);
  EXPECT_FLOAT_EQ(node("Rod")->scaleY(), 1);
  EXPECT_EQ(node("HookProbe")->position(), (Vec2{325, 1290}));
  // With the anchor at the right edge, the net reaches from -450 further to the left.
  EXPECT_EQ(node("NetBack")->position(), (Vec2{-450, 835}));
  EXPECT_EQ(node("NetFront")->position(), (Vec2{-450, 835}));
  EXPECT_EQ(node("NetDropZone")->position(), (Vec2{75, 675}));
  // The drop zone's tilt changes sign with the side, from -25 to 25.
  EXPECT_FLOAT_EQ(node("NetDropZone")->rotation(), 25);
  // The net stays off-screen; the drop zone lies on the left half.
  EXPECT_LT(node("NetFront")->worldBoundingBox().maxX(), 0);
  // 320 is the middle of the 640-pixel window.
  EXPECT_LT(centreOf("NetDropZone").x, 320);
}

// The line and the probe swing: to -8 and -4.8 degrees over 1.3 s, to 10 and 6.8 over 1.4 s
// (hand 2: 8 and -2.5, then -10 and 8), for ever. Theme 3's probe has a hand-1 swing of its own.
struct SwingRow {
  const char* scene;
  int hand;
  // Angles in degrees: the names ending in 1 are reached at the end of the first leg, those ending
  // in 2 at the end of the second.
  float line1, line2, probe1, probe2;
};

class SwingTable : public SetupTest, public ::testing::WithParamInterface<SwingRow> {};

TEST_P(SwingTable, LineAndProbeSwingForEver) {
  const SwingRow& row = GetParam();
  toy = row.scene;
  open(row.hand);
  // The first lap starts from rotation 0 and the later ones from the second angle, yet all must
  // turn at the same angles. Three laps of 162 frames show that the swing repeats without
  // drifting.
  for (int lap = 0; lap < 3; ++lap) {
    // 1.3 s at 60 frames a second is 78 frames, and the second leg's 1.4 s is 84. The check has to
    // fall exactly on the turning point, so no other frame may be stepped between open() and here.
    stepFrames(78);
    EXPECT_NEAR(node("Line")->rotation(), row.line1, 1e-3) << "lap " << lap;
    EXPECT_NEAR(node("HookProbe")->rotation(), row.probe1, 1e-3) << "lap " << lap;
    stepFrames(84);
    EXPECT_NEAR(node("Line")->rotation(), row.line2, 1e-3) << "lap " << lap;
    EXPECT_NEAR(node("HookProbe")->rotation(), row.probe2, 1e-3) << "lap " << lap;
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, SwingTable,
                         ::testing::Values(SwingRow{"PlayAreaToy", 1, -8, 10, -4.8f, 6.8f},
                                           SwingRow{"PlayAreaToy", 2, 8, -10, -2.5f, 8},
                                           SwingRow{"PlayAreaToy_2", 1, -8, 10, -4.8f, 6.8f},
                                           SwingRow{"PlayAreaToy_3", 1, -8, 10, -3, 7},
                                           SwingRow{"PlayAreaToy_3", 2, 8, -10, -2.5f, 8}),
                         [](const ::testing::TestParamInfo<SwingRow>& info) {
                           // The hand is part of the name because a toy can appear once for each
                           // hand, as in "PlayAreaToy_3_hand2".
                           return std::string(info.param.scene) + "_hand" + std::to_string(info.param.hand);
                         });

struct ClockStartRow {
  int timer;
  const char* text;
  float scale;
  // Whether the countdown callback TimerCall is scheduled after the start.
  bool runs;
};

class ClockStart : public SetupTest, public ::testing::WithParamInterface<ClockStartRow> {};

TEST_P(ClockStart, LabelFromTheLevelLength) {
  // The timer is in seconds, so 120 reads "02:00", except for 500: that would be 8 minutes 20, but
  // it stands for a level without a limit. It shows a word in place of digits, at three quarters
  // of the size, and schedules no countdown.
  open(1, GetParam().timer);
  EXPECT_EQ(label("ClockLabel")->text(), GetParam().text);
  EXPECT_FLOAT_EQ(node("ClockLabel")->scaleX(), GetParam().scale);
  EXPECT_EQ(layer()->isScheduled("TimerCall"), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ClockStart,
                         ::testing::Values(ClockStartRow{120, "02:00", 1, true}, ClockStartRow{180, "03:00", 1, true},
                                           ClockStartRow{240, "04:00", 1, true}, ClockStartRow{300, "05:00", 1, true},
                                           ClockStartRow{500, "Unlimited", 0.75f, false}),
                         [](const ::testing::TestParamInfo<ClockStartRow>& info) {
                           return "t" + std::to_string(info.param.timer);
                         });

// On a scaled window the layer's children take MinScale and P placement; children of sprites
// keep their plain factors.
TEST_F(SetupTest, ScaledWindowUsesMinScale) {
  // Replaces the fixture's engine, so it has to come before open(). The window is twice 640 x 1136
  // in both directions, which makes MinScale 2.
  makeEngine(1280, 2272);
  open();
  EXPECT_FLOAT_EQ(scene().MinScale, 2);
  // Proportional placement scales the design point and then adds the lift, which stays 100: a
  // design y of 330 gives 430 in the table and 330 x 2 + 100 = 760 here.
  EXPECT_EQ(node("Dish")->position(), (Vec2{640, 760}));
  EXPECT_FLOAT_EQ(node("FishSeat[1]")->scaleX(), 1.7f);
  // The fish keeps factor 1 because its seat is already scaled by 1.7; applying MinScale again
  // would enlarge it twice.
  EXPECT_FLOAT_EQ(node("FishSprite[1]")->scaleX(), 1);
  // The zone's height above its seat is not doubled. In the table it stands 40 above FishSeat[1],
  // 360 against 320; here the seat's design y of 220 gives 220 x 2 + 100 = 540, and the same 40
  // makes 580.
  EXPECT_EQ(node("CatchZone[1]")->position(), (Vec2{682, 580}));
  EXPECT_FLOAT_EQ(node("CatchZone[1]")->scaleX(), 2.88f);
  EXPECT_FLOAT_EQ(node("CatchZone[1]")->scaleY(), 2.08f);
  EXPECT_EQ(node("HookProbe")->position(), (Vec2{730, 2600}));
  EXPECT_FLOAT_EQ(node("HookProbe")->scaleX(), 1.8f);
  // The title uses stretch placement, so its y simply doubles from 1070 to 2140, with no lift.
  EXPECT_EQ(node("ThemeTitle")->position(), (Vec2{640, 2140}));
}

}  // namespace
