// fish-carousel in the browser: the engine on the page's canvas, one game step and one
// drawing per screen refresh. The assets are read from /assets, where the asset pack's
// loader puts them before main runs; settings are kept for the visit only.
#include <emscripten.h>

#include <cstdio>
#include <memory>

#include "app/game_app.hpp"
#include "engine/engine.hpp"

namespace {

std::unique_ptr<engine::Engine> g_engine;

void frame() {
  g_engine->step();
  g_engine->render();
}

}  // namespace

int main() {
  engine::EngineConfig config;
  config.headless = false;
  config.assetDir = "/assets";
  g_engine = std::make_unique<engine::Engine>(config);
  if (!g_engine->createView("Fish Carousel")) {
    std::fprintf(stderr, "fish-carousel: %s\n", g_engine->viewError().c_str());
    return 1;
  }
  fcNativeStart();
  CurrentGameApp()->start();
  // The engine outlives main: the loop keeps the page's runtime alive after it returns.
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}
