/*
 * Plays through the card choice screen as a player would: it opens the screen on a card, taps
 * nodes at their centres, steps time so animations finish, and then reads the result. Results come
 * from the nodes themselves, the layer's dumped state, the audio log and the shared indexes that
 * carry the choices into the play scene. The usual path is card, time popup, hand popup, play
 * scene, and the helpers of the base fixture walk it up to the point a test needs. Those indexes
 * live outside the screen, so tests give them a telling value before the step that should change
 * them. Parameterized suites run one scenario over a table of rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "host/request_log.hpp"
#include "screen/node_name.hpp"
#include "screen/shared_state.hpp"
#include "tests/support/scene_fixture.hpp"

namespace {

// Shared helpers for the tests below. They rely on Level_Index naming the card on show, so a test
// that leafs must let the change finish before it opens a popup.
class ChooseBunchTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The request log is not part of the fixture, so without this it could still hold requests
    // from an earlier test.
    host::clearRequestLog();
  }
  // The choice screen on card `level`, after its card has grown in.
  void openOn(int level) {
    // Set before the screen is opened, because the screen picks its first card from it. The audio
    // log is cleared last, so clicks() counts from the moment the screen is ready.
    Level_Index = level;
    go("ChooseBunch");
    stepSeconds(0.5);
    engine->audio().clearLog();
  }
  void tapNode(const std::string& name) {
    tap(centreOf(name));
    stepSeconds(0.5);  // a child's pause, long enough for any popup to grow
  }
  // Taps the card on show, which also logs one click; tests that expect silence afterwards clear
  // the audio log first.
  void openTimePopup() { tapNode(Indexed("Card", Level_Index)); }
  void openHandPopup() {
    openTimePopup();
    tapNode("DoneButton");
  }
  // Returns "none", "time" or "hand" as the layer reports it. A missing key gives "?", which
  // matches none of them, so the comparison fails instead of throwing.
  std::string openPopup() const {
    nlohmann::json s = nlohmann::json::object();
    layer()->dumpState(s);
    return s.value("OpenPopup", "?");
  }
  // Counts click sounds since the log was last cleared; other effects are left out.
  int clicks() const {
    const auto& log = engine->audio().log();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const engine::AudioCall& c) {
      return c.what == "play_effect" && c.file == "ClickOnButton.mp3";
    }));
  }
  // The card on show: the one visible at full size, 0 when none or more than one is.
  int cardShown() const {
    // A card counts as soon as its scale is above 0, even half grown. In the gap between two cards
    // none counts and the result is 0, so callers wait for the change to end.
    int shown = 0;
    for (int n = 1; n <= 3; ++n) {
      const engine::Node* c = node(Indexed("Card", n));
      if (c->visible() && c->scaleX() > 0) {
        if (shown) return 0;
        shown = n;
      }
    }
    return shown;
  }
};

TEST_F(ChooseBunchTest, OpensOnTheCardOfLevelIndexWithTimeResetAndTheBannerHidden) {
  // A value other than the default, so that the reset to 180 on opening can be seen.
  Timer_Index = 300;
  openOn(2);
  EXPECT_EQ(cardShown(), 2);
  EXPECT_FLOAT_EQ(node("Card[2]")->scaleX(), 1);
  EXPECT_EQ(Timer_Index, 180);
  // The picture ending in BT2 marks the chosen row, BT1 the others; row 2 stands for 180 seconds.
  EXPECT_EQ(sprite("TimeRadio[2]")->picture(), "Alert_Time_Redio_BT2.png");
  EXPECT_EQ(sprite("TimeRadio[1]")->picture(), "Alert_Time_Redio_BT1.png");
  EXPECT_EQ(openPopup(), "none");
  EXPECT_EQ(state("ChosenCard"), 0);
  // Must stop the test when it fails, since back() on an empty log is undefined.
  ASSERT_FALSE(host::requestLog().empty());
  EXPECT_EQ(host::requestLog().back().name, "BannerHide");
}

// Leafing with the arrows: where the screen ends up and how the arrows look then.
struct LeafRow {
  // An opacity of 150 marks an arrow dimmed at its end of the cards, 255 one that works. A tap on
  // a dimmed arrow makes no click.
  int from;
  const char* arrow;
  int to;
  int leftOpacity, rightOpacity;
  int clicks;
};

// The base already is a gtest fixture, so WithParamInterface just adds GetParam to it; the other
// parameterized suites here do the same.
class ChooseBunchLeaf : public ChooseBunchTest, public ::testing::WithParamInterface<LeafRow> {};

TEST_P(ChooseBunchLeaf, ArrowsStepThroughTheCardsAndDimAtTheEnds) {
  const LeafRow& r = GetParam();
  openOn(r.from);
  tapNode(r.arrow);
  // A change of cards takes 37 frames, more than the 30 that tapNode waits, so cardShown needs
  // this second half second.
  stepSeconds(0.5);
  EXPECT_EQ(Level_Index, r.to);
  EXPECT_EQ(cardShown(), r.to);
  EXPECT_EQ(node("LeftArrow")->opacity(), r.leftOpacity);
  EXPECT_EQ(node("RightArrow")->opacity(), r.rightOpacity);
  EXPECT_EQ(clicks(), r.clicks);
}

INSTANTIATE_TEST_SUITE_P(Cards, ChooseBunchLeaf,
                         ::testing::Values(LeafRow{1, "LeftArrow", 1, 150, 255, 0},  // dimmed: nothing happens
                                           LeafRow{3, "RightArrow", 3, 255, 150, 0},
                                           LeafRow{1, "RightArrow", 2, 255, 255, 1},
                                           LeafRow{2, "RightArrow", 3, 255, 150, 1},
                                           LeafRow{3, "LeftArrow", 2, 255, 255, 1},
                                           LeafRow{2, "LeftArrow", 1, 150, 255, 1}),
                         [](const ::testing::TestParamInfo<LeafRow>& info) {
                           // Gives names such as RightArrowFrom1; arrow and start card together
                           // keep them unique, as gtest requires.
                           return std::string(info.param.arrow) + "From" + std::to_string(info.param.from);
                         });

// Card 1 leaving and card 2 entering, frame by frame after the frame of the touch.
struct ChangeRow {
  int frame;
  bool oldVisible;
  float oldScale;
  bool newVisible;
  float newScale;
};

TEST_F(ChooseBunchTest, ACardLeavesIn0_3SecondsAndTheNextEntersAfter0_31) {
  openOn(1);
  // At 60 frames a second the old card shrinks over 18 frames, so frame 9 shows 0.5. The new one
  // waits 0.31 s and then grows for 0.3 s: frame 28 is at 0.466667 s, and (0.466667 - 0.31) / 0.3
  // = 0.522222. Frame 37 is past 0.61 s, so the scale stops at 1.
  const ChangeRow rows[] = {
      {1, true, 1 - 1.0f / 18, false, 0}, {9, true, 0.5f, false, 0},       {17, true, 1.0f / 18, false, 0},
      {18, false, 0, false, 0},           {19, false, 0, true, 0.022222f}, {28, false, 0, true, 0.522222f},
      {36, false, 0, true, 0.966667f},    {37, false, 0, true, 1},
  };
  touchDown(centreOf("RightArrow"));
  stepFrames(1);  // the frame of the touch
  int frame = 0;
  for (const ChangeRow& r : rows) {
    // Steps by the difference to the last row, so the rows must stay in ascending order.
    stepFrames(r.frame - frame);
    frame = r.frame;
    SCOPED_TRACE("frame " + std::to_string(r.frame));
    EXPECT_EQ(node("Card[1]")->visible(), r.oldVisible);
    EXPECT_NEAR(node("Card[1]")->scaleX(), r.oldScale, 1e-4);
    EXPECT_EQ(node("Card[2]")->visible(), r.newVisible);
    EXPECT_NEAR(node("Card[2]")->scaleX(), r.newScale, 1e-4);
  }
}

TEST_F(ChooseBunchTest, QuickArrowTapsEndOnOneCard) {
  openOn(1);
  tap(centreOf("RightArrow"));
  // The second tap comes while card 1 is still leaving and card 2 has not entered yet.
  stepFrames(4);
  tap(centreOf("RightArrow"));
  stepSeconds(1.5);
  EXPECT_EQ(Level_Index, 3);
  EXPECT_EQ(cardShown(), 3);
  // cardShown skips a visible card at scale 0, so this checks separately that the overtaken card 2
  // was not left showing.
  EXPECT_FALSE(node("Card[2]")->visible());
}

TEST_F(ChooseBunchTest, ATouchedCardOpensTheTimePopupOverTheDimmer) {
  openOn(3);
  tapNode("Card[3]");
  EXPECT_EQ(state("ChosenCard"), 3);
  EXPECT_EQ(openPopup(), "time");
  EXPECT_TRUE(node("Dimmer")->visible());
  EXPECT_EQ(node("Dimmer")->opacity(), 150);
  EXPECT_FLOAT_EQ(node("TimePopup")->scaleX(), 1);  // MinScale on this window
  EXPECT_EQ(clicks(), 1);
  // Done swaps one popup for the other, and the dimmer stays up throughout.
  tapNode("DoneButton");
  EXPECT_EQ(openPopup(), "hand");
  EXPECT_TRUE(node("Dimmer")->visible());
  EXPECT_FALSE(node("TimePopup")->visible());
}

TEST_F(ChooseBunchTest, CancelForgetsTheTimeButNotTheRadio) {
  openOn(1);
  openTimePopup();
  tapNode("TimeRow[1]");
  EXPECT_EQ(Timer_Index, 120);
  EXPECT_EQ(sprite("TimeRadio[1]")->picture(), "Alert_Time_Redio_BT2.png");
  EXPECT_EQ(sprite("TimeRadio[2]")->picture(), "Alert_Time_Redio_BT1.png");
  tapNode("CancelButton");
  // Cancel puts the time back to 180 but leaves the radio pictures on row 1. Play takes its time
  // from Timer_Index, so the scene started further down gets 180, not 120.
  EXPECT_EQ(Timer_Index, 180);
  EXPECT_EQ(openPopup(), "none");
  EXPECT_FALSE(node("Dimmer")->visible());
  EXPECT_FLOAT_EQ(node("TimePopup")->scaleX(), 0);

  openTimePopup();
  EXPECT_EQ(openPopup(), "time");
  EXPECT_EQ(Timer_Index, 180);
  EXPECT_EQ(sprite("TimeRadio[1]")->picture(), "Alert_Time_Redio_BT2.png") << "the radios keep their last state";
  tapNode("DoneButton");
  tapNode("LeftHand");
  EXPECT_EQ(layerClass(), "PlayAreaToy");
  EXPECT_EQ(Timer_Index, 180);
  EXPECT_EQ(Last_Timer_Index, 180);
}

// A time row, then a hand: what the play scene receives.
struct ChoiceRow {
  int row;
  const char* hand;
  int seconds;
  int handIndex;
};

class ChooseBunchChoice : public ChooseBunchTest, public ::testing::WithParamInterface<ChoiceRow> {};

TEST_P(ChooseBunchChoice, AHandStoresTheChoicesAndStartsPlay) {
  const ChoiceRow& r = GetParam();
  openOn(1);
  // Neither hand stores 0, so the check below cannot pass on a leftover value.
  Hand_Index = 0;
  openTimePopup();
  tapNode(Indexed("TimeRow", r.row));
  // Looks at all four radios: the tapped row must be on and the three others off, including row 2,
  // which was on at the start.
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(sprite(Indexed("TimeRadio", n))->picture(),
              n == r.row ? "Alert_Time_Redio_BT2.png" : "Alert_Time_Redio_BT1.png");
  }
  tapNode("DoneButton");
  // A plain tap will do, as the play scene is already in place when it returns.
  tap(centreOf(r.hand));
  EXPECT_EQ(layerClass(), "PlayAreaToy");
  EXPECT_EQ(Hand_Index, r.handIndex);
  EXPECT_EQ(Last_Timer_Index, r.seconds);
  EXPECT_EQ(Timer_Index, r.seconds);
}

// Covers the four times, with each hand used twice: left stores 1 and right stores 2.
INSTANTIATE_TEST_SUITE_P(Rows, ChooseBunchChoice,
                         ::testing::Values(ChoiceRow{1, "LeftHand", 120, 1}, ChoiceRow{2, "RightHand", 180, 2},
                                           ChoiceRow{3, "LeftHand", 300, 1}, ChoiceRow{4, "RightHand", 500, 2}),
                         [](const ::testing::TestParamInfo<ChoiceRow>& info) {
                           return "Row" + std::to_string(info.param.row) + info.param.hand;
                         });

TEST_F(ChooseBunchTest, ATouchOutsideBothHandsChangesNothing) {
  openOn(2);
  openHandPopup();
  engine->audio().clearLog();  // the card touched on the way clicked; the popups never do
  // Neither 1 nor 2, so a write by either hand would show.
  Hand_Index = 7;
  const engine::Rect popup = node("HandPopup")->worldBoundingBox();
  const engine::Vec2 spots[] = {
      {popup.x + popup.width * 0.75f, popup.y + popup.height * 0.8f},  // the popup's empty upper right
      {popup.x + popup.width * 0.2f, popup.y + popup.height * 0.1f},   // its empty lower left
      centreOf("BackButton"),
      centreOf("LeftArrow"),
      {2, 2}};
  for (engine::Vec2 p : spots) {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
    // Guards the test itself: if the layout moved a hand under one of these spots, the tap would
    // rightly start play.
    for (const char* hand : {"LeftHand", "RightHand"}) ASSERT_FALSE(node(hand)->worldBoundingBox().contains(p));
    tap(p);
    stepSeconds(0.5);
    EXPECT_EQ(layerClass(), "ChooseBunch");
    EXPECT_EQ(openPopup(), "hand");
    EXPECT_EQ(Hand_Index, 7);
  }
  EXPECT_EQ(clicks(), 0);
}

// While a popup is open the screen below it does not react.
struct BelowRow {
  // Must be spelled as the layer reports it, "time" or "hand", because the test compares it with
  // openPopup().
  const char* popup;
  const char* target;
};

class ChooseBunchBelow : public ChooseBunchTest, public ::testing::WithParamInterface<BelowRow> {};

TEST_P(ChooseBunchBelow, BackButtonArrowsAndCardsDoNotReactUnderAPopup) {
  // On the middle card both arrows are live, so a missing reaction is due to the popup and not to
  // a dimmed arrow.
  openOn(2);
  if (std::string(GetParam().popup) == "time")
    openTimePopup();
  else
    openHandPopup();
  engine->audio().clearLog();
  engine::Vec2 p = centreOf(GetParam().target);
  if (std::string(GetParam().target) == "Card[2]") {
    // A corner of the card that no popup covers.
    const engine::Rect card = node("Card[2]")->worldBoundingBox();
    // The popups lie over the card's centre, so the tap goes 12 units in from its lower left
    // corner.
    p = {card.x + 12, card.y + 12};
  }
  for (const char* popup : {"TimePopup", "HandPopup"}) ASSERT_FALSE(node(popup)->worldBoundingBox().contains(p));
  tap(p);
  // Longer than a whole change of cards, so a change started by mistake would have finished and be
  // seen below.
  stepSeconds(1);
  EXPECT_EQ(layerClass(), "ChooseBunch");
  EXPECT_EQ(openPopup(), GetParam().popup);
  EXPECT_EQ(Level_Index, 2);
  EXPECT_EQ(cardShown(), 2);
  // Still 2 from the tap that opened the popup.
  EXPECT_EQ(state("ChosenCard"), 2);
  EXPECT_EQ(clicks(), 0);
}

INSTANTIATE_TEST_SUITE_P(Popups, ChooseBunchBelow,
                         ::testing::Values(BelowRow{"time", "BackButton"}, BelowRow{"time", "LeftArrow"},
                                           BelowRow{"time", "RightArrow"}, BelowRow{"time", "Card[2]"},
                                           BelowRow{"hand", "BackButton"}, BelowRow{"hand", "LeftArrow"},
                                           BelowRow{"hand", "RightArrow"}, BelowRow{"hand", "Card[2]"}),
                         [](const ::testing::TestParamInfo<BelowRow>& info) {
                           std::string target = info.param.target;
                           // gtest names may hold just letters, digits and underscores, so the
                           // brackets go: "Card[2]" under the time popup becomes timeOverCard2.
                           target.erase(std::remove_if(target.begin(), target.end(),
                                                       [](char c) { return c == '[' || c == ']'; }),
                                        target.end());
                           return std::string(info.param.popup) + "Over" + target;
                         });

class ChooseBunchBack : public ChooseBunchTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChooseBunchBack, TheBackKeyLeadsToTheMainMenuFromAnyState) {
  openOn(2);
  // Made a std::string so that the comparisons look at the text and not at the pointers; "none"
  // opens nothing.
  const std::string state = GetParam();
  if (state == "time") openTimePopup();
  if (state == "hand") openHandPopup();
  ASSERT_EQ(openPopup(), state);
  backKey();
  stepFrames(1);
  EXPECT_EQ(layerClass(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(States, ChooseBunchBack, ::testing::Values("none", "time", "hand"));

TEST_F(ChooseBunchTest, OtherKeysDoNothing) {
  openOn(1);
  engine->post(engine::KeyReleased{engine::kBackKey + 1});
  stepFrames(2);
  EXPECT_EQ(layerClass(), "ChooseBunch");
}

TEST_F(ChooseBunchTest, TheBackButtonClicksAndLeadsToTheMainMenu) {
  openOn(1);
  tap(centreOf("BackButton"));
  EXPECT_EQ(layerClass(), "MainMenu");
  // The log belongs to the engine, not to the scene, so the click can still be read after the
  // switch.
  EXPECT_EQ(clicks(), 1);
}

TEST_F(ChooseBunchTest, LevelIndexSurvivesAVisitToTheMainMenu) {
  openOn(1);
  tapNode("RightArrow");
  tapNode("BackButton");
  ASSERT_EQ(layerClass(), "MainMenu");
  // Changed while the main menu shows, to tell the two apart: reopening the screen resets the time
  // to 180 but keeps the card.
  Timer_Index = 300;
  tapNode("PlayButton");
  ASSERT_EQ(layerClass(), "ChooseBunch");
  EXPECT_EQ(Level_Index, 2);
  EXPECT_EQ(cardShown(), 2);
  EXPECT_EQ(node("LeftArrow")->opacity(), 255);
  EXPECT_EQ(node("RightArrow")->opacity(), 255);
  EXPECT_EQ(Timer_Index, 180);
}

struct CardRow {
  int card;
  const char* scene;
};

class ChooseBunchStart : public ChooseBunchTest, public ::testing::WithParamInterface<CardRow> {};

TEST_P(ChooseBunchStart, EachCardStartsItsPlayScene) {
  openOn(GetParam().card);
  // Goes through the time popup without picking a row, so the card alone decides which scene
  // starts.
  openHandPopup();
  tap(centreOf("RightHand"));
  EXPECT_EQ(layerClass(), GetParam().scene);
  EXPECT_EQ(Hand_Index, 2);
}

INSTANTIATE_TEST_SUITE_P(Cards, ChooseBunchStart,
                         ::testing::Values(CardRow{1, "PlayAreaToy"}, CardRow{2, "PlayAreaToy_2"},
                                           CardRow{3, "PlayAreaToy_3"}),
                         [](const ::testing::TestParamInfo<CardRow>& info) { return std::string(info.param.scene); });

struct WindowRow {
  int width, height;
};

class ChooseBunchWindow : public ChooseBunchTest, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(ChooseBunchWindow, ThePopupsWorkOnOtherWindowShapes) {
  // SetUp has already made an engine, which is let go before one of another size is built; nothing
  // from the old scene may be used after this.
  engine.reset();
  makeEngine(GetParam().width, GetParam().height);
  openOn(3);
  const engine::Rect bg = node("Background")->worldBoundingBox();
  // The background must fill the window exactly in both directions, whatever its proportions.
  EXPECT_NEAR(bg.width, GetParam().width, 0.01);
  EXPECT_NEAR(bg.height, GetParam().height, 0.01);
  openTimePopup();
  tapNode("TimeRow[3]");
  EXPECT_EQ(Timer_Index, 300);
  tapNode("DoneButton");
  tap(centreOf("LeftHand"));
  EXPECT_EQ(layerClass(), "PlayAreaToy_3");
  EXPECT_EQ(Last_Timer_Index, 300);
}

// Two upright windows of different proportions and one wider than tall. Taps go to node centres,
// so they follow the layout in each.
INSTANTIATE_TEST_SUITE_P(Shapes, ChooseBunchWindow,
                         ::testing::Values(WindowRow{1080, 1920}, WindowRow{768, 1024}, WindowRow{1536, 1136}),
                         [](const ::testing::TestParamInfo<WindowRow>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
