// A picture from the asset folder, decoded through SDL_image, read in the game's coordinates:
// pixel (x, y) is column x from the left and row y from the bottom (y up).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace asset_test {

// Path of a file in the build's asset folder.
std::string assetPath(const std::string& name);

// One pixel, straight (not premultiplied) 8-bit channels.
struct Rgba {
  std::uint8_t r, g, b, a;
};

class AssetImage {
 public:
  // Decodes the named picture; on failure the image is empty and error() says why.
  explicit AssetImage(const std::string& name);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Pixel at column x, row y from the bottom; fully transparent black outside the canvas.
  Rgba at(int x, int y) const;
  // Alpha of that pixel, 0..255.
  int alpha(int x, int y) const { return at(x, y).a; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba> pixels_;  // top row first, as decoded
  std::string error_;
};

// The decoded picture, loaded once per test run and shared by every test that reads it.
const AssetImage& picture(const std::string& name);

}  // namespace asset_test
