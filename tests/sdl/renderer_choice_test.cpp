// The window's renderer, chosen from what the machine reports: a table of machines.
#include "engine/sdl/renderer_choice.hpp"

#include <gtest/gtest.h>

namespace {

using engine::sdl::chooseRenderer;
using engine::sdl::RendererFacts;
using engine::sdl::RendererKind;

// The machine text is only for failure messages; facts go in and used is the expected choice.
struct ChoiceRow {
  const char* machine;
  RendererFacts facts;
  RendererKind used;
};

constexpr RendererKind kGpu = RendererKind::Accelerated;
constexpr RendererKind kCpu = RendererKind::Software;

TEST(RendererChoice, WhatTheMachineReportsDecidesTheRenderer) {
  // OpenGL drivers are judged by the renderer name they report, and no context means software.
  // Direct3D and Metal have no such name and count as a GPU. An explicit SDL_RENDER_DRIVER
  // overrides all of this. The AMD row matters: its name contains LLVM just as llvmpipe's does, so
  // matching on LLVM alone would wrongly send a real GPU to software.
  const ChoiceRow rows[] = {
      {"Linux with a GPU", {false, "opengl", true, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)"}, kGpu},
      {"Intel graphics", {false, "opengl", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, kGpu},
      {"GLES on a phone", {false, "opengles2", true, "Adreno (TM) 640"}, kGpu},
      {"no GPU: Mesa llvmpipe", {false, "opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)"}, kCpu},
      {"no GPU: softpipe", {false, "opengl", true, "softpipe"}, kCpu},
      {"no GPU: old Mesa swrast", {false, "opengl", true, "Software Rasterizer"}, kCpu},
      {"no GPU: SwiftShader", {false, "opengles2", true, "Google SwiftShader"}, kCpu},
      {"Windows without a driver", {false, "opengl", true, "GDI Generic"}, kCpu},
      {"OpenGL that gives no context", {false, "opengl", false, ""}, kCpu},
      {"Windows Direct3D", {false, "direct3d11", false, ""}, kGpu},
      {"macOS Metal", {false, "metal", false, ""}, kGpu},
      {"only SDL's software renderer", {false, "software", false, ""}, kCpu},
      {"no renderer reported", {false, "", false, ""}, kCpu},
      {"SDL_RENDER_DRIVER set, even on llvmpipe", {true, "opengl", false, ""}, kGpu},
  };
  for (const ChoiceRow& r : rows) {
    // EXPECT rather than ASSERT lets the loop go on, so one run lists every machine that gets the
    // wrong renderer.
    EXPECT_EQ(chooseRenderer(r.facts), r.used) << r.machine;
  }
}

}  // namespace
