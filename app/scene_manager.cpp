/*
 * Finds a screen by class name or theme number and switches to it. OnScene and OnTheme walk
 * kScreens from the top and run the go of the first row that fits, which ends in SwitchTo for that
 * row's layer class. The navigation functions pass their calls on to the same operations.
 */
#include "app/scene_manager.hpp"

#include <cassert>
#include <cstring>

#include "frontend/choose_bunch.hpp"
#include "frontend/loading_screen.hpp"
#include "frontend/main_menu.hpp"
#include "play/play_area_toy.hpp"
#include "screen/navigation.hpp"

namespace {

// Every screen by class name; the play scenes also by their theme number.
struct ScreenRow {
  const char* name;
  int theme;  // 0: not a play scene
  void (*go)();
};

constexpr ScreenRow kScreens[] = {
    {"LoadingScreen", 0, [] { SceneManager::SwitchTo<LoadingScreen>(); }},
    {"MainMenu", 0, SceneManager::OnMainMenu},
    {"ChooseBunch", 0, SceneManager::OnChooseBunch},
    {"PlayAreaToy", 1, SceneManager::OnPlayAreaToy},
    {"PlayAreaToy_2", 2, SceneManager::OnPlayAreaToy_2},
    {"PlayAreaToy_3", 3, SceneManager::OnPlayAreaToy_3},
};

}  // namespace

void SceneManager::OnMainMenu() { SwitchTo<MainMenu>(); }
void SceneManager::OnChooseBunch() { SwitchTo<ChooseBunch>(); }
void SceneManager::OnPlayAreaToy() { SwitchTo<PlayAreaToy>(); }
void SceneManager::OnPlayAreaToy_2() { SwitchTo<PlayAreaToy_2>(); }
void SceneManager::OnPlayAreaToy_3() { SwitchTo<PlayAreaToy_3>(); }

bool SceneManager::OnTheme(int theme) {
  for (const ScreenRow& r : kScreens) {
    // Without the first test, OnTheme(0) would match the LoadingScreen row and switch to it.
    if (r.theme != 0 && r.theme == theme) {
      r.go();
      return true;
    }
  }
  return false;
}

bool SceneManager::OnScene(const char* name) {
  for (const ScreenRow& r : kScreens) {
    if (std::strcmp(r.name, name) == 0) {
      r.go();
      return true;
    }
  }
  return false;
}

namespace navigation {

void ToMainMenu() { SceneManager::OnMainMenu(); }
void ToChooseBunch() { SceneManager::OnChooseBunch(); }
void ToThemePlay(int theme) {
  // The call stays outside the assert: NDEBUG drops the assert's whole expression, and the switch
  // would go with it.
  [[maybe_unused]] const bool known = SceneManager::OnTheme(theme);
  assert(known && "navigation::ToThemePlay: no play scene has that theme number");
}

}  // namespace navigation
