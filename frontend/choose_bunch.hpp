// The choice screen: theme cards, level length and hand.
#pragma once

#include "app/scene_layer.hpp"

class ChooseBunch : public SceneLayer {
 public:
  const char* className() const override { return "ChooseBunch"; }
  bool setup() override;
};
