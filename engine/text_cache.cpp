/*
 * Looks a line up by font, size and text and renders it only on a miss. A counter stamps a line
 * when it is rendered and each time `get` returns it, and the line with the lowest stamp goes when
 * the map is full.
 */
#include "engine/text_cache.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/sdl/video.hpp"

namespace engine {

TextCache::TextCache(std::string assetDir) : assetDir_(std::move(assetDir)) {}

TextCache::~TextCache() = default;

void TextCache::setVideo(sdl::Video* video) { video_ = video; }

const sdl::Picture* TextCache::get(const std::string& font, int pointSize, const std::string& text) {
  Line* line = find(font, pointSize, text);
  if (!line) line = render(font, pointSize, text);
  if (!line) return nullptr;
  line->lastUse = ++useClock_;
  return line->picture.get();
}

void TextCache::prepare(const std::string& font, int pointSize, std::span<const std::string> texts) {
  for (const std::string& t : texts) {
    // A line already kept is not stamped again here, so preparing it does not save it from being
    // dropped.
    if (!find(font, pointSize, t)) render(font, pointSize, t);
  }
}

TextCache::Line* TextCache::find(std::string_view font, int pointSize, std::string_view text) {
  auto it = lines_.find(KeyView{font, pointSize, text});
  return it == lines_.end() ? nullptr : &it->second;
}

TextCache::Line* TextCache::render(const std::string& font, int pointSize, const std::string& text) {
  if (!video_ || text.empty()) return nullptr;
  std::shared_ptr<sdl::Picture> picture = video_->renderTextPicture(assetDir_ + "/" + font, pointSize, text);
  // A failure is not kept: the next call for this line tries again, and only the report is limited
  // to once per font.
  if (!picture) {
    if (missingFonts_.insert(font).second) std::fprintf(stderr, "font missing or unreadable: %s\n", font.c_str());
    return nullptr;
  }
  // Room is made before the new line goes in, so the new line cannot be the one dropped.
  if (lines_.size() >= kTextCacheLines) {
    auto oldest = std::min_element(lines_.begin(), lines_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    lines_.erase(oldest);
  }
  Line& line = lines_[Key{font, pointSize, text}];
  line.picture = std::move(picture);
  line.lastUse = ++useClock_;
  return &line;
}

}  // namespace engine
