// The picture names a theme's rows make from numbers.
#pragma once

#include <string>

// The six pictures of a fish design.
enum class FishLook { Shut, ShutEye, Open, OpenEye, Net, NetEye };
inline constexpr int kFishLooks = 6;

// "3Toy_Fish2.png" for design 3 shut, "3Toy_Fish3eye.png" for its net eye, ...; designs 1..8.
// The names are kept for the whole run.
const std::string& FishPicture(int design, FishLook look);
// A dish picture name from its "%d" format and Dish_Index.
std::string DishPicture(const char* format, int dishIndex);
