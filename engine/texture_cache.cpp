#include "engine/texture_cache.hpp"

#include <cstdio>

#include "engine/sdl/video.hpp"

namespace engine {

TextureCache::TextureCache(sdl::Video* video, std::string assetDir) : video_(video), assetDir_(std::move(assetDir)) {}

void TextureCache::setVideo(sdl::Video* video) { video_ = video; }

std::shared_ptr<sdl::Texture> TextureCache::get(const std::string& name) {
  requested_.insert(name);
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  if (!video_) return nullptr;
  std::shared_ptr<sdl::Texture> t = video_->loadTexture(assetDir_ + "/" + name);
  if (!t) {
    if (missing_.insert(name).second) std::fprintf(stderr, "picture missing or unreadable: %s\n", name.c_str());
    return nullptr;
  }
  textures_[name] = t;
  return t;
}

std::shared_ptr<sdl::Texture> TextureCache::text(const std::string& font, int size, const std::string& text) {
  if (!video_) return nullptr;
  auto t = video_->renderText(assetDir_ + "/" + font, size, text);
  if (!t && missing_.insert(font).second) std::fprintf(stderr, "font missing or unreadable: %s\n", font.c_str());
  return t;
}

void TextureCache::purge() { textures_.clear(); }

}  // namespace engine
