// The title screen: the title, theme 2's toy turning as decoration (sixteen fish that blink,
// open and shut their mouths and ride the dish, never caught), and the More games, Play and
// Like buttons; More games and Like ask the host only once a grown-up has passed the gate.
// The back key does nothing here, except close an open gate.
#pragma once

#include "engine/sprite.hpp"
#include "frontend/title_group.hpp"
#include "gate/grown_up_gate.hpp"
#include "play/theme/theme.hpp"
#include "screen/scene_layer.hpp"
#include "toy/toy.hpp"

class MainMenu : public SceneLayer {
 public:
  const char* className() const override { return "MainMenu"; }
  bool setup() override;

  // Theme 2's toy, as the play scene builds it but without catch zones or hidden flags.
  const Toy& toy() const { return toy_; }
  // Tests More games, Play and Like at TouchPoint, in that order; the first hit acts.
  void TouchOnSprite();
  // The open gate's fields (GateOpen, GateEntered, GateOutcome).
  void dumpState(nlohmann::json& out) const override;

  GrownUpGate Gate;

 protected:
  void onTouchBegan(const engine::TouchSet& touches) override;

 private:
  void addButtons();

  engine::Vec2 TouchPoint;  // where the last touch began, layer coordinates
  engine::Sprite* Background = nullptr;
  TitleGroup Title;
  Toy toy_{Theme2(), false};
  engine::Sprite* MoreGamesButton = nullptr;
  engine::Sprite* PlayHalo = nullptr;
  engine::Sprite* PlayButton = nullptr;
  engine::Sprite* LikeButton = nullptr;
};
