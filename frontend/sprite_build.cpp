#include "frontend/sprite_build.hpp"

engine::Sprite* AddSprite(engine::Node& parent, const std::string& picture, const std::string& name,
                          engine::Vec2 position, float scale, int z) {
  return AddStretchedSprite(parent, picture, name, position, scale, scale, z);
}

engine::Sprite* AddStretchedSprite(engine::Node& parent, const std::string& picture, const std::string& name,
                                   engine::Vec2 position, float scaleX, float scaleY, int z) {
  engine::Sprite* s = parent.addChild(engine::makeSprite(picture), z);
  s->setName(name);
  s->setPosition(position);
  s->setScale(scaleX, scaleY);
  return s;
}
