// Where the fixed-size scene lands in a window of any size: as large as fits, aspect kept,
// centred, with black bars on the two remaining sides.
#pragma once

namespace engine::sdl {

// The scene's rectangle in output pixels, top-left origin. Empty when the output is.
struct Letterbox {
  int x = 0, y = 0;
  int width = 0, height = 0;
};

// Fits a sceneWidth x sceneHeight picture into an outputWidth x outputHeight output.
Letterbox letterbox(int sceneWidth, int sceneHeight, int outputWidth, int outputHeight);

// Maps an output pixel (top-left origin) to scene pixels (bottom-left origin, y up). Points
// in the bars map outside the scene; an empty box maps as if there were no scaling.
void outputToScene(const Letterbox& box, int sceneWidth, int sceneHeight, float ox, float oy, float& sx, float& sy);

}  // namespace engine::sdl
