/*
 * Drives the main menu as a user would, by taps, the back key and stepped frames, then reads the
 * result from the node tree, the host request log and the audio log. The fixture opens the menu
 * and empties both logs, so what a test finds there was caused by its own input. Layout tests
 * first replace the engine with one of another window size, then compare node positions with
 * values scaled from the 640 by 1136 design. Animation tests count frames from the opening of the
 * menu, so they must not step any before taking their starting values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/request_log.hpp"
#include "play/theme/theme.hpp"
#include "screen/node_name.hpp"
#include "screen/shared_state.hpp"
#include "tests/support/grown_up.hpp"
#include "tests/support/scene_fixture.hpp"

namespace {

class MainMenuTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The request log is reached through free functions and does not belong to the engine, so it
    // is emptied here to keep requests from an earlier test out of this one.
    host::clearRequestLog();
  }
  // Opening the menu itself asks for BannerHide. Without the clearing, that request would stand
  // first in each list the button tests compare, so the logs are emptied after the scene is up,
  // not before.
  void openMenu() {
    go("MainMenu");
    host::clearRequestLog();
    engine->audio().clearLog();
  }
  // Gives the names in the order of the log. Tests compare the whole list, so an extra, repeated
  // or reordered request fails as surely as a lacking one.
  std::vector<std::string> requests() const {
    std::vector<std::string> names;
    for (const host::Request& r : host::requestLog()) names.push_back(r.name);
    return names;
  }
  // The audio log also holds calls of other kinds, so both the kind of call and the file name must
  // match. The count runs from the last clearLog().
  int clicks() const {
    const auto& log = engine->audio().log();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const engine::AudioCall& c) {
      return c.what == "play_effect" && c.file == "ClickOnButton.mp3";
    }));
  }
};

TEST_F(MainMenuTest, AsksTheHostToHideTheBanner) {
  // Uses go() directly because openMenu() would wipe the very request this test looks for.
  go("MainMenu");
  EXPECT_EQ(requests(), std::vector<std::string>{"BannerHide"});
}

// What a button does, seen from outside: the host requests that follow it (the choice
// screen makes its own; More games and Like only once a grown-up has passed the gate), and
// the screen running one frame later.
struct ButtonRow {
  const char* button;
  // True when the tap must open the gate and leave the request log empty until pass() is called.
  bool gated;
  // The one request expected at the end. For Play it is the BannerHide of the choice screen that
  // opens, not one of the button's own.
  const char* request;
  const char* nextScreen;
};

class MainMenuButtons : public MainMenuTest, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(MainMenuButtons, EachButtonClicksAndActs) {
  openMenu();
  GrownUp parent(*engine);
  tap(centreOf(GetParam().button));
  EXPECT_EQ(clicks(), 1);
  if (GetParam().gated) {
    // The click has already sounded here, but the request must wait: an open gate with an empty
    // log shows that the tap alone sends nothing out.
    EXPECT_TRUE(parent.gate().IsOpen());
    EXPECT_TRUE(requests().empty());
    parent.pass();
  }
  EXPECT_EQ(requests(), std::vector<std::string>{GetParam().request});
  EXPECT_EQ(layerClass(), GetParam().nextScreen);
}

INSTANTIATE_TEST_SUITE_P(Menu, MainMenuButtons,
                         ::testing::Values(ButtonRow{"MoreGamesButton", true, "MoreGame", "MainMenu"},
                                           ButtonRow{"PlayButton", false, "BannerHide", "ChooseBunch"},
                                           ButtonRow{"LikeButton", true, "RateGame", "MainMenu"}),
                         [](const ::testing::TestParamInfo<ButtonRow>& info) {
                           return std::string(info.param.button);
                         });

// Two buttons brought on top of each other: only the first in the order More games, Play,
// Like acts (the request is the one its gate lets out).
struct OverlapRow {
  // The button that is moved; it takes the position of `onto`, and the tap then lands at the
  // centre of `onto`.
  const char* moved;
  const char* onto;
  const char* request;
  const char* nextScreen;
};

class MainMenuOverlap : public MainMenuTest, public ::testing::WithParamInterface<OverlapRow> {};

TEST_P(MainMenuOverlap, TheFirstButtonHitWins) {
  openMenu();
  GrownUp parent(*engine);
  engine::Node* moved = node(GetParam().moved);
  engine::Node* onto = node(GetParam().onto);
  // Keep the sway from moving the buttons apart again before the touch.
  moved->stopAllActions();
  onto->stopAllActions();
  moved->setPosition(onto->position());
  tap(centreOf(GetParam().onto));
  // Had both buttons under the finger acted, there would be two clicks.
  EXPECT_EQ(clicks(), 1) << "one button acts, once";
  // Where Play wins, the menu has already given way to the choice screen; the layer test comes
  // first so that the gate is not asked about then. Where More games wins, the gate has to be
  // passed before its request appears.
  if (layerClass() == "MainMenu" && parent.gate().IsOpen()) parent.pass();
  EXPECT_EQ(requests(), std::vector<std::string>{GetParam().request});
  EXPECT_EQ(layerClass(), GetParam().nextScreen);
}

// In each row the button that stays put comes earlier in the order, so the moved one has to lose.
// Like onto Play, for example, must end in ChooseBunch with no RateGame request.
INSTANTIATE_TEST_SUITE_P(Menu, MainMenuOverlap,
                         ::testing::Values(OverlapRow{"PlayButton", "MoreGamesButton", "MoreGame", "MainMenu"},
                                           OverlapRow{"LikeButton", "MoreGamesButton", "MoreGame", "MainMenu"},
                                           OverlapRow{"LikeButton", "PlayButton", "BannerHide", "ChooseBunch"}),
                         [](const ::testing::TestParamInfo<OverlapRow>& info) {
                           return std::string(info.param.moved) + "On" + info.param.onto;
                         });

TEST_F(MainMenuTest, TouchesOnTheToyAndTheTitleDoNothing) {
  openMenu();
  const char* buttons[] = {"MoreGamesButton", "PlayButton", "LikeButton"};
  const std::string spots[] = {"FishSeat[1]",   "FishSeat[5]", "FishSeat[9]",  "FishSeat[12]", "FishSeat[16]",
                               "FishSprite[3]", "DishRim",     "TitleFishing", "TitleGame"};
  for (const std::string& spot : spots) {
    SCOPED_TRACE(spot);
    const engine::Vec2 p = centreOf(spot);
    // Guards the test's own premise: if a layout change brings a button over one of the spots,
    // this stops with a clear message instead of a puzzling click count below.
    for (const char* b : buttons) ASSERT_FALSE(node(b)->worldBoundingBox().contains(p)) << "pick a spot off " << b;
    tap(p);
    EXPECT_EQ(layerClass(), "MainMenu");
  }
  // Checked after the loop, so one stray click or request from any of the taps is enough to fail.
  EXPECT_EQ(clicks(), 0);
  EXPECT_TRUE(requests().empty());
}

TEST_F(MainMenuTest, TheBackKeyDoesNothing) {
  openMenu();
  engine::Node* menu = layer();
  backKey();
  stepFrames(2);
  // Compares the layer node itself, not its class name, which would also match a menu that had
  // been built anew.
  EXPECT_EQ(layer(), menu);
}

class MainMenuDish : public MainMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(MainMenuDish, ShowsTheDishPicturesOfDishIndex) {
  // Set before the menu is opened, so that the dish pictures are chosen with this value in place.
  Dish_Index = GetParam();
  openMenu();
  const std::string n = std::to_string(GetParam());
  EXPECT_EQ(sprite("DishDown")->picture(), "Dish2_Down_" + n + ".png");
  EXPECT_EQ(sprite("DishRim")->picture(), "Dish2_Up_" + n + ".png");
  // The seats and fish are the same whatever the dish.
  EXPECT_EQ(sprite("FishSeat[1]")->picture(), "Fishing_Dish2_1.png");
  EXPECT_EQ(sprite("FishSeat[10]")->picture(), "Fishing_Dish2_1_1_1.png");
  EXPECT_EQ(sprite("FishSprite[10]")->picture(), "3Toy_Fish2.png");
}

INSTANTIATE_TEST_SUITE_P(Variants, MainMenuDish, ::testing::Values(1, 2, 3));

TEST_F(MainMenuTest, EveryFishStartsShutWithItsStartPictures) {
  openMenu();
  for (const SeatRow& seat : Theme2().seats) {
    const int i = seat.seat;
    SCOPED_TRACE(i);
    // One design number names both the body and the eye picture. Seat 10 starts with design 3, so
    // it shows 3Toy_Fish2.png and 3Toy_Fish2eye.png.
    const int k = seat.design0;
    EXPECT_EQ(sprite(Indexed("FishSprite", i))->opacity(), 255);
    EXPECT_EQ(sprite(Indexed("FishSprite", i))->picture(), std::to_string(k) + "Toy_Fish2.png");
    EXPECT_EQ(sprite(Indexed("FishEye", i))->picture(), std::to_string(k) + "Toy_Fish2eye.png");
    EXPECT_EQ(sprite(Indexed("FishSprite", i))->parent(), node(Indexed("FishSeat", i)));
  }
}

TEST_F(MainMenuTest, EyesBlinkWhileTheMouthGoesOn) {
  openMenu();
  // Fish 5: eye shown 2.5 s, hidden 1.5 s.
  engine::Sprite* eye = sprite("FishEye[5]");
  // At 60 frames a second, 2.5 s is frame 150: the eye is still shown at 149 and gone at 150. The
  // hidden part lasts until frame 240, so the looks at 239 and 241 fall on either side of its end.
  stepFrames(149);
  EXPECT_TRUE(eye->visible());
  stepFrames(1);
  EXPECT_FALSE(eye->visible());
  stepFrames(89);
  EXPECT_FALSE(eye->visible());
  // The loop starts again on the next frame: shown from the first frame after 4 s.
  stepFrames(2);
  EXPECT_TRUE(eye->visible());
}

struct WideRow {
  int width, height;
};

class MainMenuWide : public MainMenuTest, public ::testing::WithParamInterface<WideRow> {};

TEST_P(MainMenuWide, TheToyAndButtonsShiftByTheSideOffsetAndLikeStaysInTheCorner) {
  engine.reset();
  makeEngine(GetParam().width, GetParam().height);
  openMenu();
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  const float scaleX = w / 640, scaleY = h / 1136, minScale = std::min(scaleX, scaleY);
  ASSERT_GT(scaleX, minScale) << "a window relatively wider than the design";
  // The extra width is shared out by this offset. At 1536 by 1136, scaleX is 2.4 and minScale 1,
  // so the offset is 1.4 * 316 = 442.4 and DishDown goes from (315, 360) to (757.4, 360).
  const float offset = (scaleX - minScale) * 316;
  struct Placed {
    const char* name;
    engine::Vec2 design;
  };
  const Placed placed[] = {{"DishDown", {315, 360}},    {"DishRim", {320, 472}},        {"FishSeat[1]", {363, 258}},
                           {"FishSeat[7]", {500, 520}}, {"FishSeat[16]", {325, 533}},   {"PlayButton", {320, 356}},
                           {"PlayHalo", {320, 356}},    {"MoreGamesButton", {316, 130}}};
  for (const Placed& p : placed) {
    SCOPED_TRACE(p.name);
    // Read before any further frame is stepped: the More games button moves a sixth of a point in
    // its first frame, far more than the tolerance of 0.01.
    const engine::Vec2 at = node(p.name)->position();
    EXPECT_NEAR(at.x, p.design.x * minScale + offset, 0.01);
    EXPECT_NEAR(at.y, p.design.y * minScale, 0.01);
    // Proportional: the picture keeps its shape.
    EXPECT_FLOAT_EQ(node(p.name)->scaleX(), node(p.name)->scaleY());
  }
  const engine::Rect like = node("LikeButton")->worldBoundingBox();
  // Like takes each axis's own scale and no side offset. At 1536 by 1136 its centre is at 571 *
  // 2.4 = 1370.4 across and 1071 up, and its box must still end inside the right and top edges.
  EXPECT_NEAR(like.x + like.width / 2, 571 * scaleX, 0.01);
  EXPECT_NEAR(like.y + like.height / 2, 1071 * scaleY, 0.01);
  EXPECT_LE(like.x + like.width, w);
  EXPECT_LE(like.y + like.height, h);
  const engine::Rect bg = node("Background")->worldBoundingBox();
  EXPECT_NEAR(bg.width, w, 0.01);
  EXPECT_NEAR(bg.height, h, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainMenuWide, ::testing::Values(WideRow{1024, 768}, WideRow{1536, 1136}),
                         [](const ::testing::TestParamInfo<WideRow>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The title group of the loading screen, 360 design points higher inside a container that
// the menu places proportionally (its own rule, with the side offset).
class MainMenuTitle : public MainMenuTest, public ::testing::WithParamInterface<WideRow> {};

TEST_P(MainMenuTitle, IsTheSplashTitle360PointsHigher) {
  engine.reset();
  makeEngine(GetParam().width, GetParam().height);
  const char* parts[] = {"TitleStick", "TitleFishing", "TitleToy", "TitleGame", "TitleLine"};
  go("LoadingScreen");
  std::vector<engine::Vec2> splash;
  // Positions are copied as values while the splash is up, because the menu then replaces that
  // scene and its nodes.
  for (const char* p : parts) splash.push_back(node(p)->position());
  openMenu();
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  const float scaleX = w / 640, minScale = std::min(scaleX, h / 1136);
  const engine::Node* container = node("TitleContainer");
  EXPECT_EQ(sprite("TitleContainer")->picture(), "Lodding.png");
  EXPECT_EQ(container->opacity(), 0);
  // The offset is zero unless the window is relatively wider than the design. At 720 by 1600 both
  // scaleX and minScale are 1.125, which puts the container at (360, 639), below the middle of the
  // tall window.
  EXPECT_NEAR(container->position().x, 320 * minScale + (scaleX - minScale) * 316, 0.01);
  EXPECT_NEAR(container->position().y, 568 * minScale, 0.01);
  EXPECT_FLOAT_EQ(container->scaleX(), minScale);
  EXPECT_FLOAT_EQ(container->scaleY(), minScale);
  for (size_t i = 0; i < std::size(parts); ++i) {
    SCOPED_TRACE(parts[i]);
    const engine::Node* part = node(parts[i]);
    EXPECT_EQ(part->parent(), container);
    EXPECT_EQ(part->opacity(), 255);
    // Part positions are relative to the container, so the window's scale does not enter and the
    // shift is exactly 360 on each window.
    EXPECT_EQ(part->position(), (splash[i] + engine::Vec2{0, 360}));
  }
  EXPECT_EQ(node("TitleLine")->anchor(), (engine::Vec2{0.5f, 1.0f}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainMenuTitle,
                         ::testing::Values(WideRow{640, 1136}, WideRow{1024, 768}, WideRow{720, 1600}),
                         [](const ::testing::TestParamInfo<WideRow>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(MainMenuTest, HasNoCatchZones) {
  openMenu();
  // node() gives null for a name that is not in the scene.
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(node(Indexed("CatchZone", i)), nullptr) << i;
}

TEST_F(MainMenuTest, ThePlayHaloTurnsOnceEveryFiveSecondsUnderThePlayButton) {
  openMenu();
  const auto order = layer()->childrenInDrawOrder();
  // Index in draw order; the lower one is drawn first and so lies underneath.
  const auto at = [&](const char* name) { return std::find(order.begin(), order.end(), node(name)) - order.begin(); };
  EXPECT_LT(at("PlayHalo"), at("PlayButton"));
  stepSeconds(1.25);
  EXPECT_NEAR(node("PlayHalo")->rotation(), 90, 1e-3);
  stepSeconds(3.75);
  // The full turn reads 360, not 0, because the look falls on the last frame of the turn, before
  // the next begins.
  EXPECT_NEAR(node("PlayHalo")->rotation(), 360, 1e-3);
}

TEST_F(MainMenuTest, TheMoreGamesButtonSwaysAndFlashes) {
  openMenu();
  engine::Sprite* more = sprite("MoreGamesButton");
  const engine::Vec2 home = more->position();
  // Frames: shine for 0.5 s, plain for 1 s; sway: left 5 points, tilt -2, +2, back.
  struct Row {
    int frame;
    const char* picture;
    float dx, rotation;
  };
  // Shine and plain together last 90 frames, and the picture starts over on frame 91. The sway has
  // four legs of 30 frames, so by then it is on its way back: one frame in, dx is -5 + 5/30. At
  // 120 it is home with the tilt still at 2.
  const Row rows[] = {{1, "Splash_BT_More_1.png", -5.0f / 30, 0},
                      {30, "Splash_BT_More.png", -5, 0},
                      {60, "Splash_BT_More.png", -5, -2},
                      {90, "Splash_BT_More.png", -5, 2},
                      {91, "Splash_BT_More_1.png", -5 + 5.0f / 30, 2},
                      {120, "Splash_BT_More.png", 0, 2}};
  int frame = 0;
  for (const Row& r : rows) {
    // Rows hold frames counted from the opening, so the difference is stepped, and the rows must
    // stay in rising order.
    stepFrames(r.frame - frame);
    frame = r.frame;
    SCOPED_TRACE(r.frame);
    EXPECT_EQ(more->picture(), r.picture);
    EXPECT_NEAR(more->position().x - home.x, r.dx, 1e-3);
    EXPECT_NEAR(more->rotation(), r.rotation, 1e-4);
  }
}

}  // namespace
