// What one backend event does to the running game, the same on every host.
#pragma once

#include "engine/engine.hpp"
#include "engine/sdl/events.hpp"

// Pointers become touches and the back key a release of key 6 (both for the next step),
// F11 toggles fullscreen, minimising sends the application to the background and restoring
// brings it back. False for a quit request.
bool applyWindowEvent(engine::Engine& engine, const engine::sdl::BackendEvent& event);
