// One line of text drawn with a TTF font from the asset folder. The lines come from the
// engine's text cache; a new text of a size the label showed lately is written into that
// texture in place, so a clock that ticks makes no new texture.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/sprite.hpp"

namespace engine {

namespace sdl {
class Picture;
class Video;
}  // namespace sdl

class Label : public Sprite {
 public:
  // `font` is a file name in the asset folder; `pointSize` in pixels. Colour via setColor.
  Label(const std::string& font, int pointSize, const std::string& text);
  const char* className() const override { return "Label"; }

  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  int pointSize() const { return pointSize_; }

  void dump(nlohmann::json& out) const override;

 private:
  std::shared_ptr<sdl::Texture> textureFor(sdl::Video& video, const sdl::Picture& line);

  std::string font_;
  int pointSize_;
  std::string text_;
  // The label's own textures, one per size lately shown (a clock's texts may differ in width).
  struct Own {
    std::shared_ptr<sdl::Texture> texture;
    unsigned long lastUse = 0;
  };
  std::array<Own, 4> own_;
  unsigned long useClock_ = 0;
};

inline std::unique_ptr<Label> makeLabel(const std::string& font, int size, const std::string& text) {
  return std::make_unique<Label>(font, size, text);
}

}  // namespace engine
