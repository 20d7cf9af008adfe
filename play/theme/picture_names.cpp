/*
 * Builds picture names from numbers: fish names come from a table filled on first use, dish names
 * are formatted on each call.
 */
#include "play/theme/picture_names.hpp"

#include <array>
#include <cassert>
#include <cstdio>

#include "play/theme/theme.hpp"

const std::string& FishPicture(int design, FishLook look) {
  assert(design >= 1 && design <= kFishDesigns && "FishPicture: no such fish design");
  // Listed in FishLook order, because the look's value is the index: Open is 2 and gives
  // "Toy_Fish.png".
  static constexpr const char* kSuffix[kFishLooks] = {"Toy_Fish2.png",    "Toy_Fish2eye.png", "Toy_Fish.png",
                                                      "Toy_Fish_eye.png", "Toy_Fish3.png",    "Toy_Fish3eye.png"};
  // Made once: the mouths change pictures many times a second.
  static const auto names = [] {
    // Row 0 stays unused, so a design number indexes its row directly.
    std::array<std::array<std::string, kFishLooks>, kFishDesigns + 1> n;
    for (int k = 1; k <= kFishDesigns; ++k) {
      for (int l = 0; l < kFishLooks; ++l) n[k][l] = std::to_string(k) + kSuffix[l];
    }
    return n;
  }();
  return names[static_cast<size_t>(design)][static_cast<size_t>(look)];
}

std::string DishPicture(const char* format, int dishIndex) {
  char text[64];
  std::snprintf(text, sizeof text, format, dishIndex);
  return text;
}
