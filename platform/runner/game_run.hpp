// One run of the game, driven by any host: the desktop window and headless loops, the
// browser's animation frames, the Android activity's frame callback.
//
//   GameRun run(options);
//   if (int failed = run.start()) return failed;
//   while (!run.finished()) {                 // a window host, once per displayed frame:
//     for (const auto& e : events) if (!run.handle(e)) break;
//     run.frame(secondsSinceLastFrame);
//   }                                         // headless: while (!run.finished()) run.advanceFrame();
//   return run.finish();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdl/events.hpp"
#include "platform/runner/exit_status.hpp"
#include "platform/runner/frame_clock.hpp"
#include "platform/runner/run_options.hpp"
#include "platform/runner/script.hpp"

namespace engine {
class Engine;
}
class Autoplayer;

class GameRun {
 public:
  explicit GameRun(RunOptions options);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // The asset folder, the script, the engine and its view, the application start, the set
  // values, the first scene, the autoplayer and the captures due at T = 0. kExitOk, or the
  // failure's exit status with the failure reported in one line. Call once, before the rest.
  int start();
  // One backend event: touches and the back key are posted for the next step, minimising and
  // restoring send the game to the background and back. False for a quit request.
  bool handle(const engine::sdl::BackendEvent& event);
  // One host frame after `elapsedSeconds` of wall time: every fixed step that is due (see
  // FrameClock) unless finished(), each as advanceFrame(), then one drawing. In the background
  // no time passes and nothing is drawn, and the first step back advances no time. Returns the
  // steps taken.
  int frame(double elapsedSeconds);
  // Exactly one fixed step: the script's events for it, the autoplayer, the step, then the
  // screenshots and dumps it makes due.
  void advanceFrame();
  // The run's last frame is reached (its seconds, its captures or its stop frame).
  bool finished() const;
  // After the loop: reports every capture the run ended before. The exit status.
  int finish();

  engine::Engine& engine();
  // What a scene dump writes: the engine's dump, "globals" and "host".
  nlohmann::json dump();
  // Fixed steps taken so far (the engine's frame number).
  long frameCount() const;
  // The backlog between host frames, for a host that sleeps until the next step is due.
  const FrameClock& clock() const { return clock_; }

 private:
  void writeDueCaptures();

  RunOptions options_;
  long endFrame_ = -1;  // -1: until the host stops
  std::string assetDir_;
  std::vector<ScriptEvent> script_;
  size_t nextEvent_ = 0;
  std::vector<Capture> captures_;  // sorted by frame
  size_t nextCapture_ = 0;
  bool captureFailed_ = false;
  FrameClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<Autoplayer> autoplayer_;
};
