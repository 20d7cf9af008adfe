// The end of a level on every toy: the game-over popup with the toy's total, and the popup
// buttons that go home or start the same toy again, as one table of toys and cases.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "play/theme/picture_names.hpp"
#include "screen/shared_state.hpp"
#include "tests/play/play_test.hpp"

namespace {

using engine::Vec2;
using Calls = std::vector<std::pair<std::string, std::string>>;

Calls AudioCalls(engine::Engine& e) {
  Calls calls;
  for (const engine::AudioCall& c : e.audio().log()) calls.emplace_back(c.what, c.file);
  return calls;
}

struct GameOverCase {
  const char* toy;
  int seconds;         // the level length
  int caught;          // fish dropped into the net before the clock runs out
  const char* length;  // the popup's level length
  const char* total;
};

class GameOver : public PlayTest, public ::testing::WithParamInterface<GameOverCase> {};

// At 00:00 the game-over popup opens on the next frame, with the level length, the toy's
// total and the count; the panel grows to full size in 0.3 s.
TEST_P(GameOver, PopupAfterTheClockGivesTheToysTotal) {
  const GameOverCase& c = GetParam();
  toy = c.toy;
  open(1, c.seconds);
  if (c.caught > 0) {
    grab(2);
    catchAndDrop(c.caught);
  }
  stepFrames(c.seconds * 60 - static_cast<int>(engine->frame()));
  engine->audio().clearLog();
  ASSERT_EQ(label("ClockLabel")->text(), "00:00");
  EXPECT_EQ(state("LevelEnded"), 0);
  stepFrames(1);
  EXPECT_EQ(state("LevelEnded"), 1);
  EXPECT_TRUE(node("PopupDimmer")->visible());
  EXPECT_EQ(sprite("PopupPanel")->picture(), "Alert2.png");
  EXPECT_EQ(label("PopupTimeLabel")->text(), c.length);
  EXPECT_EQ(label("PopupTotalLabel")->text(), c.total);
  EXPECT_EQ(label("PopupCaughtLabel")->text(), std::to_string(c.caught));
  EXPECT_EQ(node("PopupTotalLabel")->position(), (Vec2{460, 340}));
  EXPECT_EQ(AudioCalls(*engine), (Calls{{"stop_all_effects", ""}, {"play_effect", "pop_up_open.mp3"}}));
  stepFrames(1);
  EXPECT_TRUE(node("PopupPanel")->visible());
  stepFrames(17);
  EXPECT_FLOAT_EQ(node("PopupPanel")->scaleX(), 1);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(node(Indexed("PopupStar", i))->visible());
    EXPECT_FLOAT_EQ(node(Indexed("PopupStar", i))->scaleX(), 0);
  }
  EXPECT_TRUE(node("PopupTimeLabel")->visible());
  EXPECT_TRUE(node("PopupCaughtLabel")->visible());
}

INSTANTIATE_TEST_SUITE_P(Toys, GameOver,
                         ::testing::Values(GameOverCase{"PlayAreaToy", 180, 2, "03:00", "19"},
                                           GameOverCase{"PlayAreaToy_2", 2, 0, "00:00", "16"},
                                           GameOverCase{"PlayAreaToy_3", 1, 0, "00:00", "18"}),
                         [](const auto& info) { return std::string(info.param.toy); });

struct PopupButtonCase {
  const char* toy;
  bool complete;  // from the level-complete popup; else from the game-over popup
  const char* button;
  int dishBefore;
  const char* nextScreen;
  int dishAfter;
};

class PopupButtons : public PlayTest, public ::testing::WithParamInterface<PopupButtonCase> {
 protected:
  // Ends the level one way or the other and lets the popup grow to full size. A game over
  // comes after a 2 s clock of a level chosen 2 minutes long.
  void endLevel(const PopupButtonCase& c) {
    Dish_Index = c.dishBefore;
    toy = c.toy;
    if (c.complete) {
      open(1, 120);
      grab(2);
      catchAndDrop(scene().theme().total);
    } else {
      Hand_Index = 1;
      Last_Timer_Index = 120;
      Timer_Index = 2;
      go(toy);
      stepSeconds(2);
    }
    stepFrames(1 + 1 + 18);
    ASSERT_EQ(state("LevelEnded"), 1);
    ASSERT_TRUE(node("PopupPanel")->visible());
  }
};

// Each popup button: stop the effects, "Select_Item.mp3", the next screen; replay and next
// dish start the same toy again at the full level length, and next dish steps the dish
// variant 1 -> 2 -> 3 -> 1.
TEST_P(PopupButtons, LeadHomeOrStartTheToyAgain) {
  const PopupButtonCase& c = GetParam();
  endLevel(c);
  if (HasFatalFailure()) return;
  engine->audio().clearLog();
  touchDown(centreOf(c.button));
  stepFrames(1);
  const Calls calls = AudioCalls(*engine);
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], (std::pair<std::string, std::string>{"stop_all_effects", ""}));
  EXPECT_EQ(calls[1], (std::pair<std::string, std::string>{"play_effect", "Select_Item.mp3"}));
  ASSERT_EQ(layerClass(), c.nextScreen);
  EXPECT_EQ(Dish_Index, c.dishAfter);
  if (std::string(c.nextScreen) != c.toy) return;
  const Theme& theme = scene().theme();
  EXPECT_EQ(Timer_Index, 120);
  EXPECT_EQ(label("ClockLabel")->text(), "02:00");
  EXPECT_EQ(state("CaughtCount"), 0);
  EXPECT_EQ(state("LevelEnded"), 0);
  EXPECT_EQ(sprite("ThemeTitle")->picture(), theme.title);
  for (const DishLayer& d : theme.dish) EXPECT_EQ(sprite(d.name)->picture(), DishPicture(d.pictureFormat, c.dishAfter));
  for (const SeatRow& s : theme.seats) EXPECT_TRUE(node(Indexed("FishSprite", s.seat))->visible()) << s.seat;
  stepSeconds(1);
  EXPECT_EQ(label("ClockLabel")->text(), "01:59");
}

INSTANTIATE_TEST_SUITE_P(
    Toys, PopupButtons,
    ::testing::Values(PopupButtonCase{"PlayAreaToy", false, "HomeButton", 1, "MainMenu", 1},
                      PopupButtonCase{"PlayAreaToy", false, "ReplayButton", 1, "PlayAreaToy", 1},
                      PopupButtonCase{"PlayAreaToy", false, "NextDishButton", 1, "PlayAreaToy", 2},
                      PopupButtonCase{"PlayAreaToy_2", false, "ReplayButton", 1, "PlayAreaToy_2", 1},
                      PopupButtonCase{"PlayAreaToy_2", false, "NextDishButton", 3, "PlayAreaToy_2", 1},
                      PopupButtonCase{"PlayAreaToy_2", true, "ReplayButton", 2, "PlayAreaToy_2", 2},
                      PopupButtonCase{"PlayAreaToy_2", true, "NextDishButton", 1, "PlayAreaToy_2", 2},
                      PopupButtonCase{"PlayAreaToy_3", false, "ReplayButton", 2, "PlayAreaToy_3", 2},
                      PopupButtonCase{"PlayAreaToy_3", false, "NextDishButton", 1, "PlayAreaToy_3", 2},
                      PopupButtonCase{"PlayAreaToy_3", false, "NextDishButton", 3, "PlayAreaToy_3", 1},
                      PopupButtonCase{"PlayAreaToy_3", false, "HomeButton", 1, "MainMenu", 1}),
    [](const auto& info) {
      return std::string(info.param.toy) + (info.param.complete ? "Complete" : "GameOver") + info.param.button +
             "FromDish" + std::to_string(info.param.dishBefore);
    });

}  // namespace
