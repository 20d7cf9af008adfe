// The one place that knows every screen and moves the game from one to another.
#pragma once

#include "engine/engine.hpp"
#include "screen/scene_layer.hpp"

class SceneManager {
 public:
  // Each purges the texture cache, builds the target layer anew and replaces the running
  // scene without transition. A layer that cannot be built leaves the running scene.
  static void OnMainMenu();
  static void OnChooseBunch();
  static void OnPlayAreaToy();
  static void OnPlayAreaToy_2();
  static void OnPlayAreaToy_3();
  // The play scene of theme `theme` (1..3); false for any other number.
  static bool OnTheme(int theme);
  // By class name ("MainMenu", "PlayAreaToy_2", "LoadingScreen", ...); false for an unknown name.
  static bool OnScene(const char* name);

  // The switch every operation above runs, for a layer class T. The purge comes first even
  // when T's layer then fails to build: the running scene keeps the textures its sprites
  // hold, and the next screen loads its own anyway.
  template <class T>
  static void SwitchTo() {
    engine::Engine& e = engine::Engine::current();
    e.textures().purge();
    e.runScene(CreateScene<T>());  // null leaves the running scene as it is
  }
};
