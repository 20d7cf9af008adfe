// SDL events turned into small typed values, once, for the layers above.
#pragma once

#include <variant>
#include <vector>

namespace engine::sdl {

class Video;

// Positions are scene pixels, bottom-left origin, y up.
struct PointerDown {
  long id;
  float x, y;
};
struct PointerMove {
  long id;
  float x, y;
};
struct PointerUp {
  long id;
  float x, y;
};
struct BackKey {};        // Escape, Backspace or the Android back key, on release
struct FullscreenKey {};  // F11
struct Minimised {};
struct Restored {};
struct QuitRequest {};

using BackendEvent =
    std::variant<PointerDown, PointerMove, PointerUp, BackKey, FullscreenKey, Minimised, Restored, QuitRequest>;

// Drains SDL's queue. Mouse drags (left button) and touchscreen fingers become pointers.
std::vector<BackendEvent> pollEvents(const Video& video);

}  // namespace engine::sdl
