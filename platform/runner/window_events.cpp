/*
 * Passes one backend event on: pointers and the back key are posted to the engine, while
 * fullscreen, minimising and restoring are calls on the video or the application, skipped when
 * there is none. Whatever no earlier branch of applyWindowEvent names goes to touchOf.
 */
#include "platform/runner/window_events.hpp"

#include <variant>

#include "app/game_app.hpp"
#include "engine/sdl/video.hpp"

namespace {

engine::InputEvent touchOf(const engine::sdl::BackendEvent& e) {
  if (const auto* p = std::get_if<engine::sdl::PointerDown>(&e)) return engine::TouchBegan{{{p->id, {p->x, p->y}}}};
  if (const auto* p = std::get_if<engine::sdl::PointerMove>(&e)) return engine::TouchMoved{{{p->id, {p->x, p->y}}}};
  // std::get throws on any other type, so a new kind of event needs its own branch before
  // applyWindowEvent's last one.
  const auto& p = std::get<engine::sdl::PointerUp>(e);
  return engine::TouchEnded{{{p.id, {p.x, p.y}}}};
}

}  // namespace

bool applyWindowEvent(engine::Engine& engine, const engine::sdl::BackendEvent& e) {
  namespace sdl = engine::sdl;
  if (std::holds_alternative<sdl::QuitRequest>(e)) return false;
  if (std::holds_alternative<sdl::BackKey>(e)) {
    engine.post(engine::KeyReleased{engine::kBackKey});
  } else if (std::holds_alternative<sdl::FullscreenKey>(e)) {
    if (engine.video()) engine.video()->toggleFullscreen();
  } else if (std::holds_alternative<sdl::Minimised>(e)) {
    if (GameApp* app = CurrentGameApp()) app->enterBackground();
  } else if (std::holds_alternative<sdl::Restored>(e)) {
    if (GameApp* app = CurrentGameApp()) app->enterForeground();
  } else {
    engine.post(touchOf(e));
  }
  return true;
}
