#include "platform/desktop/desktop_run.hpp"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/engine.hpp"
#include "engine/sdl/events.hpp"
#include "platform/desktop/stop_signals.hpp"
#include "platform/runner/game_run.hpp"

namespace {

// Drawing happens only for the screenshots, so minutes of game time take seconds.
void loopHeadless(GameRun& run) {
  while (!run.finished() && !caughtStopSignal()) run.advanceFrame();
}

void loopWindow(GameRun& run) {
  using Clock = std::chrono::steady_clock;
  const std::chrono::duration<double> frameLength(engine::kFrameSeconds);
  engine::Engine& engine = run.engine();
  const engine::sdl::Video& video = *engine.video();
  Clock::time_point last = Clock::now();
  engine.render();
  while (!run.finished() && !caughtStopSignal()) {
    for (const engine::sdl::BackendEvent& e : engine::sdl::pollEvents(video)) {
      if (!run.handle(e)) return;
    }
    const Clock::time_point now = Clock::now();
    run.frame(std::chrono::duration<double>(now - last).count());
    last = now;
    if (engine.inBackground()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } else {
      std::this_thread::sleep_for(frameLength - std::chrono::duration<double>(run.clock().backlog()));
    }
  }
}

}  // namespace

int runOnDesktop(RunOptions options) {
  catchStopSignals();
  const bool headless = options.headless;
  // The window's class (X11) and app id (Wayland) name the menu entry, so the task bar shows
  // the entry's name and icon for the window. A value from the environment still wins.
  setenv("SDL_VIDEO_X11_WMCLASS", FC_APP_ID, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", FC_APP_ID, 0);
  int status = kExitOk;
  {
    GameRun run(std::move(options));
    status = run.start();
    if (status == kExitOk) {
      if (headless) {
        loopHeadless(run);
      } else {
        loopWindow(run);
      }
      // A stop asked for by a signal is no failure of the captures still to come.
      if (!caughtStopSignal()) status = run.finish();
    }
  }  // the run, its engine and SDL are shut down here; the settings were written as they changed
  if (const int signal = caughtStopSignal()) dieOfSignal(signal);
  return status;
}
