/*
 * Decides between SDL's accelerated and software renderers in two steps. probeRenderer() gathers
 * the facts: a renderer asked for by hint, the first driver SDL lists and, for OpenGL drivers, the
 * renderer name read from a short-lived hidden context. chooseRenderer() then judges those facts
 * alone, without calling SDL.
 */
#include "engine/sdl/renderer_choice.hpp"

#include <array>
#include <cctype>
#include <cstdlib>

#include <SDL.h>

namespace engine::sdl {

namespace {

bool containsNoCase(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return false;
  for (size_t i = 0; i + word.size() <= text.size(); ++i) {
    size_t k = 0;
    // The casts matter: std::tolower is undefined for negative char values, which bytes above 127
    // can be.
    while (k < word.size() &&
           std::tolower(static_cast<unsigned char>(text[i + k])) == std::tolower(static_cast<unsigned char>(word[k])))
      ++k;
    if (k == word.size()) return true;
  }
  return false;
}

}  // namespace

bool softwareRasteriser(std::string_view glRenderer) {
  // Mesa's llvmpipe, softpipe and swrast, Google's SwiftShader, Apple's and Microsoft's
  // fallbacks: what a machine without a usable GPU reports.
  constexpr std::array<std::string_view, 7> kCpuRasterisers = {
      "llvmpipe", "softpipe", "swrast", "swiftshader", "software rasterizer", "gdi generic", "basic render"};
  for (std::string_view word : kCpuRasterisers) {
    if (containsNoCase(glRenderer, word)) return true;
  }
  return false;
}

// The prefix also covers "opengles" and "opengles2"; a shorter or empty name simply compares
// unequal.
bool openGLDriver(std::string_view driver) { return driver.substr(0, 6) == "opengl"; }

RendererKind chooseRenderer(const RendererFacts& facts) {
  if (facts.asked) return RendererKind::Accelerated;
  if (facts.firstDriver.empty() || facts.firstDriver == "software") return RendererKind::Software;
  // This must come before the context check: the probe makes no context for drivers such as
  // "direct3d11" or "metal", so glContext is false for them and would wrongly mean software.
  if (!openGLDriver(facts.firstDriver)) return RendererKind::Accelerated;
  if (!facts.glContext || softwareRasteriser(facts.glRenderer)) return RendererKind::Software;
  return RendererKind::Accelerated;
}

RendererFacts probeRenderer() {
  RendererFacts facts;
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // A hint that is set but empty counts as not asked.
  facts.asked = asked && *asked;
  SDL_RendererInfo info;
  if (SDL_GetNumRenderDrivers() > 0 && SDL_GetRenderDriverInfo(0, &info) == 0) facts.firstDriver = info.name;
  if (facts.asked || !openGLDriver(facts.firstDriver)) return facts;
  // The OpenGL ES drivers need an ES 2 context, and SDL reads these attributes when the window and
  // context are created, so they are set first.
  if (facts.firstDriver != "opengl") {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  }
  // Mesa's CPU rasteriser starts a thread per core with its first context, and they outlive
  // it; the probe needs none of them. A value set from outside stays.
  const bool quietRasteriser = !std::getenv("LP_NUM_THREADS") && setenv("LP_NUM_THREADS", "0", 0) == 0;
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) {
    if (quietRasteriser) unsetenv("LP_NUM_THREADS");
    return facts;
  }
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    // A context that cannot name its renderer counts as none, which leads to the software choice.
    facts.glContext = name != nullptr;
    // Copied into the facts while the context exists, because the text belongs to the driver.
    if (name) facts.glRenderer = reinterpret_cast<const char*>(name);
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  SDL_GL_ResetAttributes();
  // Removed only if the probe set it, so that contexts made later get their usual threads and an
  // outside value survives.
  if (quietRasteriser) unsetenv("LP_NUM_THREADS");
  return facts;
}

}  // namespace engine::sdl
