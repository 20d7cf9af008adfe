#include "play/theme/picture_names.hpp"

#include <cstdio>

std::string FishPicture(int design, FishLook look) {
  static constexpr const char* kSuffix[] = {"Toy_Fish2.png",    "Toy_Fish2eye.png", "Toy_Fish.png",
                                            "Toy_Fish_eye.png", "Toy_Fish3.png",    "Toy_Fish3eye.png"};
  return std::to_string(design) + kSuffix[static_cast<int>(look)];
}

std::string DishPicture(const char* format, int dishIndex) {
  char text[64];
  std::snprintf(text, sizeof text, format, dishIndex);
  return text;
}
