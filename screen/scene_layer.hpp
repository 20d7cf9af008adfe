// The common base of every screen's layer and the one layer factory.
//
//   engine::Layer* menu = CreateLayer<MainMenu>();   // null when set-up failed
#pragma once

#include <cstring>
#include <memory>
#include <new>

#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "screen/placement.hpp"

class SceneLayer : public engine::Layer {
 public:
  SceneLayer();

  engine::Size WinSize;
  float ScaleX = 1;
  float ScaleY = 1;
  float MinScale = 1;

  engine::Vec2 GetPositionMin(engine::Vec2 p) const { return placement_.GetPositionMin(p); }
  engine::Vec2 GetPositionMinComman(engine::Vec2 p) const { return placement_.GetPositionMinComman(p); }
  const Placement& placement() const { return placement_; }

  // The class's own set-up; false makes the factory return null.
  virtual bool setup() = 0;

  engine::TouchListener* touchListener() const { return touch_; }
  // The back-key listener; null on a screen that asked for none.
  engine::KeyListener* backKeyListener() const { return keys_; }

 protected:
  // The beginning every screen shares: base set-up, the touch listener wired to the
  // layer's handlers, the scale factors, and (only where a screen asks) the back-key
  // listener. False when the base fails.
  bool beginSetup(PlacementRule rule, bool backKey);
  virtual void onTouchBegan(const engine::TouchSet&) {}
  virtual void onTouchMoved(const engine::TouchSet&) {}
  virtual void onTouchEnded(const engine::TouchSet&) {}
  virtual void onBackKey() {}

  // Touch point of the first touch in this layer's space.
  engine::Vec2 touchInLayer(const engine::TouchSet& touches) const;

 private:
  Placement placement_;
  engine::TouchListener* touch_ = nullptr;
  engine::KeyListener* keys_ = nullptr;
};

// Allocates without throwing, zero-fills, constructs and sets up a layer; null on failure.
template <class T>
std::unique_ptr<T> CreateLayer() {
  void* memory = ::operator new(sizeof(T), std::nothrow);
  if (!memory) return nullptr;
  std::memset(memory, 0, sizeof(T));
  std::unique_ptr<T> layer(new (memory) T());
  if (!layer->setup()) return nullptr;
  return layer;
}

// A new scene holding one freshly built layer; null when the layer could not be built.
template <class T>
std::unique_ptr<engine::Scene> CreateScene() {
  std::unique_ptr<T> layer = CreateLayer<T>();
  if (!layer) return nullptr;
  auto scene = std::make_unique<engine::Scene>();
  scene->addChild(std::move(layer));
  return scene;
}
