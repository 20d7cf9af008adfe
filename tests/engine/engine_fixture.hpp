// An engine with no drawing backend and no sound, for the pure-logic tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.hpp"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineConfig c;
    c.width = 640;
    c.height = 1136;
    c.video = false;
    c.audio = false;
    engine = std::make_unique<engine::Engine>(c);
    auto s = std::make_unique<engine::Scene>();
    scene = s.get();
    engine->runScene(std::move(s));
  }
  void TearDown() override { engine.reset(); }

  void steps(int frames) {
    for (int i = 0; i < frames; ++i) engine->step();
  }
  // A plain node of the given size added to the running scene.
  engine::Node* box(float w, float h) {
    auto n = std::make_unique<engine::Node>();
    n->setContentSize({w, h});
    return scene->addChild(std::move(n));
  }

  std::unique_ptr<engine::Engine> engine;
  engine::Scene* scene = nullptr;
};
