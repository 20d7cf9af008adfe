// The title screen with the turning toy and the Play, More games and Like buttons.
#pragma once

#include "app/scene_layer.hpp"

class MainMenu : public SceneLayer {
 public:
  const char* className() const override { return "MainMenu"; }
  bool setup() override;
};
