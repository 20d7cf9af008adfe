/*
 * Builds a headless engine for each test, moves it by explicit steps and looks into the running
 * scene. Input is only posted here, so nothing reacts until the next step. Lookups start at the
 * scene's first child and give null or an empty name when there is none, which lets a test fail on
 * an expectation instead of crashing.
 */
#include "tests/support/scene_fixture.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/game_app.hpp"
#include "app/scene_manager.hpp"
#include "screen/shared_state.hpp"

namespace {

engine::Node* findByName(engine::Node& n, const std::string& name) {
  // Depth first, parent before children, so the first match wins. A removed node is passed over,
  // but its children are still searched.
  if (n.name() == name && !n.removed()) return &n;
  for (const auto& c : n.children()) {
    if (engine::Node* f = findByName(*c, name)) return f;
  }
  return nullptr;
}

}  // namespace

void SceneTest::SetUp() { makeEngine(640, 1136); }

void SceneTest::TearDown() {
  // The engine goes first, while the directory of its settings file still exists.
  engine.reset();
  if (!prefsDir.empty()) std::filesystem::remove_all(prefsDir);
}

void SceneTest::makeEngine(int w, int h) {
  // Without this, make_unique would build the new engine while the old one was still alive.
  engine.reset();
  // The last argument 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (prefsDir.empty()) {
    // mkdtemp writes the final name into its argument, hence a local array and not a literal.
    char tmpl[] = "/tmp/fc-scene-test-XXXXXX";
    prefsDir = mkdtemp(tmpl);
  }
  engine::EngineConfig c;
  c.width = w;
  c.height = h;
  c.headless = true;
  c.assetDir = FC_ASSET_DIR;
  c.storePath = prefsDir + "/settings.json";
  engine = std::make_unique<engine::Engine>(c);
  engine->createView("My Game");
  // This state lives outside the engine, so a new engine alone would not clear it.
  ResetSharedState();
  engine->store().setBool(kSoundOnKey, true);
}

void SceneTest::startApp() {
  fcNativeStart();
  CurrentGameApp()->start();
}

void SceneTest::go(const std::string& sceneClass) {
  // A failed ASSERT leaves only this function; the calling test runs on.
  ASSERT_TRUE(SceneManager::OnScene(sceneClass.c_str())) << "unknown scene " << sceneClass;
  ASSERT_EQ(layerClass(), sceneClass);
}

void SceneTest::stepFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine->step();
}

// Rounds to the nearest frame: 0.25 s gives 15 steps, 0.99 s gives 59.
void SceneTest::stepSeconds(double seconds) { stepFrames(static_cast<int>(std::lround(seconds * 60.0))); }

void SceneTest::touchDown(engine::Vec2 p, long id) { engine->post(engine::TouchBegan{{{id, p}}}); }
void SceneTest::touchMove(engine::Vec2 p, long id) { engine->post(engine::TouchMoved{{{id, p}}}); }
void SceneTest::touchUp(engine::Vec2 p, long id) { engine->post(engine::TouchEnded{{{id, p}}}); }
void SceneTest::backKey() { engine->post(engine::KeyReleased{engine::kBackKey}); }

void SceneTest::tap(engine::Vec2 p) {
  touchDown(p);
  stepFrames(1);
  touchUp(p);
  stepFrames(1);
}

engine::Node* SceneTest::layer() const {
  engine::Scene* s = engine->runningScene();
  if (!s || s->children().empty()) return nullptr;
  return s->children().front().get();
}

std::string SceneTest::layerClass() const {
  engine::Node* l = layer();
  return l ? l->className() : "";
}

engine::Node* SceneTest::node(const std::string& name) const {
  engine::Node* l = layer();
  return l ? findByName(*l, name) : nullptr;
}

engine::Sprite* SceneTest::sprite(const std::string& name) const { return dynamic_cast<engine::Sprite*>(node(name)); }

engine::Label* SceneTest::label(const std::string& name) const { return dynamic_cast<engine::Label*>(node(name)); }

engine::Vec2 SceneTest::centreOf(const std::string& name) const {
  engine::Node* n = node(name);
  EXPECT_NE(n, nullptr) << "no node " << name;
  if (!n) return {};
  const engine::Rect b = n->worldBoundingBox();
  return {b.x + b.width / 2, b.y + b.height / 2};
}

int SceneTest::state(const std::string& field) const {
  nlohmann::json s = nlohmann::json::object();
  if (engine::Node* l = layer()) l->dumpState(s);
  EXPECT_TRUE(s.contains(field)) << "the layer reports no state field " << field;
  // A field may really hold -1, so only the failed expectation above marks a missing one.
  return s.contains(field) ? s[field].get<int>() : -1;
}
