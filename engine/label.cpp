#include "engine/label.hpp"

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"

namespace engine {

Label::Label(const std::string& font, int pointSize, const std::string& text) : font_(font), pointSize_(pointSize) {
  setText(text);
}

void Label::setText(const std::string& text) {
  text_ = text;
  Engine* e = Engine::currentOrNull();
  setTexture(e && !text.empty() ? e->textures().text(font_, pointSize_, text) : nullptr);
}

void Label::dump(nlohmann::json& out) const {
  Sprite::dump(out);
  out["picture"] = nullptr;
  out["text"] = text_;
}

}  // namespace engine
