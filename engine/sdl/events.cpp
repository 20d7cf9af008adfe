/*
 * Empties SDL's event queue into a list of typed values, in the order SDL delivers them. Mouse and
 * finger positions both pass through pointerAt(), where Video converts window coordinates to scene
 * ones. The mouse is pointer 0, and fingers use other ids so that both can be followed at once.
 * Events without a case here are dropped.
 */
#include "engine/sdl/events.hpp"

#include <SDL.h>

#include "engine/sdl/video.hpp"

namespace engine::sdl {

namespace {

// Works for PointerDown, PointerMove and PointerUp alike because each starts with id, x and y in
// that order.
template <class Pointer>
Pointer pointerAt(const Video& video, long id, float wx, float wy) {
  Pointer p{id, 0, 0};
  video.windowToScene(wx, wy, p.x, p.y);
  return p;
}

template <class Pointer>
Pointer fingerAt(const Video& video, const SDL_TouchFingerEvent& f) {
  // Finger positions are fractions of the window.
  int w = 0, h = 0;
  video.windowSize(w, h);
  // Adding one keeps SDL's finger 0 apart from the mouse's id 0. An f.x of 0.5 in a window 800
  // wide becomes 400 before the conversion to scene pixels.
  return pointerAt<Pointer>(video, static_cast<long>(f.fingerId) + 1, f.x * static_cast<float>(w),
                            f.y * static_cast<float>(h));
}

bool isBackKey(const SDL_Keysym& key) {
  // The Android back key is matched by symbol and by scancode, so either one is enough.
  return key.sym == SDLK_ESCAPE || key.sym == SDLK_BACKSPACE || key.sym == SDLK_AC_BACK ||
         key.scancode == SDL_SCANCODE_AC_BACK;
}

}  // namespace

std::vector<BackendEvent> pollEvents(const Video& video) {
  std::vector<BackendEvent> out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      // Touchscreens also send mouse events made up by SDL; the finger events already count.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          out.emplace_back(
              pointerAt<PointerDown>(video, 0, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held; plain hovering gives no PointerMove.
        if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
          out.emplace_back(
              pointerAt<PointerMove>(video, 0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          out.emplace_back(
              pointerAt<PointerUp>(video, 0, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_FINGERDOWN:
        out.emplace_back(fingerAt<PointerDown>(video, e.tfinger));
        break;
      case SDL_FINGERMOTION:
        out.emplace_back(fingerAt<PointerMove>(video, e.tfinger));
        break;
      case SDL_FINGERUP:
        out.emplace_back(fingerAt<PointerUp>(video, e.tfinger));
        break;
      // Acting on release gives one value per press, as a held key repeats only its key-down
      // events.
      case SDL_KEYUP:
        if (isBackKey(e.key.keysym)) {
          out.emplace_back(BackKey{});
        } else if (e.key.keysym.sym == SDLK_F11) {
          out.emplace_back(FullscreenKey{});
        }
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          out.emplace_back(Minimised{});
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
          out.emplace_back(Restored{});
        }
        break;
      // Mobile systems report going to the background as application events; they share the values
      // of a minimised or restored window. Where SDL sends both kinds, the caller receives the
      // value twice.
      case SDL_APP_WILLENTERBACKGROUND:
        out.emplace_back(Minimised{});
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        out.emplace_back(Restored{});
        break;
      case SDL_QUIT:
        out.emplace_back(QuitRequest{});
        break;
      default:
        break;
    }
  }
  return out;
}

}  // namespace engine::sdl
