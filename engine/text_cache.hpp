// Lines of text rendered into main memory, kept by font, size and text, so that a label
// showing a text again (a clock's, a counter's) renders nothing. Bounded: past kTextCacheLines
// the line used longest ago makes room.
//
//   texts.prepare("Arial Bold.ttf", 30, {"03:00", "02:59"});   // rendered now, ahead
//   const sdl::Picture* p = texts.get("Arial Bold.ttf", 30, "02:59");   // found, nothing made
#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

namespace sdl {
class Picture;
class Video;
}  // namespace sdl

inline constexpr size_t kTextCacheLines = 512;

class TextCache {
 public:
  // Fonts are file names in `assetDir`.
  explicit TextCache(std::string assetDir);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null (the default): nothing renders. The lines rendered so far are kept.
  void setVideo(sdl::Video* video);
  // The line, rendered now if it is not kept; null when it cannot be (a font missing or
  // unreadable is reported once on stderr). Valid until the next get or prepare.
  const sdl::Picture* get(const std::string& font, int pointSize, const std::string& text);
  // Renders the lines not kept yet.
  void prepare(const std::string& font, int pointSize, std::span<const std::string> texts);

  size_t size() const { return lines_.size(); }

 private:
  struct Key {
    std::string font;
    int pointSize;
    std::string text;
  };
  struct KeyView {
    std::string_view font;
    int pointSize;
    std::string_view text;
  };
  // Compares keys and views alike, so that a kept line is found without making a key.
  struct KeyOrder {
    using is_transparent = void;
    static KeyView view(const Key& k) { return {k.font, k.pointSize, k.text}; }
    static KeyView view(const KeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const KeyView x = view(a), y = view(b);
      return std::tie(x.font, x.pointSize, x.text) < std::tie(y.font, y.pointSize, y.text);
    }
  };
  struct Line {
    std::shared_ptr<sdl::Picture> picture;
    unsigned long lastUse = 0;
  };
  Line* find(std::string_view font, int pointSize, std::string_view text);
  Line* render(const std::string& font, int pointSize, const std::string& text);

  sdl::Video* video_ = nullptr;
  std::string assetDir_;
  std::map<Key, Line, KeyOrder> lines_;
  unsigned long useClock_ = 0;
  std::set<std::string> missingFonts_;
};

}  // namespace engine
