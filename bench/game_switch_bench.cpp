// The same hitch on the game's own screens: SceneManager's switch (purge, build the layer,
// replace the scene) to each play scene and the menus, and the first frame, at 1080 x 1920.
#include <iterator>
#include <memory>
#include <string>

#include "app/scene_manager.hpp"
#include "app/shared_state.hpp"
#include "bench/bench_support.hpp"

namespace bench {
namespace {

constexpr const char* kScreens[] = {"PlayAreaToy", "PlayAreaToy_2", "PlayAreaToy_3", "MainMenu", "ChooseBunch"};

void BM_GameSwitch(benchmark::State& state) {
  const char* screen = kScreens[state.range(0)];
  std::unique_ptr<engine::Engine> e = headlessEngine(state, 1080, 1920);
  if (!e) return;
  ResetSharedState();
  for (auto _ : state) {
    // Outside a frame step the replacement takes effect at once.
    if (!SceneManager::OnScene(screen)) {
      fail(state, std::string("no screen called ") + screen);
      return;
    }
    e->render();
  }
  state.SetLabel(screen);
  state.counters["pictures"] = static_cast<double>(e->textures().size());
  if (!e->textures().missing().empty()) {
    fail(state, "a picture did not load: " + *e->textures().missing().begin());
  }
}

}  // namespace

void registerGameSwitch(bool smoke) {
  auto* b = add("GameSwitch/1080x1920", BM_GameSwitch, smoke)->ArgName("screen");
  for (int i = 0; i < static_cast<int>(std::size(kScreens)); ++i) b->Arg(i);
}

}  // namespace bench
