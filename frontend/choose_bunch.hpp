// The choice screen: leaf through three theme cards with the arrows, touch the card on
// show, pick the level length in the time popup, then the hand that holds the rod; that
// last touch starts the card's play scene. The back button and the back key (from any
// state) lead to the main menu.
#pragma once

#include <array>

#include "engine/sprite.hpp"
#include "screen/scene_layer.hpp"

class ChooseBunch : public SceneLayer {
 public:
  const char* className() const override { return "ChooseBunch"; }
  bool setup() override;
  // Back button, arrows and cards, in that order, while no popup is open; the first hit acts.
  void TouchOnSprite();
  // ChosenCard (0 before a card is touched) and OpenPopup ("none", "time" or "hand").
  void dumpState(nlohmann::json& out) const override;

 protected:
  void onTouchBegan(const engine::TouchSet& touches) override;
  void onBackKey() override;

 private:
  void addCards();
  void addTimePopup();
  void addHandPopup();
  void touchTimePopup();
  void touchHandPopup();
  void selectTimeRow(int row);
  void cardLeaves(int card);
  void cardEnters(int card);
  void openPopup(engine::Sprite* popup);

  // The last touch in the layer's, the card panel's and the two popups' own coordinates.
  engine::Vec2 TouchPoint, PanelTouchPoint, TimeTouchPoint, HandTouchPoint;
  int ChosenCard = 0;  // 1..3 once a card was touched

  engine::Sprite* Background = nullptr;
  engine::Sprite* BackButton = nullptr;
  engine::Sprite* Title = nullptr;
  engine::Sprite* CardPanel = nullptr;
  std::array<engine::Sprite*, 4> Card{};      // index 1..3
  std::array<engine::Sprite*, 4> CardPlay{};  // index 1..3
  engine::Sprite* LeftArrow = nullptr;
  engine::Sprite* RightArrow = nullptr;
  engine::Sprite* Dimmer = nullptr;
  engine::Sprite* TimePopup = nullptr;
  std::array<engine::Sprite*, 5> TimeRadio{};  // index 1..4
  std::array<engine::Sprite*, 5> TimeRow{};    // index 1..4: invisible hit areas
  engine::Sprite* DoneButton = nullptr;
  engine::Sprite* CancelButton = nullptr;
  engine::Sprite* HandPopup = nullptr;
  engine::Sprite* LeftHand = nullptr;
  engine::Sprite* RightHand = nullptr;
};
