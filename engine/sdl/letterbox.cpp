/*
 * Fits the scene into the output as a centred box, and uses that box to map output points back to
 * scene pixels.
 */
#include "engine/sdl/letterbox.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine::sdl {

Letterbox letterbox(int sceneWidth, int sceneHeight, int outputWidth, int outputHeight) {
  assert(sceneWidth > 0 && sceneHeight > 0 && "letterbox: the scene needs a positive size");
  if (outputWidth <= 0 || outputHeight <= 0) return {};
  // The smaller ratio lets both sides fit: 800x600 in 1920x1080 gives min(2.4, 1.8) = 1.8, so a
  // 1440x1080 box at x 240, y 0.
  const double scale =
      std::min(static_cast<double>(outputWidth) / sceneWidth, static_cast<double>(outputHeight) / sceneHeight);
  // Whole pixels keep the bars' edges sharp; the limiting side fills the output exactly.
  const int w = std::min(outputWidth, static_cast<int>(std::lround(sceneWidth * scale)));
  const int h = std::min(outputHeight, static_cast<int>(std::lround(sceneHeight * scale)));
  return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

void outputToScene(const Letterbox& box, int sceneWidth, int sceneHeight, float ox, float oy, float& sx, float& sy) {
  if (box.width <= 0 || box.height <= 0) {
    sx = ox;
    sy = static_cast<float>(sceneHeight) - oy;
    return;
  }
  // Measured down from the box's top, then subtracted from the scene height to turn y upwards. In
  // that example, output (960, 270) has fromTop 150 and maps to scene (400, 450).
  const float fromTop =
      (oy - static_cast<float>(box.y)) * static_cast<float>(sceneHeight) / static_cast<float>(box.height);
  sx = (ox - static_cast<float>(box.x)) * static_cast<float>(sceneWidth) / static_cast<float>(box.width);
  sy = static_cast<float>(sceneHeight) - fromTop;
}

}  // namespace engine::sdl
