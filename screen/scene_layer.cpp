/*
 * Routes touches and the back key to virtual handlers and caches the window's scales, which stay
 * at 1 until beginSetup has run.
 */
#include "screen/scene_layer.hpp"

SceneLayer::SceneLayer() { WinSize = engine::Engine::current().windowSize(); }

bool SceneLayer::beginSetup(PlacementRule rule, bool backKey) {
  if (!engine::Layer::init()) return false;
  engine::TouchListener listener;
  // The lambdas hold a raw this, so the listener must not fire once the layer is gone.
  listener.onBegan = [this](const engine::TouchSet& t) { onTouchBegan(t); };
  listener.onMoved = [this](const engine::TouchSet& t) { onTouchMoved(t); };
  listener.onEnded = [this](const engine::TouchSet& t) { onTouchEnded(t); };
  touch_ = addTouchListener(std::move(listener));
  placement_ = Placement::forWindow(WinSize, rule);
  ScaleX = placement_.ScaleX;
  ScaleY = placement_.ScaleY;
  MinScale = placement_.MinScale;
  if (backKey) {
    engine::KeyListener keys;
    keys.onReleased = [this](int code) {
      if (code == engine::kBackKey) onBackKey();
    };
    keys_ = addKeyListener(std::move(keys));
  }
  return true;
}

engine::Vec2 SceneLayer::touchInLayer(const engine::TouchSet& touches) const {
  // Reads the first touch, so the set must not be empty.
  return toNodeSpace(touches.front().location);
}
