// The application hooks the engine drives: start, background, foreground, surface attributes.
#pragma once

namespace engine {

struct SurfaceAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8;
  int depth = 24, stencil = 8;
  int multisampling = 0;
};

class Application {
 public:
  virtual ~Application() = default;
  // Called once when the engine is ready; returns whether start succeeded.
  virtual bool start() = 0;
  virtual void enterBackground() {}
  virtual void enterForeground() {}
  // Asked before the drawing surface is made.
  virtual SurfaceAttributes surfaceAttributes() const { return {}; }
};

}  // namespace engine
