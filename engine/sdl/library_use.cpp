/*
 * Counts the live users under a mutex, starting the libraries for the first and stopping them
 * after the last.
 */
#include "engine/sdl/library_use.hpp"

#include <cstdio>
#include <mutex>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::sdl {

namespace {
std::mutex g_mutex;
int g_users = 0;
bool g_ttf = false;
bool g_img = false;
}  // namespace

LibraryUse::LibraryUse(bool quitOnSignal) {
  std::lock_guard lock(g_mutex);
  if (g_users == 0) {
    // Read by SDL when the event queue starts; an environment setting still wins.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, quitOnSignal ? "0" : "1");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "SDL: cannot start the event queue (%s)\n", SDL_GetError());
      // Returning before the count rises leaves ok_ false, so this object's destructor does
      // nothing and the next user tries the start again.
      return;
    }
    // Missing text or PNG support is not fatal; the flags record which library the last user has
    // to quit.
    g_ttf = TTF_Init() == 0;
    if (!g_ttf) std::fprintf(stderr, "SDL_ttf: cannot start (%s); text stays empty\n", TTF_GetError());
    g_img = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!g_img) std::fprintf(stderr, "SDL_image: no PNG support (%s); pictures stay empty\n", IMG_GetError());
  }
  ++g_users;
  ok_ = true;
}

LibraryUse::~LibraryUse() {
  if (!ok_) return;
  std::lock_guard lock(g_mutex);
  if (--g_users > 0) return;
  if (g_img) IMG_Quit();
  if (g_ttf) TTF_Quit();
  g_img = g_ttf = false;
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace engine::sdl
