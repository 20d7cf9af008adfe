// One line of text drawn with a TTF font from the asset folder.
#pragma once

#include <string>

#include "engine/sprite.hpp"

namespace engine {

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
  std::string font_;
  int pointSize_;
  std::string text_;
};

inline std::unique_ptr<Label> makeLabel(const std::string& font, int size, const std::string& text) {
  return std::make_unique<Label>(font, size, text);
}

}  // namespace engine
