// The frame around the toy: the level clock, the end-of-level popups and their buttons, the
// fold-out menu, the choice button and the back key.
#include <gtest/gtest.h>

#include <utility>

#include "host/request_log.hpp"
#include "screen/shared_state.hpp"
#include "tests/play/play_test.hpp"
#include "tests/support/grown_up.hpp"

namespace {

using engine::Vec2;

class FrameTest : public PlayTest {
 protected:
  // Runs the clock out and lets the popup grow to full size.
  void runOut() {
    stepSeconds(Timer_Index);
    stepFrames(1 + 1 + 18);
    ASSERT_TRUE(node("PopupPanel")->visible());
  }
  std::vector<std::pair<std::string, std::string>> audioCalls() const {
    std::vector<std::pair<std::string, std::string>> calls;
    for (const engine::AudioCall& c : engine->audio().log()) calls.emplace_back(c.what, c.file);
    return calls;
  }
  using Calls = std::vector<std::pair<std::string, std::string>>;
};

// A 3-minute clock: the label at the second it changes, and the frame before.
TEST_F(FrameTest, ClockCountsDownToZero) {
  open(1, 180);
  struct Mark {
    int frame;
    const char* text;
  };
  const Mark marks[] = {{0, "03:00"},     {59, "03:00"},    {60, "02:59"},    {3599, "02:01"},
                        {3600, "02:00"},  {3660, "01:59"},  {10200, "00:10"}, {10259, "00:10"},
                        {10260, "00:09"}, {10799, "00:01"}, {10800, "00:00"}};
  int frame = 0;
  for (const Mark& m : marks) {
    stepFrames(m.frame - frame);
    frame = m.frame;
    EXPECT_EQ(label("ClockLabel")->text(), m.text) << "frame " << frame;
    EXPECT_EQ(state("LevelEnded"), 0) << "frame " << frame;
  }
  EXPECT_EQ(Timer_Index, 0);
  EXPECT_FALSE(layer()->isScheduled("TimerCall"));
  EXPECT_FALSE(node("PopupDimmer")->visible());
}

TEST_F(FrameTest, UnlimitedNeverCountsDown) {
  open(1, 500);
  stepSeconds(600);
  EXPECT_EQ(label("ClockLabel")->text(), "Unlimited");
  EXPECT_FLOAT_EQ(node("ClockLabel")->scaleX(), 0.75f);
  EXPECT_EQ(Timer_Index, 500);
  EXPECT_EQ(state("LevelEnded"), 0);
  EXPECT_FALSE(node("PopupDimmer")->visible());
}

// The last drop: the clock stands, and on the next frame the level-complete popup shows 19/19
// with three stars popping in 0.3 s apart.
TEST_F(FrameTest, LevelCompletePopupWithStars) {
  open(1, 180);
  grab(2);
  catchAndDrop(19);
  engine->audio().clearLog();
  stepFrames(1);
  ASSERT_EQ(state("LevelEnded"), 1);
  EXPECT_EQ(audioCalls(), (Calls{{"stop_all_effects", ""}, {"play_effect", "pop_up_open.mp3"}}));
  EXPECT_EQ(sprite("PopupPanel")->picture(), "Alert1.png");
  EXPECT_EQ(label("PopupTotalLabel")->text(), "19/19");
  EXPECT_EQ(node("PopupTotalLabel")->position(), (Vec2{190, 287}));
  EXPECT_FALSE(node("PopupTimeLabel")->visible());
  EXPECT_FALSE(node("PopupCaughtLabel")->visible());
  // Frame by frame from the popup's frame: star i shows at 0.3 i s and is full size 0.3 s later.
  struct Mark {
    int frame;
    bool shown[3];
    float scale[3];
  };
  const Mark marks[] = {{17, {false, false, false}, {0, 0, 0}}, {18, {true, false, false}, {0, 0, 0}},
                        {36, {true, true, false}, {1, 0, 0}},   {54, {true, true, true}, {1, 1, 0}},
                        {63, {true, true, true}, {1, 1, 0.5f}}, {72, {true, true, true}, {1, 1, 1}}};
  int frame = 0;
  for (const Mark& m : marks) {
    stepFrames(m.frame - frame);
    frame = m.frame;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(node(Indexed("PopupStar", i + 1))->visible(), m.shown[i]) << "star " << i + 1 << " frame " << frame;
      EXPECT_NEAR(node(Indexed("PopupStar", i + 1))->scaleX(), m.scale[i], 1e-4)
          << "star " << i + 1 << " frame " << frame;
    }
  }
  const std::string clock = label("ClockLabel")->text();
  stepSeconds(5);
  EXPECT_EQ(label("ClockLabel")->text(), clock);
}

// A level ends once: whichever popup opens first stands, the second does nothing.
class EndsOnce : public FrameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndsOnce, FirstPopupStands) {
  open(1, 180);
  stepFrames(2);
  const bool gameOverFirst = GetParam();
  if (gameOverFirst) {
    scene().GameOverPopup(0);
    scene().LevelCmpltPopup(0);
  } else {
    scene().LevelCmpltPopup(0);
    scene().GameOverPopup(0);
  }
  stepSeconds(2);
  EXPECT_EQ(effects("pop_up_open.mp3"), 1);
  EXPECT_EQ(sprite("PopupPanel")->picture(), gameOverFirst ? "Alert2.png" : "Alert1.png");
  EXPECT_EQ(node("PopupTimeLabel")->visible(), gameOverFirst);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(node(Indexed("PopupStar", i))->visible(), !gameOverFirst);
}

INSTANTIATE_TEST_SUITE_P(Order, EndsOnce, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "gameOverFirst" : "levelCompleteFirst";
                         });

// While a popup shows, the menu, the choice button and the rod are dead; only the popup's
// buttons react.
TEST_F(FrameTest, OnlyPopupButtonsReactWhileAPopupShows) {
  open(1, 2);
  runOut();
  engine->audio().clearLog();
  const Vec2 rod = node("Rod")->position();
  tap(centreOf("SettingsButton"));
  tap(centreOf("ChoiceButton"));
  touchDown({320, 600});
  touchMove({100, 700});
  stepFrames(1);
  touchUp({100, 700});
  stepSeconds(2);
  EXPECT_EQ(layerClass(), "PlayAreaToy");
  EXPECT_EQ(state("MenuOpen"), 0);
  EXPECT_EQ(node("Rod")->position(), rod);
  EXPECT_TRUE(engine->audio().log().empty());
  EXPECT_TRUE(requests().empty());
  tap(centreOf("HomeButton"));
  EXPECT_EQ(layerClass(), "MainMenu");
}

// A touch on the panel away from its buttons does nothing.
TEST_F(FrameTest, PanelTouchBesideTheButtonsDoesNothing) {
  open(1, 2);
  runOut();
  engine->audio().clearLog();
  tap(centreOf("PopupPanel"));
  EXPECT_EQ(layerClass(), "PlayAreaToy");
  EXPECT_TRUE(engine->audio().log().empty());
}

TEST_F(FrameTest, NextDishStepsOneTwoThreeOne) {
  open(1, 1);
  for (int expected : {2, 3, 1, 2}) {
    runOut();
    tap(centreOf("NextDishButton"));
    ASSERT_EQ(layerClass(), "PlayAreaToy");
    EXPECT_EQ(Dish_Index, expected);
    EXPECT_EQ(sprite("Dish")->picture(), "Dish1_" + std::to_string(expected) + ".png");
    EXPECT_EQ(label("ClockLabel")->text(), "00:01");
  }
}

// The menu folds out in 0.9 s (music 1 step at 0.3 s, like 2 steps at 0.6 s, share 3 steps at
// 0.9 s) and in again in 1.5 s; the whole touch listener is off meanwhile.
TEST_F(FrameTest, MenuFoldsOutAndInWithTouchesOff) {
  open();
  const Vec2 origin{585, 1085};
  auto step = [&](int k) { return origin + Vec2{0, -90.0f * k}; };
  auto at = [&](const char* b) { return node(b)->position(); };
  touchDown(centreOf("SettingsButton"));
  stepFrames(1);
  EXPECT_EQ(state("MenuOpen"), 1);
  EXPECT_FALSE(touchEnabled());
  touchUp(centreOf("SettingsButton"));
  stepFrames(9);
  EXPECT_NEAR(node("SettingsButton")->scaleX(), 0.85f, 1e-4);  // the press pulse
  // A touch on the moving buttons and a drag of the rod are lost.
  const Vec2 rod = at("Rod");
  touchDown(centreOf("SettingsButton"));
  touchMove({300, 300});
  stepFrames(1);
  touchUp({300, 300});
  stepFrames(8);
  EXPECT_EQ(at("Rod"), rod);
  EXPECT_EQ(state("MenuOpen"), 1);
  EXPECT_EQ(effects("PlayButton.mp3"), 1);
  EXPECT_NEAR(node("SettingsButton")->scaleX(), 1, 1e-4);
  EXPECT_EQ(at("MusicButton"), step(1));  // 0.3 s after the press
  EXPECT_EQ(at("LikeButton"), step(1));
  EXPECT_EQ(at("ShareButton"), step(1));
  stepFrames(18);
  EXPECT_EQ(at("MusicButton"), step(1));
  EXPECT_EQ(at("LikeButton"), step(2));
  EXPECT_EQ(at("ShareButton"), step(2));
  stepFrames(17);
  EXPECT_FALSE(touchEnabled());
  stepFrames(1);
  EXPECT_EQ(at("ShareButton"), step(3));
  EXPECT_EQ(at("SettingsButton"), origin);
  EXPECT_TRUE(touchEnabled());
  // Folding in: share at 2 steps at 0.9 s, all three at 1 step at 1.2 s, home at 1.5 s.
  touchDown(centreOf("SettingsButton"));
  stepFrames(1);
  EXPECT_EQ(state("MenuOpen"), 0);
  EXPECT_FALSE(touchEnabled());
  touchUp(centreOf("SettingsButton"));
  stepFrames(54);
  EXPECT_EQ(at("ShareButton"), step(2));
  EXPECT_EQ(at("LikeButton"), step(2));
  EXPECT_EQ(at("MusicButton"), step(1));
  stepFrames(18);
  for (const char* b : {"ShareButton", "LikeButton", "MusicButton"}) EXPECT_EQ(at(b), step(1)) << b;
  stepFrames(17);
  EXPECT_FALSE(touchEnabled());
  stepFrames(1);
  for (const char* b : {"ShareButton", "LikeButton", "MusicButton", "SettingsButton"}) EXPECT_EQ(at(b), origin) << b;
  EXPECT_TRUE(touchEnabled());
}

// The opened menu's buttons: their sounds after stopping the others, the host request (Like
// and Share once a grown-up has passed the gate), and the menu folding in again; the rod is
// not grabbed by a button press.
struct MenuButtonCase {
  const char* button;
  const char* request;
  const char* musicCall;
  bool gated;
};

class MenuButtons : public FrameTest, public ::testing::WithParamInterface<MenuButtonCase> {};

TEST_P(MenuButtons, PressWhileOpen) {
  startApp();
  open();
  GrownUp parent(*engine);
  tap(centreOf("SettingsButton"));
  stepSeconds(1);
  ASSERT_EQ(state("MenuOpen"), 1);
  engine->audio().clearLog();
  host::clearRequestLog();
  tap(centreOf(GetParam().button));
  Calls expected{{"stop_all_effects", ""}};
  if (GetParam().musicCall) expected.emplace_back(GetParam().musicCall, "");
  expected.emplace_back("play_effect", "PlayButton.mp3");
  Calls calls = audioCalls();
  for (auto& c : calls) {
    if (c.first != "play_effect") c.second.clear();
  }
  EXPECT_EQ(calls, expected);
  stepFrames(8);
  EXPECT_NEAR(node(GetParam().button)->scaleX(), 0.85f, 1e-4);
  EXPECT_EQ(parent.gate().IsOpen(), GetParam().gated);
  if (GetParam().gated) {
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(state("MenuOpen"), 1) << "the menu waits for the gate";
    parent.pass();
  }
  EXPECT_EQ(requests(), GetParam().request ? std::vector<std::string>{GetParam().request} : std::vector<std::string>{});
  EXPECT_EQ(state("MenuOpen"), 0);
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuButtons,
                         ::testing::Values(MenuButtonCase{"SettingsButton", nullptr, nullptr, false},
                                           MenuButtonCase{"LikeButton", "RateGame", nullptr, true},
                                           MenuButtonCase{"ShareButton", "Share", nullptr, true},
                                           MenuButtonCase{"MusicButton", nullptr, "pause_music", false}),
                         [](const ::testing::TestParamInfo<MenuButtonCase>& info) {
                           return std::string(info.param.button);
                         });

// With the menu closed only the settings button can be hit at the corner.
TEST_F(FrameTest, ClosedMenuHidesItsButtonsUnderSettings) {
  open();
  tap(centreOf("SettingsButton"));
  EXPECT_EQ(state("MenuOpen"), 1);
  EXPECT_TRUE(requests().empty());
  EXPECT_EQ(effects("PlayButton.mp3"), 1);
  EXPECT_TRUE(engine->store().getBool(kSoundOnKey, false));
  EXPECT_EQ(sprite("MusicButton")->picture(), "BT_On_Music.png");
}

TEST_F(FrameTest, ChoiceButtonLeavesThenAsksForTheInterstitial) {
  open();
  tap(centreOf("ChoiceButton"));
  EXPECT_EQ(layerClass(), "ChooseBunch");
  EXPECT_EQ(requests(), (std::vector<std::string>{"BannerHide", "IntertialCall"}));
  EXPECT_EQ(effects("PlayButton.mp3"), 0);
}

TEST_F(FrameTest, BackKeyAsksForTheInterstitialThenLeaves) {
  open();
  stepSeconds(5);
  backKey();
  stepFrames(1);
  EXPECT_EQ(layerClass(), "ChooseBunch");
  EXPECT_EQ(requests(), (std::vector<std::string>{"IntertialCall", "BannerHide"}));
}

}  // namespace
