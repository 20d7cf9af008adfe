// One decoded texture per picture name, shared by every sprite that shows it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

namespace sdl {
class Texture;
class Video;
}  // namespace sdl

class TextureCache {
 public:
  // `video` may be null (no drawing backend): every picture is then empty.
  TextureCache(sdl::Video* video, std::string assetDir);

  // Null for a missing or broken picture, which is reported once on stderr by name.
  void setVideo(sdl::Video* video);
  std::shared_ptr<sdl::Texture> get(const std::string& name);
  std::shared_ptr<sdl::Texture> text(const std::string& font, int size, const std::string& text);
  // Empties the cache; sprites keep the textures they hold.
  void purge();
  size_t size() const { return textures_.size(); }
  // Every name that could not be loaded so far.
  const std::set<std::string>& missing() const { return missing_; }
  // Every picture name asked for so far (for checks against the asset catalogue).
  const std::set<std::string>& requested() const { return requested_; }
  const std::string& assetDir() const { return assetDir_; }

 private:
  sdl::Video* video_;
  std::string assetDir_;
  std::map<std::string, std::shared_ptr<sdl::Texture>> textures_;
  std::set<std::string> missing_;
  std::set<std::string> requested_;
};

}  // namespace engine
