// Which SDL renderer a window draws with, from what the machine reports about its graphics.
// A GPU keeps SDL's accelerated renderer; OpenGL on a software rasteriser (no GPU) is slower
// than SDL's own software renderer showing its frames straight to the window.
#pragma once

#include <string>
#include <string_view>

namespace engine::sdl {

// What SDL and the OpenGL driver say about this machine.
struct RendererFacts {
  bool asked = false;       // SDL_RENDER_DRIVER names a renderer: that one is used, as asked
  std::string firstDriver;  // SDL's preferred renderer ("opengl", "direct3d11", "metal", ...)
  bool glContext = false;   // an OpenGL context of that driver could be made
  std::string glRenderer;   // its GL_RENDERER ("llvmpipe (LLVM 15.0.6, 256 bits)", "AMD Radeon ...")
};

enum class RendererKind {
  Accelerated,  // SDL's preferred renderer (SDL_RENDERER_ACCELERATED)
  Software,     // SDL's software renderer, framebuffer shown without OpenGL
};

// True for the GL_RENDERER of a rasteriser that runs on the CPU.
bool softwareRasteriser(std::string_view glRenderer);
RendererKind chooseRenderer(const RendererFacts& facts);
// True for SDL's OpenGL family of renderers, whose facts need a context to be known.
bool openGLDriver(std::string_view driver);

// Asks SDL (video started) and, for an OpenGL renderer, a hidden window's context.
RendererFacts probeRenderer();

}  // namespace engine::sdl
