// Backend events reaching the running game: touches, the back key, background and foreground.
#include "platform/runner/window_events.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "engine/engine.hpp"

namespace {

TEST(WindowEvents, PointersTheBackKeyAndMinimisingReachTheGame) {
  engine::EngineConfig config;
  config.width = 100;
  config.height = 200;
  config.video = false;
  config.audio = false;
  engine::Engine engine(config);
  fcNativeStart();  // the application that minimising and restoring talk to
  auto scene = std::make_unique<engine::Scene>();
  std::vector<std::string> got;
  engine::TouchListener touches;
  // The returned lambda holds what by value because it outlives the call to record, while got is
  // shared by reference so that touches and keys land in one list in arrival order.
  auto record = [&](const char* what) {
    return [&got, what](const engine::TouchSet& t) {
      got.push_back(std::string(what) + " " + std::to_string(t.at(0).id) + " " +
                    std::to_string(static_cast<int>(t.at(0).location.x)) + "," +
                    std::to_string(static_cast<int>(t.at(0).location.y)));
    };
  };
  touches.onBegan = record("began");
  touches.onMoved = record("moved");
  touches.onEnded = record("ended");
  scene->addTouchListener(touches);
  engine::KeyListener keys;
  keys.onReleased = [&](int code) { got.push_back("key " + std::to_string(code)); };
  scene->addKeyListener(keys);
  // The scene is moved away here, so both listeners have to be added before this call.
  engine.runScene(std::move(scene));

  namespace sdl = engine::sdl;
  // Backend positions are already scene pixels, y up.
  for (const sdl::BackendEvent& e :
       {sdl::BackendEvent{sdl::PointerDown{0, 10, 20}}, sdl::BackendEvent{sdl::PointerMove{0, 30, 40}},
        sdl::BackendEvent{sdl::PointerUp{2, 50, 60}}, sdl::BackendEvent{sdl::BackKey{}},
        sdl::BackendEvent{sdl::FullscreenKey{}}}) {
    // True means keep running; even the fullscreen key, which the game never hears of, returns it.
    EXPECT_TRUE(applyWindowEvent(engine, e));
  }
  EXPECT_TRUE(got.empty()) << "input waits for the next step";
  engine.step();
  // Pointer ids and positions pass through unchanged. Five events went in but four entries come
  // out: the back key arrives as code 6 on release, and the fullscreen key leaves no entry.
  EXPECT_EQ(got, (std::vector<std::string>{"began 0 10,20", "moved 0 30,40", "ended 2 50,60", "key 6"}));

  EXPECT_TRUE(applyWindowEvent(engine, sdl::Minimised{}));
  EXPECT_TRUE(engine.inBackground());
  // Taken after minimising, so the steps below are measured against the count at which the game
  // was paused.
  const long frame = engine.frame();
  engine.step();
  EXPECT_EQ(engine.frame(), frame) << "no time passes in the background";
  EXPECT_TRUE(applyWindowEvent(engine, sdl::Restored{}));
  EXPECT_FALSE(engine.inBackground());
  engine.step();
  EXPECT_EQ(engine.frame(), frame) << "the first frame back advances no time";
  engine.step();
  EXPECT_EQ(engine.frame(), frame + 1);

  // Quit is the one event in this test that returns false, which tells the caller to stop.
  EXPECT_FALSE(applyWindowEvent(engine, sdl::QuitRequest{}));
}

}  // namespace
