// A node that shows one picture, looked up by file name in the texture cache.
#pragma once

#include <memory>
#include <string>

#include "engine/node.hpp"

namespace engine {

namespace sdl {
class Texture;
}

class Sprite : public Node {
 public:
  // An empty name or a missing picture gives an empty sprite (size 0, draws nothing).
  explicit Sprite(const std::string& picture = "");
  const char* className() const override { return "Sprite"; }

  // Replaces the picture; the content size follows it.
  void setPicture(const std::string& picture);
  const std::string& picture() const { return picture_; }

  void draw(sdl::Video& video, const Affine& world) override;
  void dump(nlohmann::json& out) const override;

 protected:
  void setTexture(std::shared_ptr<sdl::Texture> texture);

 private:
  std::string picture_;
  std::shared_ptr<sdl::Texture> texture_;
};

// Convenience: std::make_unique<Sprite>(picture).
inline std::unique_ptr<Sprite> makeSprite(const std::string& picture) { return std::make_unique<Sprite>(picture); }

}  // namespace engine
