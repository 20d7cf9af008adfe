// The window path at 1080 x 1920, as a player without a GPU sees it: the play scene in a real
// window with the renderer the machine gets (or OpenGL, asked for by name, to compare), and
// how a frame's cost grows with the number of turning sprites on either renderer.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/scene_manager.hpp"
#include "bench/alloc_count.hpp"
#include "bench/bench_support.hpp"
#include "engine/action.hpp"
#include "engine/scene.hpp"
#include "engine/sdl/video.hpp"
#include "engine/sprite.hpp"
#include "screen/shared_state.hpp"

namespace bench {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr const char* kRenderers[] = {"auto", "opengl"};

// A window engine with the renderer the machine gets (0) or OpenGL asked for by name (1).
std::unique_ptr<engine::Engine> windowEngine(benchmark::State& state, int renderer) {
  if (pictureFiles().empty()) {
    fail(state, "no pictures in " + assetDir() + ": build the assets target");
    return nullptr;
  }
  if (renderer == 0) {
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  } else {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, kRenderers[renderer]);
  }
  engine::EngineConfig c;
  c.width = kWidth;
  c.height = kHeight;
  c.headless = false;
  c.audio = false;
  c.assetDir = assetDir();
  auto e = std::make_unique<engine::Engine>(c);
  if (!e->createView("fc_bench")) {
    fail(state, "no window: " + e->viewError() + " (run under a display, e.g. xvfb-run)");
    return nullptr;
  }
  return e;
}

long threadCount() {
  long n = 0;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec);
       !ec && it != std::filesystem::directory_iterator(); ++it)
    ++n;
  return n;
}

// Steps and draws one frame per iteration, timing each, after `warmFrames` untimed ones;
// reports the median, the 95th percentile, heap allocations a frame and the renderer SDL used.
void timeFrames(benchmark::State& state, engine::Engine& e, int warmFrames = 30) {
  for (int i = 0; i < warmFrames; ++i) {
    e.step();
    e.render();
  }
  std::vector<double> ms;
  ms.reserve(4096);
  const long before = allocationCount();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    e.step();
    e.render();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  // Read before the counters below are made, which allocate.
  const long allocations = allocationCount() - before;
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["threads"] = static_cast<double>(threadCount());
  state.SetLabel(e.video()->rendererName());
}

void BM_WindowPlay(benchmark::State& state) {
  std::unique_ptr<engine::Engine> e = windowEngine(state, static_cast<int>(state.range(0)));
  if (!e) return;
  ResetSharedState();
  Timer_Index = Last_Timer_Index = 180;
  if (!SceneManager::OnScene("PlayAreaToy")) {
    fail(state, "no PlayAreaToy");
    return;
  }
  // The 3-minute clock ticks every second. 5 s first, so that the mouths' pictures are decoded
  // and drawn once (the game decodes them on the loading screen), as are the seats' sizes.
  timeFrames(state, *e, 300);
}

// Two stretched backdrops and `count` small pictures, each turning a full circle in 4 s.
void BM_WindowSprites(benchmark::State& state) {
  std::unique_ptr<engine::Engine> e = windowEngine(state, static_cast<int>(state.range(0)));
  if (!e) return;
  const auto count = static_cast<int>(state.range(1));
  std::vector<std::string> small;
  for (const PictureFile& f : pictureFiles()) {
    if (f.width >= 60 && f.width <= 200 && f.height >= 60 && f.height <= 200) small.push_back(f.name);
  }
  auto scene = std::make_unique<engine::Scene>();
  engine::Layer* layer = scene->addChild(std::make_unique<engine::Layer>());
  const float sx = kWidth / 640.0f, sy = kHeight / 1136.0f;
  const char* const backdrops[] = {"Play_BackgroundDownSide.png", "Play_Background.png"};
  for (int i = 0; i < 2; ++i) {
    engine::Sprite* back = layer->addChild(engine::makeSprite(backdrops[i]), -2 + i);
    back->setPosition({kWidth / 2.0f, kHeight / 2.0f});
    back->setScale(sx, sy);
  }
  for (int i = 0; i < count; ++i) {
    engine::Sprite* s = layer->addChild(engine::makeSprite(small[i % small.size()]), i % 3 + 1);
    s->setPosition(
        {static_cast<float>(60 + (i * 97) % (kWidth - 120)), static_cast<float>(80 + (i * 61) % (kHeight - 160))});
    s->setScale(std::min(sx, sy) * 0.85f);
    s->setRotation(static_cast<float>(7 * i % 360));
    s->runAction(engine::act::repeatForever(engine::act::rotateBy(4.0, 360)));
  }
  e->runScene(std::move(scene));
  timeFrames(state, *e);
  state.counters["sprites"] = count;
}

}  // namespace

void registerWindow(bool smoke) {
  add("Window/1080x1920/PlayAreaToy", BM_WindowPlay, smoke)
      ->ArgName("renderer")
      ->Arg(0)
      ->Arg(1)
      ->Iterations(smoke ? 1 : 600);
  auto* b = add("Window/1080x1920/turning", BM_WindowSprites, smoke)->ArgNames({"renderer", "sprites"});
  for (int r = 0; r < 2; ++r) {
    for (int n : {60, 240, 960}) b->Args({r, n});
  }
  if (!smoke) b->Iterations(300);
}

}  // namespace bench
