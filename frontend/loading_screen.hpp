// The splash screen: title, swinging line, then the main menu after 3.5 s. Touches and
// the back key change nothing here.
#pragma once

#include "engine/sprite.hpp"
#include "frontend/title_group.hpp"
#include "screen/scene_layer.hpp"

class LoadingScreen : public SceneLayer {
 public:
  const char* className() const override { return "LoadingScreen"; }
  bool setup() override;
  // Asks for the main menu; scheduled once, 3.5 s after set-up.
  void CallMainMenu();

 protected:
  // Each only converts the touch to layer coordinates: nothing on this screen reacts.
  void onTouchBegan(const engine::TouchSet& touches) override;
  void onTouchMoved(const engine::TouchSet& touches) override;
  void onTouchEnded(const engine::TouchSet& touches) override;

 private:
  engine::Sprite* Background = nullptr;
  TitleGroup Title;
  engine::Vec2 TouchPoint;  // last touch, layer coordinates
};
