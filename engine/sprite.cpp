/*
 * Resolves a picture name to a shared texture and draws it as a tinted quad. Setting the texture
 * also sets the content size, and draw stretches the picture over that size, whatever the texture
 * measures.
 */
#include "engine/sprite.hpp"

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/sdl/video.hpp"

namespace engine {

Sprite::Sprite(const std::string& picture) {
  if (!picture.empty()) setPicture(picture);
}

void Sprite::setPicture(const std::string& picture) {
  picture_ = picture;
  Engine* e = Engine::currentOrNull();
  // With no current engine the name is kept but nothing loads; a later setPicture call is needed
  // to show it.
  setTexture(e && !picture.empty() ? e->textures().get(picture) : nullptr);
}

void Sprite::setTexture(std::shared_ptr<sdl::Texture> texture) {
  texture_ = std::move(texture);
  if (texture_) {
    setContentSize({static_cast<float>(texture_->width()), static_cast<float>(texture_->height())});
  } else {
    setContentSize({0, 0});
  }
}

void Sprite::draw(sdl::Video& video, const Affine& world) {
  if (!texture_ || opacity() == 0) return;
  const Size s = contentSize();
  const Vec2 corners[4] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({0, s.height}),
                           world.apply({s.width, s.height})};
  // Corners run bottom-left, bottom-right, top-left, top-right; y points up but v = 0 is the
  // picture's top, so the bottom corners take v = 1.
  const float uv[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  const Color c = color();
  const auto a = static_cast<std::uint8_t>(opacity());
  sdl::Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {corners[i].x, corners[i].y, uv[i][0], uv[i][1], c.r, c.g, c.b, a};
  static const int indices[6] = {0, 1, 2, 2, 1, 3};
  video.drawTriangles(texture_.get(), v, 4, indices, 6);
}

void Sprite::dump(nlohmann::json& out) const {
  Node::dump(out);
  // The requested name is written even when its texture is null.
  out["picture"] = picture_.empty() ? nlohmann::json(nullptr) : nlohmann::json(picture_);
}

}  // namespace engine
