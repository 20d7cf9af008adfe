/*
 * Drives one run of the game from start-up to its exit status. The constructor fixes the end frame
 * and the order of the captures; run() then starts the engine, the application and the first
 * scene, and hands over to the headless or the window loop. Both loops go through advanceFrame(),
 * so script events, autoplay and captures fall on the same frames either way. Two cursors walk the
 * script and the captures once, forwards. A failed capture does not stop the run but changes its
 * status.
 */
#include "platform/desktop/run.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "app/game_app.hpp"
#include "app/scene_manager.hpp"
#include "engine/engine.hpp"
#include "engine/sdl/events.hpp"
#include "engine/sdl/video.hpp"
#include "host/request_log.hpp"
#include "platform/desktop/autoplay.hpp"
#include "platform/desktop/captures.hpp"
#include "platform/desktop/paths.hpp"
#include "platform/desktop/sample_scene.hpp"

namespace fs = std::filesystem;

void reportError(const std::string& message) { std::fprintf(stderr, "fish-carousel: %s\n", message.c_str()); }

namespace {

// The settings file's folder, created if need be; empty (settings kept in memory) when
// there is none to be had.
std::string prepareStorePath(const std::string& flag) {
  const std::string dir = flag.empty() ? defaultPrefsDir() : flag;
  if (dir.empty()) {
    reportError("no preference folder ($HOME is not set): settings are kept for this run only");
    return "";
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    reportError("cannot create the preference folder " + dir + ": settings are kept for this run only");
    return "";
  }
  return (fs::path(dir) / "settings.json").string();
}

// Takes pointer events only: std::get throws on any other alternative, so applyWindowEvent() must
// deal with the other kinds before calling this. A new kind of backend event needs its own branch
// there.
engine::InputEvent touchOf(const engine::sdl::BackendEvent& e) {
  if (const auto* p = std::get_if<engine::sdl::PointerDown>(&e)) return engine::TouchBegan{{{p->id, {p->x, p->y}}}};
  if (const auto* p = std::get_if<engine::sdl::PointerMove>(&e)) return engine::TouchMoved{{{p->id, {p->x, p->y}}}};
  const auto& p = std::get<engine::sdl::PointerUp>(e);
  return engine::TouchEnded{{{p.id, {p.x, p.y}}}};
}

}  // namespace

bool applyWindowEvent(engine::Engine& engine, const engine::sdl::BackendEvent& e) {
  namespace sdl = engine::sdl;
  if (std::holds_alternative<sdl::QuitRequest>(e)) return false;
  if (std::holds_alternative<sdl::BackKey>(e)) {
    engine.post(engine::KeyReleased{engine::kBackKey});
  } else if (std::holds_alternative<sdl::FullscreenKey>(e)) {
    if (engine.video()) engine.video()->toggleFullscreen();
  } else if (std::holds_alternative<sdl::Minimised>(e)) {
    if (GameApp* app = CurrentGameApp()) app->enterBackground();
  } else if (std::holds_alternative<sdl::Restored>(e)) {
    if (GameApp* app = CurrentGameApp()) app->enterForeground();
  } else {
    engine.post(touchOf(e));
  }
  return true;
}

DesktopRun::DesktopRun(RunOptions options) : options_(std::move(options)) {
  endFrame_ = runFrames(options_);
  captures_ = options_.captures;
  // writeDueCaptures() stops at the first capture that is not due yet, so it needs them by frame.
  // The stable sort keeps captures of the same frame in the order they were given.
  std::stable_sort(captures_.begin(), captures_.end(),
                   [](const Capture& a, const Capture& b) { return a.frame < b.frame; });
}

DesktopRun::~DesktopRun() {
  host::setClock({});  // the clock reads the engine, which goes now
}

int DesktopRun::run() {
  const int started = start();
  if (started != kExitOk) return started;
  const int status = options_.headless ? runHeadless() : runWindow();
  if (status != kExitOk) return status;
  // Captures still waiting were set for frames the run never reached, such as one for frame 500
  // when the window was closed at frame 300. They count as failures.
  for (size_t i = nextCapture_; i < captures_.size(); ++i) {
    reportError("not written, the run ended first: " + captures_[i].path);
    captureFailed_ = true;
  }
  return captureFailed_ ? kExitFailed : kExitOk;
}

int DesktopRun::start() {
  std::string error;
  const std::optional<std::string> assets = findAssetDir(assetSearchFor(options_.assets), error);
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

  // Asked before the engine is built, so a machine without a display gets its own exit status and
  // no half-made start.
  if (!options_.headless && !engine::sdl::DisplayAvailable(error)) {
    reportError(error);
    return kExitNoWindow;
  }

  engine::EngineConfig config;
  config.width = options_.width;
  config.height = options_.height;
  config.headless = options_.headless;
  config.assetDir = assetDir_;
  config.storePath = prepareStorePath(options_.prefs);
  // No sound card is needed for a run nobody watches; an explicit choice still wins.
  if (options_.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine_ = std::make_unique<engine::Engine>(config);
  if (!engine_->createView("My Game")) {
    reportError(engine_->viewError());
    return options_.headless ? kExitFailed : kExitNoWindow;
  }
  engine::Engine& engine = *engine_;
  // The lambda holds a reference to the engine itself, so the clock must be cleared before engine_
  // is destroyed; the destructor does that.
  host::setClock([&engine] { return engine.time(); });

  fcNativeStart();
  CurrentGameApp()->start();
  // Set after the application's start and before a scene is built below, so that scene finds these
  // values in the shared state.
  for (const Setting& s : options_.settings) *sharedStateSlot(s.name) = s.value;

  // "Sample" is handled here and never reaches the scene manager. With no scene named and
  // Lodding.png in place, no branch runs and the application's own start decides what is shown.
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
  // Must follow the settings loop: the front end's player copies its card, time and hand choices
  // from the shared state when it is constructed.
  if (options_.autoplay) autoplayer_ = std::make_unique<Autoplayer>();
  writeDueCaptures();  // T = 0: the state right after the start, before any step
  return kExitOk;
}

void DesktopRun::advanceFrame() {
  engine::Engine& engine = *engine_;
  const long frame = engine.frame() + 1;
  // Events are posted for the frame about to be made: with the engine at frame 9, those marked 10
  // or earlier go out now. The loop stops at the first later event, so the script has to be in
  // frame order.
  for (; nextEvent_ < script_.size() && script_[nextEvent_].frame <= frame; ++nextEvent_) {
    engine.post(toInputEvent(script_[nextEvent_], options_.height));
  }
  if (autoplayer_) autoplayer_->beforeStep(engine);
  engine.step();
  writeDueCaptures();
}

void DesktopRun::writeDueCaptures() {
  // The cursor moves on even when writing fails, so each capture is tried once. With captures at
  // frames 0, 60 and 60, the first is written from start() and the other two together after the
  // step to frame 60.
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

// A negative endFrame_ sets no limit. With 0 neither loop makes a step.
bool DesktopRun::finished() const { return endFrame_ >= 0 && engine_->frame() >= endFrame_; }

int DesktopRun::runHeadless() {
  // Drawing happens only for the screenshots, so minutes of game time take seconds.
  while (!finished()) advanceFrame();
  return kExitOk;
}

// Runs fixed steps against the real clock: elapsed time is added to backlog and paid off in whole
// frames, the rest carrying over. With a frame of 1/60 s, 40 ms of backlog makes two steps, leaves
// about 6.7 ms and sleeps about 10 ms.
int DesktopRun::runWindow() {
  using Clock = std::chrono::steady_clock;
  const std::chrono::duration<double> frameLength(engine::kFrameSeconds);
  // After a stall (a dragged window, a debugger) the game catches up this much at most.
  const std::chrono::duration<double> maxBacklog(0.25);
  engine::Engine& engine = *engine_;
  engine::sdl::Video& video = *engine.video();
  std::chrono::duration<double> backlog(0);
  Clock::time_point last = Clock::now();
  engine.render();
  while (!finished()) {
    for (const engine::sdl::BackendEvent& e : engine::sdl::pollEvents(video)) {
      if (!applyWindowEvent(engine, e)) return kExitOk;
    }
    const Clock::time_point now = Clock::now();
    backlog = std::min<std::chrono::duration<double>>(backlog + (now - last), maxBacklog);
    last = now;
    if (engine.inBackground()) {
      // The frame loop stands still; the first step back advances no time.
      backlog = std::chrono::duration<double>(0);
      // Steps the engine directly, not through advanceFrame(), so script, autoplay and captures
      // wait as well. Window events are still polled between the short sleeps, which is how the
      // return to the foreground is noticed.
      engine.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    while (backlog >= frameLength && !finished()) {
      backlog -= frameLength;
      advanceFrame();
    }
    engine.render();
    // If the end frame cut the catch-up short, the difference can be negative, and sleep_for then
    // returns at once.
    std::this_thread::sleep_for(frameLength - backlog);
  }
  return kExitOk;
}
