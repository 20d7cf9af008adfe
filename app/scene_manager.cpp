#include "app/scene_manager.hpp"

#include <cstring>

#include "frontend/choose_bunch.hpp"
#include "frontend/loading_screen.hpp"
#include "frontend/main_menu.hpp"
#include "play/play_area_toy.hpp"

void SceneManager::OnMainMenu() { SwitchTo<MainMenu>(); }
void SceneManager::OnChooseBunch() { SwitchTo<ChooseBunch>(); }
void SceneManager::OnPlayAreaToy() { SwitchTo<PlayAreaToy>(); }
void SceneManager::OnPlayAreaToy_2() { SwitchTo<PlayAreaToy_2>(); }
void SceneManager::OnPlayAreaToy_3() { SwitchTo<PlayAreaToy_3>(); }

bool SceneManager::OnScene(const char* name) {
  struct Row {
    const char* name;
    void (*go)();
  };
  static constexpr Row kScenes[] = {
      {"LoadingScreen", [] { SwitchTo<LoadingScreen>(); }},
      {"MainMenu", OnMainMenu},
      {"ChooseBunch", OnChooseBunch},
      {"PlayAreaToy", OnPlayAreaToy},
      {"PlayAreaToy_2", OnPlayAreaToy_2},
      {"PlayAreaToy_3", OnPlayAreaToy_3},
  };
  for (const Row& r : kScenes) {
    if (std::strcmp(r.name, name) == 0) {
      r.go();
      return true;
    }
  }
  return false;
}
