/*
 * Moves a picture from file to decoded pixels to texture, doing as much as it can before a sprite
 * asks. `get` tries the textures in use, then `ready_`, then the preparer, and decodes the file
 * itself last. `prepareStep` feeds `ready_` a little at a time where textures live in main memory,
 * and `purge` moves textures back there. A name that fails in `get` enters `missing_` and is not
 * tried again.
 */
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
  // Without a video the name is not marked missing, so it can still load after `setVideo`.
  if (!video_ || missing_.count(name) != 0) return nullptr;
  if (auto it = ready_.find(name); it != ready_.end() && it->second.texture) {
    // The entry stays in `ready_` with an empty texture, and `purge` fills it again.
    return textures_[name] = std::move(it->second.texture);
  }
  std::shared_ptr<sdl::Picture> picture = pictureFor(name);
  std::shared_ptr<sdl::Texture> t = picture ? video_->makeTexture(*picture) : nullptr;
  if (t) ++texturesOnDemand_;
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

void TextureCache::prepare(const std::vector<std::string>& names) {
  std::vector<std::string> fresh;
  for (const std::string& n : names) {
    if (textures_.count(n) == 0 && ready_.count(n) == 0 && missing_.count(n) == 0) fresh.push_back(n);
  }
  preparer_->add(fresh);
}

void TextureCache::prepareResized(const std::string& name, int width, int height) {
  if (video_ && video_->texturesInMemory()) resizedAhead_[name].push_back({width, height});
}

bool TextureCache::makeCopiesAhead(long pixels) {
  // Copies wait for the first drawn frame; until then the requests stay listed.
  if (!video_ || video_->framesDrawn() == 0) return false;
  bool made = false;
  long done = 0;
  for (auto it = resizedAhead_.begin(); it != resizedAhead_.end() && done < pixels;) {
    const sdl::Texture* t = nullptr;
    if (auto held = textures_.find(it->first); held != textures_.end()) t = held->second.get();
    if (auto kept = ready_.find(it->first); !t && kept != ready_.end()) t = kept->second.texture.get();
    if (!t) {
      ++it;  // not a texture yet
      continue;
    }
    // All sizes of one picture are made together, so the budget can be overrun: with 1,500,000
    // pixels, two pictures with one 1000 x 1000 copy each are both made, 2,000,000 in all.
    for (const Size& s : it->second) {
      video_->prepareResized(*t, s.width, s.height);
      done += static_cast<long>(s.width) * s.height;
    }
    made = true;
    it = resizedAhead_.erase(it);
  }
  return made;
}

bool TextureCache::makeTexturesAhead(long pixels) {
  std::string name;
  std::shared_ptr<sdl::Picture> picture;
  bool made = false;
  // Both callers have checked `video_`. The budget is tested before `takeDecoded`, so no picture
  // is taken from the preparer and then dropped. `made` is set after a failed texture too, since
  // `continue` still runs that part of the loop.
  for (long done = 0; done < pixels && preparer_->takeDecoded(name, picture); made = true) {
    std::shared_ptr<sdl::Texture> t = video_->makeTexture(*picture);
    if (!t) {
      // Left for `get`, which decodes it again and reports it as it would any broken picture.
      continue;
    }
    done += static_cast<long>(t->width()) * t->height();
    ready_[name].texture = std::move(t);
  }
  return made;
}

void TextureCache::prepareStep() {
  preparer_->step();
  // About 1.5 million pixels a step (a few milliseconds) while the loading screen stands still.
  constexpr long kPixelsAStep = 1500 * 1000;
  if (!video_ || !video_->texturesInMemory()) return;
  // Copies get their turn only in a step that found no decoded picture waiting.
  if (!makeTexturesAhead(kPixelsAStep)) makeCopiesAhead(kPixelsAStep);
}

void TextureCache::finishPreparing() {
  preparer_->finish();
  if (video_ && video_->texturesInMemory()) {
    while (makeTexturesAhead(1L << 40)) {
    }
    // Copies come last because a request is served only once its picture is a texture.
    makeCopiesAhead(1L << 40);
  }
}

void TextureCache::purge() {
  if (video_ && video_->texturesInMemory()) {
    // The next `get` takes the texture from `ready_` without making it again. Elsewhere the
    // textures are just released, and `get` makes new ones from the pictures kept there.
    for (auto& [name, texture] : textures_) ready_[name].texture = std::move(texture);
  }
  textures_.clear();
}

}  // namespace engine
