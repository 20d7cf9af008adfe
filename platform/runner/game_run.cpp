/*
 * Carries one game run from its options to an exit status. start() builds the engine and the first
 * scene; then a host calls frame(), which turns wall time into fixed steps, or advanceFrame()
 * directly. Both paths go through advanceFrame(), so script events, autoplay and captures fall on
 * the same frame numbers whatever the host's speed. Two cursors, nextEvent_ and nextCapture_, move
 * only forward through lists ordered by frame, and finish() turns what is left or failed into the
 * status.
 */
#include "platform/runner/game_run.hpp"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/game_app.hpp"
#include "app/scene_manager.hpp"
#include "engine/debug_log.hpp"
#include "engine/engine.hpp"
#include "engine/sdl/mixer.hpp"
#include "engine/sdl/video.hpp"
#include "host/request_log.hpp"
#include "platform/runner/autoplay.hpp"
#include "platform/runner/captures.hpp"
#include "platform/runner/sample_scene.hpp"
#include "platform/runner/window_events.hpp"

namespace fs = std::filesystem;

namespace {

// What the window system shows for the game; the engine's view keeps its own name.
constexpr const char* kWindowTitle = "Fish Carousel";
// The application icon, as the art generator draws it, from the asset folder.
constexpr const char* kWindowIcon = "icon-128.png";

void debugToStderr(const std::string& tag, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", tag.c_str(), text.c_str());
}

}  // namespace

GameRun::GameRun(RunOptions options) : options_(std::move(options)) {
  endFrame_ = runFrames(options_);
  captures_ = options_.captures;
  // writeDueCaptures() stops at the first capture not yet due, so the list must ascend by frame.
  // The stable sort keeps captures of one frame in the order given.
  std::stable_sort(captures_.begin(), captures_.end(),
                   [](const Capture& a, const Capture& b) { return a.frame < b.frame; });
}

// This body runs before the members are destroyed, so the clock is taken away while the engine it
// refers to still exists.
GameRun::~GameRun() {
  host::setClock({});  // the clock reads the engine, which goes now
  if (options_.verbose) engine::setDebugSink({});
}

int GameRun::start() {
  assert(!engine_ && "GameRun::start is called once");
  if (options_.verbose) engine::setDebugSink(debugToStderr);
  std::string error;
  const std::optional<std::string> assets = findAssetDir(options_.assets, error);
  if (!assets) {
    reportError(error);
    return kExitFailed;
  }
  assetDir_ = *assets;
  if (!options_.script.empty()) {
    std::optional<std::vector<ScriptEvent>> events = loadScript(options_.script, error);
    if (!events) {
      reportError("--script " + options_.script + ": " + error);
      return kExitUsage;
    }
    script_ = std::move(*events);
  }

  // Checked after the script, so a bad script line gives the usage status even where no display
  // exists.
  if (!options_.headless && !engine::sdl::DisplayAvailable(error)) {
    reportError(error);
    return kExitNoWindow;
  }

  engine::EngineConfig config;
  config.width = options_.width;
  config.height = options_.height;
  config.headless = options_.headless;
  config.assetDir = assetDir_;
  if (options_.settingsFile) config.storePath = options_.settingsFile();
  config.windowTitle = kWindowTitle;
  if (options_.windowIcon) config.windowIcon = (fs::path(assetDir_) / kWindowIcon).string();
  // A run nobody watches plays no sound: no device, no mixing thread, nothing to wait for at
  // exit. The audio log, and so every dump, is the same either way.
  config.audio = !options_.headless;
  engine_ = std::make_unique<engine::Engine>(config);
  if (!engine_->createView("My Game")) {
    reportError(engine_->viewError());
    return options_.headless ? kExitFailed : kExitNoWindow;
  }
  engine::Engine& engine = *engine_;
  host::setClock([&engine] { return engine.time(); });
  if (options_.windowIcon && !options_.headless && !engine.video()->hasIcon()) {
    reportError("no " + std::string(kWindowIcon) + " in " + assetDir_ + ": the window has no icon");
  }

  fcNativeStart();
  engine::debugLog("video", engine.video()->rendererName());
  engine::debugLog("audio", engine.mixer() ? engine.mixer()->device() : "none");
  CurrentGameApp()->start();
  // Set after the application start, which therefore cannot overwrite the values, and before a
  // requested scene is built, so that scene sees them. The slot is not checked for null: names
  // must have passed parseSetting().
  for (const Setting& s : options_.settings) *sharedStateSlot(s.name) = s.value;

  if (options_.scene == "Sample") {
    engine.runScene(MakeSampleScene());
  } else if (!options_.scene.empty()) {
    if (!SceneManager::OnScene(options_.scene.c_str())) {
      reportError("--scene " + options_.scene + ": the game could not build this screen");
      return kExitFailed;
    }
  } else if (!fs::exists(fs::path(assetDir_) / "Lodding.png")) {
    reportError("no Lodding.png in " + assetDir_ + ": showing the sample scene instead");
    engine.runScene(MakeSampleScene());
  }
  if (options_.autoplay) autoplayer_ = std::make_unique<Autoplayer>();
  writeDueCaptures();  // T = 0: the state right after the start, before any step
  return kExitOk;
}

bool GameRun::handle(const engine::sdl::BackendEvent& event) { return applyWindowEvent(engine(), event); }

// Steps follow elapsed time, not host frames: 0.04 s from an empty backlog gives two steps and
// leaves about 0.0067 s for the next call, while a 1 s stall is cut to 0.25 s, or 15 steps. A call
// with no step due still draws.
int GameRun::frame(double elapsedSeconds) {
  engine::Engine& engine = this->engine();
  clock_.add(elapsedSeconds);
  if (engine.inBackground()) {
    // The game stands still and nothing is drawn; the engine makes the first step back one
    // that advances no time.
    clock_.clear();
    return 0;
  }
  int steps = 0;
  // finished() is asked before each step, so a large backlog cannot carry the run past its end
  // frame.
  while (!finished() && clock_.takeStep()) {
    advanceFrame();
    ++steps;
  }
  engine.render();
  return steps;
}

void GameRun::advanceFrame() {
  engine::Engine& engine = this->engine();
  // The number of the step about to be taken. Events are posted before it runs, so those marked
  // frame 0 and frame 1 both reach the first step.
  const long frame = engine.frame() + 1;
  for (; nextEvent_ < script_.size() && script_[nextEvent_].frame <= frame; ++nextEvent_) {
    engine.post(toInputEvent(script_[nextEvent_], options_.height));
  }
  if (autoplayer_) autoplayer_->beforeStep(engine);
  engine.step();
  writeDueCaptures();
}

// The cursor moves on after a failure too, so each capture is tried once and the run continues;
// captureFailed_ keeps the failure for finish().
void GameRun::writeDueCaptures() {
  for (; nextCapture_ < captures_.size() && captures_[nextCapture_].frame <= engine_->frame(); ++nextCapture_) {
    const Capture& c = captures_[nextCapture_];
    std::string error;
    const bool ok = c.kind == Capture::Kind::Screenshot ? writeScreenshot(*engine_, c.path, error)
                                                        : writeDump(*engine_, c.path, error);
    if (!ok) {
      reportError(c.path + ": " + error);
      captureFailed_ = true;
    }
  }
}

// A negative endFrame_ never finishes. With endFrame_ 0 the run is over before any step, leaving
// just the captures start() wrote.
bool GameRun::finished() const { return endFrame_ >= 0 && frameCount() >= endFrame_; }

int GameRun::finish() {
  // Captures still waiting lie beyond the last frame: with a 2 s run (frame 120), one asked for at
  // 5 s (frame 300) is reported here and makes the run fail.
  for (; nextCapture_ < captures_.size(); ++nextCapture_) {
    reportError("not written, the run ended first: " + captures_[nextCapture_].path);
    captureFailed_ = true;
  }
  return captureFailed_ ? kExitFailed : kExitOk;
}

engine::Engine& GameRun::engine() {
  assert(engine_ && "GameRun::start must succeed before the run is driven");
  return *engine_;
}

nlohmann::json GameRun::dump() { return gameDump(engine()); }

// Gives 0 while there is no engine, so finished() may be asked before start().
long GameRun::frameCount() const { return engine_ ? engine_->frame() : 0; }
