#include "play/play_text.hpp"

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

std::string CountText(int caught) {
  char text[16];
  std::snprintf(text, sizeof text, caught <= 9 ? "0%d" : "%d", caught);
  return text;
}

std::string ClockText(int seconds) {
  const int m = seconds / 60;
  const int s = seconds % 60;
  char text[16];
  std::snprintf(text, sizeof text, s >= 10 ? "0%d:%d" : "0%d:0%d", m, s);
  return text;
}
