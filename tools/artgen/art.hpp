// Picture registry shared by every drawing file of the art generator.
// Each drawing file registers its pictures with FC_PICTURE; main() renders them all. A
// picture's canvas size is the one the game's asset catalogue gives its name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <cairo.h>

#include "screen/asset_catalogue.hpp"

namespace art {

// One picture: exact file name, canvas size in pixels and the function that paints it.
// The painter gets a cairo context whose origin is the canvas's bottom-left corner with
// y pointing up (the game's own convention), so coordinates from the catalogue can be
// used as they stand.
struct Picture {
  std::string name;
  int width = 0;  // 0 x 0 when the catalogue does not name the picture
  int height = 0;
  std::function<void(cairo_t*)> paint;
};

// All registered pictures, in registration order.
std::vector<Picture>& registry();

// Adds a picture at its catalogued size; one the catalogue lacks is refused when rendering.
struct Registrar {
  Registrar(std::string name, std::function<void(cairo_t*)> paint) {
    const assets::PictureEntry* entry = assets::findPicture(name);
    registry().push_back({std::move(name), entry ? entry->width : 0, entry ? entry->height : 0, std::move(paint)});
  }
};

}  // namespace art

// Registers one catalogued picture and opens its painter's body, which sees the context as `cr`:
//   FC_PICTURE("Star1.png") { art::star(cr, 60, 57, 50, 22, -8); ... }
#define FC_PICTURE(name) FC_PICTURE_AT_(FC_PICTURE_JOIN_(fcPaint_, __LINE__), name)
#define FC_PICTURE_JOIN2_(a, b) a##b
#define FC_PICTURE_JOIN_(a, b) FC_PICTURE_JOIN2_(a, b)
#define FC_PICTURE_AT_(id, name)                                                           \
  static_assert(::assets::hasPicture(name), name " is not in the game's asset catalogue"); \
  static void id(cairo_t* cr);                                                             \
  static const ::art::Registrar FC_PICTURE_JOIN_(id, Reg_){name, id};                      \
  static void id([[maybe_unused]] cairo_t* cr)
