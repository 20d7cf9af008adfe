// The three play scenes: one shared implementation, one theme each.
#pragma once

#include "app/scene_layer.hpp"

class PlayAreaToy : public SceneLayer {
 public:
  const char* className() const override { return "PlayAreaToy"; }
  bool setup() override;
};

class PlayAreaToy_2 : public SceneLayer {
 public:
  const char* className() const override { return "PlayAreaToy_2"; }
  bool setup() override;
};

class PlayAreaToy_3 : public SceneLayer {
 public:
  const char* className() const override { return "PlayAreaToy_3"; }
  bool setup() override;
};
