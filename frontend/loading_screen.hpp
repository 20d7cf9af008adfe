// The splash screen: title, swinging line, then the main menu after 3.5 s.
#pragma once

#include "app/scene_layer.hpp"

class LoadingScreen : public SceneLayer {
 public:
  const char* className() const override { return "LoadingScreen"; }
  bool setup() override;
};
