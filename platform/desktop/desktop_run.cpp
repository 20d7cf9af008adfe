#include "platform/desktop/desktop_run.hpp"

#include <chrono>
#include <thread>

#include "engine/engine.hpp"
#include "engine/sdl/events.hpp"
#include "platform/runner/frame_pacer.hpp"
#include "platform/runner/game_run.hpp"

namespace {

// Drawing happens only for the screenshots, so minutes of game time take seconds.
void loopHeadless(GameRun& run) {
  while (!run.finished()) run.advanceFrame();
}

// The window's real clock and sleep around the run's host frames.
class WindowHost : public PacedHost {
 public:
  explicit WindowHost(GameRun& run) : run_(run), video_(*run.engine().video()) {}
  double now() override { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }
  void sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
  bool frame(double elapsedSeconds) override {
    if (run_.finished()) return false;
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
  const bool headless = options.headless;
  GameRun run(std::move(options));
  const int started = run.start();
  if (started != kExitOk) return started;
  if (headless) {
    loopHeadless(run);
  } else {
    loopWindow(run);
  }
  return run.finish();
}
