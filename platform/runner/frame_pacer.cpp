#include "platform/runner/frame_pacer.hpp"

#include <algorithm>

#include "engine/engine.hpp"

void runPaced(PacedHost& host, const FrameClock& clock) {
  constexpr double kShortestSleep = 1e-6;  // seconds; less is not worth a system call
  double last = host.now();
  for (;;) {
    const double start = host.now();
    if (!host.frame(start - last)) return;
    last = start;
    if (host.background()) {
      host.sleep(kBackgroundNap);
      continue;
    }
    // The backlog was counted up to `start`; the work since then is time of the next step too.
    const double work = host.now() - start;
    const double left = engine::kFrameSeconds - clock.backlog() - work;
    if (left >= kShortestSleep) host.sleep(left);
  }
}
