/*
 * Builds the cards and both popups once, hidden, then shows and hides them as the player chooses.
 * A touch is converted into four coordinate spaces and goes to one handler, picked by which popup
 * is visible. The choices travel through shared values: `Level_Index` is the card on show,
 * `Timer_Index` the level length and `Hand_Index` the hand. `ChosenCard` is set when a card is
 * touched and read when a hand is touched, which starts the play scene.
 */
#include "frontend/choose_bunch.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "frontend/sprite_build.hpp"
#include "host/interface_jni.hpp"
#include "screen/navigation.hpp"
#include "screen/node_name.hpp"
#include "screen/shared_state.hpp"

namespace {

constexpr int kPopupZ = 9999;
// The opacity is also the arrow's state: `TouchOnSprite` accepts an arrow only at exactly this
// value.
constexpr int kArrowLive = 255;
constexpr int kArrowDimmed = 150;
constexpr double kCardSeconds = 0.3;      // a card shrinking away or growing in
constexpr double kCardEnterDelay = 0.31;  // a new card waits for the old one to go
constexpr double kPopupSeconds = 0.3;

// Seconds of the level clock per time row; 500 is the level without clock.
constexpr int kRowSeconds[5] = {0, 120, 180, 300, 500};
// Design positions of the time rows' radios and hit areas, in the popup's own pixels.
constexpr engine::Vec2 kRadioAt[5] = {{}, {170, 446}, {170, 369}, {170, 298}, {170, 223}};
constexpr engine::Vec2 kRowAt[5] = {{}, {295, 446}, {295, 369}, {295, 299}, {295, 224}};
constexpr const char* kRadioOn = "Alert_Time_Redio_BT2.png";
constexpr const char* kRadioOff = "Alert_Time_Redio_BT1.png";
constexpr const char* kCardPictures[4] = {"", "Level_1.png", "Level2.png", "Level3.png"};

void PlayClick() { engine::Engine::current().audio().playEffect("ClickOnButton.mp3", 1.0f, 0.0f, 1.0f); }

// `p` must be in the coordinates of the sprite's parent, so a card is tested with
// `PanelTouchPoint` and a time row with `TimeTouchPoint`. Hidden sprites are never hit.
bool Touched(const engine::Sprite* s, engine::Vec2 p) { return s->visible() && s->boundingBox().contains(p); }

}  // namespace

bool ChooseBunch::setup() {
  if (!beginSetup(kStretchRule, true)) return false;
  // This is the length of row 2, the row whose radio `addTimePopup` draws as on. Change the two
  // together.
  Timer_Index = 180;
  const engine::Vec2 centre{WinSize.width / 2, WinSize.height / 2};
  Background = AddStretchedSprite(*this, "Level_BG.png", "Background", centre, ScaleX, ScaleY);
  BackButton = AddSprite(*this, "Next_BT.png", "BackButton", GetPositionMin({50, 1070}), MinScale);
  Title = AddSprite(*this, "Choose_Title.png", "Title", GetPositionMin({350, 1015}), 0.8f * MinScale);
  CardPanel = AddSprite(*this, "Level_Sub_BG.png", "CardPanel", GetPositionMin({320, 488}), MinScale);
  // The cards and arrows become children of `CardPanel`, so the panel has to exist first.
  addCards();
  Dimmer = AddStretchedSprite(*this, "AlertBlack.png", "Dimmer", GetPositionMin({320, 568}), ScaleX, ScaleY, kPopupZ);
  Dimmer->setOpacity(150);
  Dimmer->setVisible(false);
  addTimePopup();
  addHandPopup();
  InterfaceJNI::BannerHide();
  return true;
}

void ChooseBunch::addCards() {
  for (int n = 1; n <= 3; ++n) {
    Card[n] = AddSprite(*CardPanel, kCardPictures[n], Indexed("Card", n), {320, 375}, 1);
    // Being a child of its card, this button shrinks and grows with it. It is not tested for
    // touches: the whole card is the hit area.
    CardPlay[n] = AddSprite(*Card[n], "BT_Play_Choose.png", Indexed("CardPlay", n), {290, 40}, 1);
  }
  for (int n = 1; n <= 3; ++n) {
    // All three cards share one position, so they start hidden at scale 0 and only the current one
    // grows in.
    Card[n]->setScale(0);
    Card[n]->setVisible(false);
  }
  LeftArrow = AddSprite(*CardPanel, "Next_BT.png", "LeftArrow", {185, 75}, 1);
  RightArrow = AddSprite(*CardPanel, "Next_BT.png", "RightArrow", {455, 75}, 1);
  RightArrow->setScaleX(-1);
  LeftArrow->setOpacity(kArrowLive);
  RightArrow->setOpacity(kArrowLive);

  // Level_Index is kept between visits, within 1..3.
  if (Level_Index < 1) Level_Index = 1;
  if (Level_Index > 3) Level_Index = 3;
  using namespace engine::act;
  Card[Level_Index]->runAction(sequence(show(), scaleTo(kCardSeconds, 1)));
  // An arrow is dimmed where there is no further card: left at card 1, right at card 3.
  if (Level_Index == 1) LeftArrow->setOpacity(kArrowDimmed);
  if (Level_Index == 3) RightArrow->setOpacity(kArrowDimmed);
}

void ChooseBunch::addTimePopup() {
  // Scale 0 is the start of the growth that `openPopup` runs.
  TimePopup = AddSprite(*this, "Alert_Time_Challenging_Alert.png", "TimePopup", GetPositionMin({320, 568}), 0, kPopupZ);
  TimePopup->setVisible(false);
  for (int row = 1; row <= 4; ++row) {
    TimeRadio[row] =
        AddSprite(*TimePopup, row == 2 ? kRadioOn : kRadioOff, Indexed("TimeRadio", row), kRadioAt[row], 1);
    TimeRow[row] = AddSprite(*TimePopup, "Alert_Time_BT_Dummy.png", Indexed("TimeRow", row), kRowAt[row], 1);
    TimeRow[row]->setOpacity(0);  // invisible but touchable
  }
  DoneButton = AddSprite(*TimePopup, "Alert_Time_BT_Done.png", "DoneButton", {175, 100}, 1);
  CancelButton = AddSprite(*TimePopup, "Alert_Time_BT_Cancel.png", "CancelButton", {405, 100}, 1);
}

void ChooseBunch::addHandPopup() {
  HandPopup = AddSprite(*this, "Alert_Hand_popup.png", "HandPopup", GetPositionMin({320, 568}), 0, kPopupZ);
  HandPopup->setVisible(false);
  LeftHand = AddSprite(*HandPopup, "Alert_Hand_left_hand.png", "LeftHand", {144, 240}, 0.95f);
  RightHand = AddSprite(*HandPopup, "Alert_Hand_Right_hand.png", "RightHand", {399, 150}, 0.95f);
}

void ChooseBunch::onTouchBegan(const engine::TouchSet& touches) {
  // Only the first touch of the set counts.
  const engine::Vec2 world = touches.front().location;
  TouchPoint = toNodeSpace(world);
  PanelTouchPoint = CardPanel->toNodeSpace(world);
  TimeTouchPoint = TimePopup->toNodeSpace(world);
  HandTouchPoint = HandPopup->toNodeSpace(world);
  // An open popup takes the touch even when none of its own parts is hit, so nothing behind it
  // reacts.
  if (TimePopup->visible()) {
    touchTimePopup();
  } else if (HandPopup->visible()) {
    touchHandPopup();
  } else {
    TouchOnSprite();
  }
}

void ChooseBunch::touchTimePopup() {
  for (int row = 1; row <= 4; ++row) {
    if (Touched(TimeRow[row], TimeTouchPoint)) {
      selectTimeRow(row);
      return;
    }
  }
  if (Touched(DoneButton, TimeTouchPoint)) {
    openPopup(HandPopup);
    Dimmer->setVisible(true);
    TimePopup->setVisible(false);  // keeps its scale
  } else if (Touched(CancelButton, TimeTouchPoint)) {
    Dimmer->setVisible(false);
    TimePopup->setVisible(false);
    for (engine::Sprite* popup : {TimePopup, HandPopup}) {
      popup->stopAllActions();  // a popup still growing must not grow on behind the scenes
      popup->setScale(0);
    }
    Timer_Index = 180;  // the radios keep showing the last row touched
  }
}

void ChooseBunch::selectTimeRow(int row) {
  for (int r = 1; r <= 4; ++r) TimeRadio[r]->setPicture(r == row ? kRadioOn : kRadioOff);
  // Touching row 3, for example, lights the third radio and sets 300 seconds.
  Timer_Index = kRowSeconds[row];
}

void ChooseBunch::touchHandPopup() {
  if (Touched(LeftHand, HandTouchPoint)) {
    Hand_Index = 1;
  } else if (Touched(RightHand, HandTouchPoint)) {
    Hand_Index = 2;
  } else {
    // A touch beside both hands changes nothing and leaves the popup open.
    return;
  }
  Last_Timer_Index = Timer_Index;
  // Each card starts its theme's play scene.
  if (ChosenCard >= 1 && ChosenCard <= 3) navigation::ToThemePlay(ChosenCard);
  Dimmer->setVisible(false);
  TimePopup->setScale(0);
  HandPopup->setScale(0);
}

void ChooseBunch::TouchOnSprite() {
  if (BackButton->boundingBox().contains(TouchPoint)) {
    PlayClick();
    navigation::ToMainMenu();
    return;
  }
  // A touch on a dimmed arrow is not used up here: it goes on to the tests below and may hit a
  // card.
  if (Touched(LeftArrow, PanelTouchPoint) && LeftArrow->opacity() == kArrowLive) {
    LeftArrow->setOpacity(kArrowLive);
    RightArrow->setOpacity(kArrowLive);
    PlayClick();
    const int was = Level_Index--;
    // From card 3, `was` is 3: the index becomes 2, card 3 leaves, card 2 enters and both arrows
    // stay live. From card 2 the index becomes 1 and the left arrow is dimmed.
    if (was <= 2) {
      Level_Index = 1;
      LeftArrow->setOpacity(kArrowDimmed);
      cardLeaves(2);
      cardEnters(1);
    } else {
      cardLeaves(3);
      cardEnters(2);
    }
    return;
  }
  if (Touched(RightArrow, PanelTouchPoint) && RightArrow->opacity() == kArrowLive) {
    LeftArrow->setOpacity(kArrowLive);
    RightArrow->setOpacity(kArrowLive);
    PlayClick();
    const int was = Level_Index++;
    // The right arrow is dimmed at card 3, so `was` is 1 or 2 here: 1 leads to card 2 with both
    // arrows live, 2 leads to card 3 and dims this arrow.
    if (was == 1) {
      cardLeaves(1);
      cardEnters(2);
    } else {
      RightArrow->setOpacity(kArrowDimmed);
      cardLeaves(2);
      cardEnters(3);
    }
    return;
  }
  for (int n = 1; n <= 3; ++n) {
    // Visibility decides, not `Level_Index`: a card that is still shrinking away can be touched
    // and is then the one chosen.
    if (Touched(Card[n], PanelTouchPoint)) {
      PlayClick();
      ChosenCard = n;
      Dimmer->setVisible(true);
      openPopup(TimePopup);
      return;
    }
  }
}

void ChooseBunch::cardLeaves(int card) {
  using namespace engine::act;
  // A card may still be on its way in from a quick earlier touch: it leaves from where it is.
  Card[card]->stopAllActions();
  // The closing `hide` matters because `Touched` goes by visibility, not by size.
  Card[card]->runAction(sequence(show(), scaleTo(kCardSeconds, 0), hide()));
}

void ChooseBunch::cardEnters(int card) {
  using namespace engine::act;
  Card[card]->stopAllActions();
  // The old card is gone after 0.3 s, this one appears at 0.31 s and is full size at 0.61 s. A
  // card called back while shrinking keeps its present size during the wait and grows from there.
  Card[card]->runAction(sequence(wait(kCardEnterDelay), show(), scaleTo(kCardSeconds, 1)));
}

void ChooseBunch::openPopup(engine::Sprite* popup) {
  using namespace engine::act;
  // Popups are children of the layer and so grow to `MinScale`; cards grow to 1 because their
  // panel already has that scale.
  popup->runAction(sequence(show(), scaleTo(kPopupSeconds, MinScale)));
}

void ChooseBunch::onBackKey() { navigation::ToMainMenu(); }

void ChooseBunch::dumpState(nlohmann::json& out) const {
  out["ChosenCard"] = ChosenCard;
  // The time popup is tested first, in the same order as in `onTouchBegan`.
  out["OpenPopup"] = TimePopup->visible() ? "time" : HandPopup->visible() ? "hand" : "none";
}
