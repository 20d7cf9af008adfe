// The one way the front-end screens make their sprites.
#pragma once

#include <string>

#include "engine/node.hpp"
#include "engine/sprite.hpp"

// Adds a sprite showing `picture` to `parent`, named `name` (may be empty), at `position`
// in the parent's space, uniformly scaled, with z-order `z`. The parent owns it.
engine::Sprite* AddSprite(engine::Node& parent, const std::string& picture, const std::string& name,
                          engine::Vec2 position, float scale, int z = 0);
// Like AddSprite, stretched by `scaleX` across and `scaleY` up (full-window pictures).
engine::Sprite* AddStretchedSprite(engine::Node& parent, const std::string& picture, const std::string& name,
                                   engine::Vec2 position, float scaleX, float scaleY, int z = 0);
