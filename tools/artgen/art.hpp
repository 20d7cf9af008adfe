// Picture registry shared by every drawing file of the art generator.
// Each drawing file registers its pictures with FC_PICTURE; main() renders them all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <cairo.h>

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

// Registers one picture and opens its painter's body, which sees the context as `cr`:
//   FC_PICTURE("Star1.png", 120, 115) { art::star(cr, 60, 57, 50, 22, -8); ... }
#define FC_PICTURE(name, w, h) FC_PICTURE_AT_(FC_PICTURE_JOIN_(fcPaint_, __LINE__), name, w, h)
#define FC_PICTURE_JOIN2_(a, b) a##b
#define FC_PICTURE_JOIN_(a, b) FC_PICTURE_JOIN2_(a, b)
#define FC_PICTURE_AT_(id, name, w, h)                                      \
  static void id(cairo_t* cr);                                              \
  static const ::art::Registrar FC_PICTURE_JOIN_(id, Reg_){name, w, h, id}; \
  static void id([[maybe_unused]] cairo_t* cr)
