// The title screen: the title, theme 2's toy turning as decoration (sixteen fish that blink,
// open and shut their mouths and ride the dish, never caught), and the More games, Play and
// Like buttons. The back key does nothing here.
#pragma once

#include <array>

#include "engine/sprite.hpp"
#include "frontend/title_group.hpp"
#include "play/theme2/toy.hpp"
#include "screen/scene_layer.hpp"

class MainMenu : public SceneLayer {
 public:
  const char* className() const override { return "MainMenu"; }
  bool setup() override;

  // One mouth step of fish n (1..16): a shut mouth opens, an open one shuts, with the
  // pictures of the fish's cycle design; then the next step waits on its eye.
  void Fish_Call(int n);
  // Starts the centre wobble and every seat's endless ride, once.
  void RoundAnimation();
  // Sets seat `seat`'s z-order to `z` (1 under the rim, 3 over it).
  void SetLocalZorderCall(int seat, int z);
  // Tests More games, Play and Like at TouchPoint, in that order; the first hit acts.
  void TouchOnSprite();

 protected:
  void onTouchBegan(const engine::TouchSet& touches) override;

 private:
  void addToy();
  void addButtons();

  engine::Vec2 TouchPoint;  // where the last touch began, layer coordinates
  engine::Sprite* Background = nullptr;
  TitleGroup Title;
  engine::Sprite* DishDown = nullptr;
  engine::Sprite* DishRim = nullptr;
  // Index 1..16; index 0 stays null.
  std::array<engine::Sprite*, kTheme2Seats + 1> FishSeat{};
  std::array<engine::Sprite*, kTheme2Seats + 1> FishSprite{};
  std::array<engine::Sprite*, kTheme2Seats + 1> FishEye{};
  engine::Sprite* MoreGamesButton = nullptr;
  engine::Sprite* PlayHalo = nullptr;
  engine::Sprite* PlayButton = nullptr;
  engine::Sprite* LikeButton = nullptr;
};
