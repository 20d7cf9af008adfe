#include "platform/runner/frame_clock.hpp"

#include <algorithm>

#include "engine/engine.hpp"

void FrameClock::add(double elapsedSeconds) {
  backlog_ = std::min(backlog_ + std::max(elapsedSeconds, 0.0), kMaxBacklog);
}

bool FrameClock::takeStep() {
  if (backlog_ + kSlack < engine::kFrameSeconds) return false;
  backlog_ -= engine::kFrameSeconds;
  return true;
}
