// Scenes and layers: a scene is the root the engine runs; a layer is a screen's node.
#pragma once

#include "engine/node.hpp"

namespace engine {

class Scene : public Node {
 public:
  Scene();
  const char* className() const override { return "Scene"; }
};

// Base of every screen's layer; fills the window.
class Layer : public Node {
 public:
  Layer();
  const char* className() const override { return "Layer"; }
  // Sets up the base part; false on failure (the factory then gives null).
  virtual bool init();
};

}  // namespace engine
