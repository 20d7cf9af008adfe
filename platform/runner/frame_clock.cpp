#include "platform/runner/frame_clock.hpp"

#include <algorithm>

#include "engine/engine.hpp"

void FrameClock::add(double elapsedSeconds) {
  backlog_ = std::min(backlog_ + std::max(elapsedSeconds, 0.0), kMaxBacklog);
}

bool FrameClock::takeStep() {
  // A host that sleeps exactly until the next step adds back what a subtraction took, which
  // may come out a rounding short of a step; the engine's own timers allow the same.
  constexpr double kRounding = 1e-9;
  if (backlog_ < engine::kFrameSeconds - kRounding) return false;
  backlog_ = std::max(backlog_ - engine::kFrameSeconds, 0.0);
  return true;
}
