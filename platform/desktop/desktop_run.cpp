#include "platform/desktop/desktop_run.hpp"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/engine.hpp"
#include "engine/sdl/events.hpp"
#include "platform/desktop/stop_signals.hpp"
#include "platform/runner/frame_pacer.hpp"
#include "platform/runner/game_run.hpp"

namespace {

// Drawing happens only for the screenshots, so minutes of game time take seconds.
void loopHeadless(GameRun& run) {
  while (!run.finished() && !caughtStopSignal()) run.advanceFrame();
}

// The window's real clock and sleep around the run's host frames.
class WindowHost : public PacedHost {
 public:
  explicit WindowHost(GameRun& run) : run_(run), video_(*run.engine().video()) {}
  double now() override { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }
  void sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
  bool frame(double elapsedSeconds) override {
    if (run_.finished() || caughtStopSignal()) return false;
    for (const engine::sdl::BackendEvent& e : engine::sdl::pollEvents(video_)) {
      if (!run_.handle(e)) return false;
    }
    run_.frame(elapsedSeconds);
    return true;
  }
  bool background() const override { return run_.engine().inBackground(); }

 private:
  using Clock = std::chrono::steady_clock;
  GameRun& run_;
  const engine::sdl::Video& video_;
};

void loopWindow(GameRun& run) {
  run.engine().render();
  WindowHost host(run);
  runPaced(host, run.clock());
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
