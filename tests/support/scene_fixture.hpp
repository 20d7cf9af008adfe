// Scene tests: a headless engine on the real assets, stepped frame by frame.
//
//   class Clock : public SceneTest {};
//   TEST_F(Clock, ReadsThreeMinutes) {
//     go("PlayAreaToy");
//     stepSeconds(1.0);
//     EXPECT_EQ(label("ClockLabel")->text(), "02:59");
//   }
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh engine with a window of w x h pixels (the default is 640 x 1136), the shared
  // state at its start values and SoundOn true in a fresh settings file.
  void makeEngine(int w, int h);
  // The whole application start (GameApp), which runs the loading screen.
  void startApp();
  // Switches through SceneManager by class name and lets the switch take effect.
  void go(const std::string& sceneClass);

  void stepFrames(int frames);
  // Whole frames of the fixed step: round(seconds * 60).
  void stepSeconds(double seconds);
  double time() const { return engine->time(); }

  // Touches in window pixels, bottom-left origin (as the engine sees them); delivered at
  // the start of the next step.
  void touchDown(engine::Vec2 p, long id = 0);
  void touchMove(engine::Vec2 p, long id = 0);
  void touchUp(engine::Vec2 p, long id = 0);
  void backKey();
  // A tap at p: down on the next frame, up on the one after.
  void tap(engine::Vec2 p);

  // The running scene's layer (its only child) and nodes found by name anywhere below it.
  engine::Node* layer() const;
  std::string layerClass() const;
  engine::Node* node(const std::string& name) const;
  engine::Sprite* sprite(const std::string& name) const;
  engine::Label* label(const std::string& name) const;
  // The centre of a node's world bounding box (window pixels).
  engine::Vec2 centreOf(const std::string& name) const;
  // The layer's state fields as the dump reports them.
  int state(const std::string& field) const;

  std::unique_ptr<engine::Engine> engine;
  std::string prefsDir;
};
