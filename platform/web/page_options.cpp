/*
 * Fills the run options from a page's query string. readPageQuery first takes a scene size from
 * the viewport, then splits the query at each & and decodes and applies one part at a time, so a
 * later part wins over an earlier one, except that settings add up. A bad value leaves its option
 * as it was and adds a message; an unknown name is passed over silently.
 */
#include "platform/web/page_options.hpp"

#include <algorithm>
#include <cmath>

namespace {

// The game's design frame, portrait.
constexpr double kDesignWidth = 640;
constexpr double kDesignHeight = 1136;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// At least 1, so a viewport side of zero still gives a scene one pixel across.
int devicePixels(double css, double ratio) { return std::max(1, static_cast<int>(std::lround(css * ratio))); }

}  // namespace

void sceneSizeFor(const Viewport& viewport, int& width, int& height) {
  const double ratio = viewport.pixelRatio > 0 ? viewport.pixelRatio : 1;
  if (viewport.cssHeight >= viewport.cssWidth) {
    width = devicePixels(viewport.cssWidth, ratio);
    height = devicePixels(viewport.cssHeight, ratio);
    return;
  }
  // A landscape page gets a portrait scene of the design's shape at full height: 1920 by 1080 at
  // ratio 1 gives round(1080 * 640 / 1136) = 608 wide.
  height = devicePixels(viewport.cssHeight, ratio);
  width = std::max(1, static_cast<int>(std::lround(height * kDesignWidth / kDesignHeight)));
}

// A % without two hex digits after it is kept as it stands: %41 gives A, while 100% stays 100%.
std::string decodeQueryComponent(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::string> readPageQuery(std::string_view query, const Viewport& viewport, RunOptions& options) {
  std::vector<std::string> problems;
  sceneSizeFor(viewport, options.width, options.height);
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  while (!query.empty()) {
    // The last part has no & after it; both min calls then stop at the end of the query instead of
    // stepping past it.
    const size_t end = std::min(query.find('&'), query.size());
    const std::string_view part = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));
    if (part.empty()) continue;
    const size_t equals = part.find('=');
    // Split at the first = and before decoding, so set=A=1 and set=A%3D1 both give the value A=1.
    const std::string name = decodeQueryComponent(part.substr(0, equals));
    const bool hasValue = equals != std::string_view::npos;
    const std::string value = hasValue ? decodeQueryComponent(part.substr(equals + 1)) : "";
    std::string error;
    if (name == "size") {
      int w = 0, h = 0;
      if (parseSize(value, w, h, error)) {
        options.width = w;
        options.height = h;
      } else {
        problems.push_back(error);
      }
    } else if (name == "scene") {
      const auto& names = sceneNames();
      if (std::find(names.begin(), names.end(), value) != names.end())
        options.scene = value;
      else
        problems.push_back("scene=" + value + ": not a screen (one of " + joinedNames(names) + ")");
    } else if (name == "autoplay") {
      if (!hasValue || value.empty() || value == "1" || value == "true")
        options.autoplay = true;
      else if (value == "0" || value == "false")
        options.autoplay = false;
      else
        problems.push_back("autoplay=" + value + ": give it no value, or 1 / 0");
    } else if (name == "set") {
      Setting setting;
      if (parseSetting(value, setting, error))
        options.settings.push_back(setting);
      else
        problems.push_back(error);
    } else if (name == "stopAt") {
      long frame = 0;
      if (parseFrame(value, frame))
        options.stopAt = frame;
      else
        problems.push_back("stopAt=" + value + ": not a frame number (0 or more)");
    }
  }
  return problems;
}
