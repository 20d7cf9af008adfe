// Picture registry shared by every drawing file of the art generator.
// Each drawing file registers its pictures with FC_PICTURE; main() renders them all.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace art {

// One picture: exact file name, canvas size in pixels and the function that paints it.
// The painter gets a cairo context whose origin is the canvas's bottom-left corner with
// y pointing up (the game's own convention), so coordinates from the catalogue can be
// used as they stand.
struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  std::function<void(cairo_t*)> paint;
};

// All registered pictures, in registration order.
std::vector<Picture>& registry();

struct Registrar {
  Registrar(std::string name, int w, int h, std::function<void(cairo_t*)> paint) {
    registry().push_back({std::move(name), w, h, std::move(paint)});
  }
};

}  // namespace art
