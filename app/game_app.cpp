#include "app/game_app.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/debug_log.hpp"
#include "engine/engine.hpp"
#include "frontend/loading_screen.hpp"
#include "host/native_start.hpp"
#include "screen/asset_catalogue.hpp"
#include "screen/placement_rule.hpp"
#include "screen/scene_layer.hpp"
#include "screen/shared_state.hpp"

namespace {
std::unique_ptr<GameApp> g_app;
}

void fcNativeStart() {
  engine::debugLog("main", "native start-up: creating the application");
  auto fresh = std::make_unique<GameApp>();
  std::unique_ptr<GameApp> old = std::move(g_app);
  g_app = std::move(fresh);
  old.reset();
}

GameApp* CurrentGameApp() { return g_app.get(); }

void fcNativePause() {
  if (g_app && engine::Engine::currentOrNull()) g_app->enterBackground();
}

void fcNativeResume() {
  if (g_app && engine::Engine::currentOrNull()) g_app->enterForeground();
}

bool GameApp::start() {
  engine::Engine& e = engine::Engine::current();
  if (!e.hasView()) e.createView("My Game");
  ResetSharedState();
  e.setFrameInterval(engine::kFrameSeconds);
  e.store().setBool(kSoundOnKey, true);
  e.store().flush();
  e.audio().playMusic("bgsound.mp3", true);
  e.audio().setMusicVolume(0.1f);
  e.runScene(CreateScene<LoadingScreen>());
  PrepareEveryPicture();
  return true;
}

void PrepareEveryPicture() {
  // The loading screen stands still for seconds: time enough to decode every other picture,
  // so that no later screen change waits for a decoder.
  engine::Engine& e = engine::Engine::current();
  std::vector<std::string> pictures;
  for (const assets::PictureEntry& p : assets::kPictures) pictures.emplace_back(p.name);
  e.textures().prepare(pictures);
  // A picture of the whole design screen is a backdrop or a dimmer, stretched over the whole
  // scene: where sprites are drawn from resized copies its copy is the size of a frame, too
  // much to make on a screen's first frame.
  const engine::Size scene = e.windowSize();
  for (const assets::PictureEntry& p : assets::kPictures) {
    if (p.width == kDesignWidth && p.height == kDesignHeight) {
      e.textures().prepareResized(p.name, static_cast<int>(scene.width), static_cast<int>(scene.height));
    }
  }
}

void GameApp::enterBackground() { engine::Engine::current().enterBackground(); }

void GameApp::enterForeground() { engine::Engine::current().enterForeground(); }

engine::SurfaceAttributes GameApp::surfaceAttributes() const { return {8, 8, 8, 8, 24, 8, 0}; }
