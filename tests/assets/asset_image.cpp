/*
 * Copies a decoded picture into its own pixel array, so SDL surfaces live only inside the
 * constructor; rows are flipped on reading, and picture() keeps each result by name.
 */
#include "asset_image.hpp"

#include <map>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

namespace asset_test {

std::string assetPath(const std::string& name) { return std::string(FC_ASSET_DIR) + "/" + name; }

AssetImage::AssetImage(const std::string& name) {
  SDL_Surface* raw = IMG_Load(assetPath(name).c_str());
  if (!raw) {
    error_ = "cannot decode " + assetPath(name) + ": " + IMG_GetError();
    return;
  }
  // RGBA32 puts the bytes in r, g, b, a order on either endianness, as the copy below expects.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) {
    error_ = "cannot convert " + name + " to RGBA: " + SDL_GetError();
    return;
  }
  width_ = rgba->w;
  height_ = rgba->h;
  pixels_.resize(std::size_t(width_) * std::size_t(height_));
  SDL_LockSurface(rgba);
  for (int row = 0; row < height_; ++row) {
    // Rows lie pitch bytes apart, which can exceed 4 * width.
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
    for (int x = 0; x < width_; ++x)
      pixels_[std::size_t(row) * width_ + x] = {src[4 * x], src[4 * x + 1], src[4 * x + 2], src[4 * x + 3]};
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

Rgba AssetImage::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // With height 10, y = 0 reads stored row 9.
  return pixels_[std::size_t(height_ - 1 - y) * width_ + x];
}

const AssetImage& picture(const std::string& name) {
  static std::map<std::string, std::unique_ptr<AssetImage>> cache;
  auto& slot = cache[name];
  // A failed decode fills the slot too, so it is not retried.
  if (!slot) slot = std::make_unique<AssetImage>(name);
  return *slot;
}

}  // namespace asset_test
