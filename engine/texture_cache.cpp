#include "engine/texture_cache.hpp"

#include <cstdio>

#include "engine/picture_preparer.hpp"
#include "engine/sdl/video.hpp"

namespace engine {

TextureCache::TextureCache(sdl::Video* video, std::string assetDir)
    : video_(video),
      assetDir_(std::move(assetDir)),
      preparer_(std::make_unique<PicturePreparer>(assetDir_, PicturePreparer::threadsAvailable())) {}

TextureCache::~TextureCache() = default;

void TextureCache::setVideo(sdl::Video* video) { video_ = video; }

std::shared_ptr<sdl::Picture> TextureCache::pictureFor(const std::string& name) {
  if (auto it = ready_.find(name); it != ready_.end() && it->second.picture) return it->second.picture;
  std::shared_ptr<sdl::Picture> picture;
  if (preparer_->take(name, picture)) return picture;
  ++decodesOnDemand_;
  return sdl::decodePicture(assetDir_ + "/" + name);
}

std::shared_ptr<sdl::Texture> TextureCache::get(const std::string& name) {
  requested_.insert(name);
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  if (!video_ || missing_.count(name) != 0) return nullptr;
  if (auto it = ready_.find(name); it != ready_.end() && it->second.texture) {
    return textures_[name] = std::move(it->second.texture);
  }
  std::shared_ptr<sdl::Picture> picture = pictureFor(name);
  std::shared_ptr<sdl::Texture> t = picture ? video_->makeTexture(*picture) : nullptr;
  if (!t) {
    ready_.erase(name);
    missing_.insert(name);
    std::fprintf(stderr, "picture missing or unreadable: %s\n", name.c_str());
    return nullptr;
  }
  // A texture in main memory holds the pixels already; a second copy would only cost memory.
  ready_[name].picture = video_->texturesInMemory() ? nullptr : std::move(picture);
  textures_[name] = t;
  return t;
}

std::shared_ptr<sdl::Texture> TextureCache::text(const std::string& font, int size, const std::string& text) {
  if (!video_) return nullptr;
  auto t = video_->renderText(assetDir_ + "/" + font, size, text);
  if (!t && missing_.insert(font).second) std::fprintf(stderr, "font missing or unreadable: %s\n", font.c_str());
  return t;
}

void TextureCache::prepare(const std::vector<std::string>& names) {
  std::vector<std::string> fresh;
  for (const std::string& n : names) {
    if (textures_.count(n) == 0 && ready_.count(n) == 0 && missing_.count(n) == 0) fresh.push_back(n);
  }
  preparer_->add(fresh);
}

void TextureCache::prepareStep() { preparer_->step(); }

void TextureCache::finishPreparing() { preparer_->finish(); }

void TextureCache::purge() {
  if (video_ && video_->texturesInMemory()) {
    for (auto& [name, texture] : textures_) ready_[name].texture = std::move(texture);
  }
  textures_.clear();
}

}  // namespace engine
