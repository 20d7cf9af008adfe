#include <gtest/gtest.h>

#include "app/scene_layer.hpp"
#include "app/scene_manager.hpp"
#include "tests/support/scene_fixture.hpp"

namespace {

class Switching : public SceneTest {};

struct SwitchRow {
  void (*go)();
  const char* layerClass;
};

TEST_F(Switching, EverySwitchPurgesAndBuildsAFreshLayer) {
  const SwitchRow rows[] = {
      {SceneManager::OnMainMenu, "MainMenu"},         {SceneManager::OnChooseBunch, "ChooseBunch"},
      {SceneManager::OnPlayAreaToy, "PlayAreaToy"},   {SceneManager::OnPlayAreaToy_2, "PlayAreaToy_2"},
      {SceneManager::OnPlayAreaToy_3, "PlayAreaToy_3"},
  };
  for (const SwitchRow& r : rows) {
    SCOPED_TRACE(r.layerClass);
    r.go();
    stepFrames(1);
    ASSERT_EQ(layerClass(), r.layerClass);
    const engine::Node* first = layer();
    // A picture held from before the switch is decoded anew after it: the cache was purged.
    const auto before = engine->textures().get("Star1.png");
    ASSERT_NE(before, nullptr);
    r.go();
    EXPECT_NE(engine->textures().get("Star1.png"), before);
    stepFrames(1);
    EXPECT_EQ(layerClass(), r.layerClass);
    EXPECT_NE(layer(), first);  // ... and a new layer
  }
}

TEST_F(Switching, ASwitchDuringAFrameTakesEffectAtItsEnd) {
  go("MainMenu");
  engine::Node* menu = layer();
  menu->runAction(engine::act::call([] { SceneManager::OnChooseBunch(); }));
  stepFrames(1);
  EXPECT_EQ(layerClass(), "ChooseBunch");
}

// A screen whose set-up fails.
class Broken : public SceneLayer {
 public:
  bool setup() override { return false; }
};

TEST_F(Switching, ALayerThatCannotBeBuiltKeepsTheRunningScene) {
  go("MainMenu");
  engine::Node* menu = layer();
  EXPECT_EQ(CreateLayer<Broken>(), nullptr);
  engine->runScene(CreateScene<Broken>());
  stepFrames(1);
  EXPECT_EQ(layer(), menu);
}

TEST_F(Switching, UnknownNamesAreRefused) { EXPECT_FALSE(SceneManager::OnScene("Nowhere")); }

}  // namespace
