// Touch and key events as the game sees them, and the listeners that receive them.
#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/geometry.hpp"

namespace engine {

// The engine's key code for the Android back key (also Escape and Backspace on desktop).
inline constexpr int kBackKey = 6;

// One finger: id and location in window pixels, bottom-left origin, y up.
struct Touch {
  long id = 0;
  Vec2 location;
};

using TouchSet = std::vector<Touch>;

struct TouchBegan {
  TouchSet touches;
};
struct TouchMoved {
  TouchSet touches;
};
struct TouchEnded {
  TouchSet touches;
};
struct KeyReleased {
  int code = 0;
};

using InputEvent = std::variant<TouchBegan, TouchMoved, TouchEnded, KeyReleased>;

// All-at-once multi-touch listener. Events that arrive while it is off are dropped.
struct TouchListener {
  std::function<void(const TouchSet&)> onBegan;
  std::function<void(const TouchSet&)> onMoved;
  std::function<void(const TouchSet&)> onEnded;
  bool enabled = true;
};

// Receives key releases with their code (kBackKey for back).
struct KeyListener {
  std::function<void(int code)> onReleased;
  bool enabled = true;
};

}  // namespace engine
