// The picture names and label texts the play scene makes from numbers.
#pragma once

#include <string>

// The one font of the game.
inline constexpr const char* kFont = "Arial Bold.ttf";
// Timer_Index of a level without clock, and what its clock reads.
inline constexpr int kUnlimited = 500;
inline constexpr const char* kUnlimitedText = "Unlimited";

// The six pictures of a fish design.
enum class FishLook { Shut, ShutEye, Open, OpenEye, Net, NetEye };

// "3Toy_Fish2.png" for design 3 shut, "3Toy_Fish3eye.png" for its net eye, ...
std::string FishPicture(int design, FishLook look);
// A dish picture name from its "%d" format and Dish_Index.
std::string DishPicture(const char* format, int dishIndex);
// The caught count: "0%d" while it is 9 or less, "%d" from 10 on.
std::string CountText(int caught);
// The clock: minutes and seconds, "0%d:%d", or "0%d:0%d" below ten seconds.
std::string ClockText(int seconds);
