/*
 * Fetches a rendered line of text from the engine's cache and puts it into a texture the label
 * owns; with empty text, no engine or no video the texture is null.
 */
#include "engine/label.hpp"

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/sdl/video.hpp"

namespace engine {

Label::Label(const std::string& font, int pointSize, const std::string& text) : font_(font), pointSize_(pointSize) {
  setText(text);
}

void Label::setText(const std::string& text) {
  text_ = text;
  Engine* e = Engine::currentOrNull();
  sdl::Video* video = e ? e->video() : nullptr;
  const sdl::Picture* line = video && !text.empty() ? e->texts().get(font_, pointSize_, text) : nullptr;
  setTexture(line ? textureFor(*video, *line) : nullptr);
}

std::shared_ptr<sdl::Texture> Label::textureFor(sdl::Video& video, const sdl::Picture& line) {
  ++useClock_;
  Own* slot = &own_[0];
  for (Own& o : own_) {
    if (o.texture && o.texture->width() == line.width() && o.texture->height() == line.height() &&
        video.updateTexture(*o.texture, line)) {
      o.lastUse = useClock_;
      return o.texture;
    }
    // The clock is raised before the search, so unused slots, still at 0, are filled first; after
    // that the slot used longest ago is replaced.
    if (o.lastUse < slot->lastUse) slot = &o;
  }
  *slot = {video.makeTexture(line), useClock_};
  return slot->texture;
}

void Label::dump(nlohmann::json& out) const {
  Sprite::dump(out);
  out["picture"] = nullptr;
  out["text"] = text_;
}

}  // namespace engine
