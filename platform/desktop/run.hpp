// One run of the game on the desktop: start-up, then the headless or the window loop.
//
//   RunOptions options;               // from parseOptions()
//   return DesktopRun(options).run(); // the exit status
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/events.hpp"
#include "platform/desktop/options.hpp"
#include "platform/desktop/script.hpp"

namespace engine {
class Engine;
}
class Autoplayer;

// Exit statuses of the binary.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // missing asset folder, a capture not written, ...
inline constexpr int kExitUsage = 2;     // bad flag or script line
inline constexpr int kExitNoWindow = 3;  // the window could not open (try --headless)

// Writes "fish-carousel: <message>" as one line on stderr.
void reportError(const std::string& message);

// What one window event does to the running game: pointers become touches and the back key
// a release of key 6 (both for the next step), F11 toggles fullscreen, minimising sends the
// application to the background and restoring brings it back. False for a quit request.
bool applyWindowEvent(engine::Engine& engine, const engine::sdl::BackendEvent& event);

class DesktopRun {
 public:
  explicit DesktopRun(RunOptions options);
  ~DesktopRun();
  DesktopRun(const DesktopRun&) = delete;
  DesktopRun& operator=(const DesktopRun&) = delete;

  // Starts the game, runs it to the end and returns the exit status. Every failure is
  // reported once on stderr.
  int run();

 private:
  // Engine, view, application start, --set, first scene. Returns kExitOk or the failure.
  int start();
  // Script events and autoplay for the next frame, the step, then the captures it makes due.
  void advanceFrame();
  void writeDueCaptures();
  bool finished() const;
  int runHeadless();
  int runWindow();

  RunOptions options_;
  long endFrame_ = -1;  // -1: until the window is closed
  std::string assetDir_;
  std::vector<ScriptEvent> script_;
  size_t nextEvent_ = 0;
  std::vector<Capture> captures_;  // sorted by frame
  size_t nextCapture_ = 0;
  bool captureFailed_ = false;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<Autoplayer> autoplayer_;
};
