// The one place through which the game moves from screen to screen.
#pragma once

class SceneManager {
 public:
  // Each purges the texture cache, builds the target layer anew and replaces the running
  // scene without transition. A layer that cannot be built leaves the running scene.
  static void OnMainMenu();
  static void OnChooseBunch();
  static void OnPlayAreaToy();
  static void OnPlayAreaToy_2();
  static void OnPlayAreaToy_3();
  // By class name ("MainMenu", "PlayAreaToy_2", "LoadingScreen", ...); false for an unknown name.
  static bool OnScene(const char* name);
};
