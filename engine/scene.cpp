/*
 * Both constructors put the anchor at (0, 0) and take the window's size if an engine exists.
 */
#include "engine/scene.hpp"

#include "engine/engine.hpp"

namespace engine {

Scene::Scene() {
  setAnchor({0, 0});
  if (Engine* e = Engine::currentOrNull()) setContentSize(e->windowSize());
}

Layer::Layer() {
  setAnchor({0, 0});
  if (Engine* e = Engine::currentOrNull()) setContentSize(e->windowSize());
}

bool Layer::init() { return true; }

}  // namespace engine
