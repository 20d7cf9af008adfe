/*
 * Owns the game's services and its running scene, and moves everything on in fixed frames. A host
 * creates the one engine, makes the view, hands over a scene and then calls step() and render() in
 * turn. step() delivers the queued input, runs timers and then actions, and only then switches
 * scenes and sweeps removed nodes, so pointers held during the frame stay valid. Input and scene
 * changes asked for in the middle of a step are queued to keep that order.
 */
#include "engine/engine.hpp"

#include <cassert>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/sdl/mixer.hpp"
#include "engine/sdl/video.hpp"

namespace engine {

namespace {
Engine* g_current = nullptr;
// Not reset with the engine, so numbers keep rising across engines in one process; the first
// handed out is 1.
unsigned long g_arrival = 0;
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  assert(!g_current && "Engine: only one engine may live at a time");
  g_current = this;
  if (config_.audio) mixer_ = std::make_unique<sdl::Mixer>();
  // The caches start without a renderer; createView() gives them one later.
  textures_ = std::make_unique<TextureCache>(nullptr, config_.assetDir);
  texts_ = std::make_unique<TextCache>(config_.assetDir);
  // A mixer that did not open is passed as null, which leaves audio silent but still keeping its
  // state and log.
  audio_ = std::make_unique<Audio>(mixer_ && mixer_->open() ? mixer_.get() : nullptr, config_.assetDir,
                                   [this] { return time(); });
  store_ = std::make_unique<Store>(config_.storePath);
}

Engine::~Engine() {
  // Scenes hold textures, which must go before the renderer.
  pending_.reset();
  running_.reset();
  textures_.reset();
  texts_.reset();
  // Audio holds a plain pointer to the mixer, so it goes first.
  audio_.reset();
  mixer_.reset();
  video_.reset();
  g_current = nullptr;
}

Engine& Engine::current() {
  assert(g_current && "Engine::current: create an Engine first");
  return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

unsigned long Engine::nextArrival() { return ++g_arrival; }

// With video turned off the engine counts as having its view, so createView() succeeds without
// making one.
bool Engine::hasView() const { return video_ != nullptr || !config_.video; }

bool Engine::createView(const std::string& name) {
  if (hasView()) return true;
  sdl::VideoConfig vc;
  vc.width = config_.width;
  vc.height = config_.height;
  vc.headless = config_.headless;
  vc.title = config_.windowTitle.empty() ? name : config_.windowTitle;
  auto video = std::make_unique<sdl::Video>(vc);
  // The new video is kept only once it is known to work, so after a failure video_ is still null
  // and createView() can be called again.
  if (!video->ok()) {
    viewError_ = video->error();
    return false;
  }
  video_ = std::move(video);
  // A window without its icon is still the whole game: the host asks hasIcon() and says so.
  if (!config_.windowIcon.empty()) video_->setIcon(config_.windowIcon);
  textures_->setVideo(video_.get());
  texts_->setVideo(video_.get());
  return true;
}

Size Engine::windowSize() const {
  if (video_) return {static_cast<float>(video_->width()), static_cast<float>(video_->height())};
  return {static_cast<float>(config_.width), static_cast<float>(config_.height)};
}

void Engine::setFrameInterval(double seconds) {
  assert(std::fabs(seconds - kFrameSeconds) < 1e-12 && "setFrameInterval: the engine steps at 1/60 s only");
  (void)seconds;
}

void Engine::runScene(std::unique_ptr<Scene> scene) {
  if (!scene) return;
  if (!running_) {
    running_ = std::move(scene);
    return;
  }
  replaceScene(std::move(scene));
}

void Engine::replaceScene(std::unique_ptr<Scene> scene) {
  if (!scene) return;
  if (!running_) {
    running_ = std::move(scene);
    return;
  }
  // A second request in the same frame replaces the first, and the scene that was waiting is
  // destroyed without having run.
  pending_ = std::move(scene);
  hasPending_ = true;
  if (!stepping_) {
    // Outside a frame the switch happens at once (the frame it belongs to has ended).
    running_ = std::move(pending_);
    hasPending_ = false;
  }
}

void Engine::post(InputEvent event) { input_.push_back(std::move(event)); }

namespace {

template <class F>
void forEachNode(Node& n, F&& f) {
  f(n);
  // The size is read again on each pass, so a child appended during the walk is visited too.
  for (size_t i = 0; i < n.children().size(); ++i) forEachNode(*n.children()[i], f);
}

}  // namespace

void Engine::deliver(const InputEvent& event) {
  if (!running_) return;
  Scene* scene = running_.get();
  // Collect first: handlers may change the tree, but nodes only go at the end of the frame.
  std::vector<Node*>& nodes = listening_;
  nodes.clear();
  forEachNode(*scene, [&](Node& n) {
    if (!n.removed() && (!n.touchListeners().empty() || !n.keyListeners().empty())) nodes.push_back(&n);
  });
  for (Node* n : nodes) {
    if (running_.get() != scene) return;
    std::visit(
        [&](const auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, KeyReleased>) {
            // Indexing, with the size read each time, lets a handler add a listener to this node,
            // where an iterator could be left dangling.
            for (size_t i = 0; i < n->keyListeners().size(); ++i) {
              KeyListener& l = *n->keyListeners()[i];
              if (l.enabled && l.onReleased) l.onReleased(e.code);
            }
          } else {
            if (e.touches.empty()) return;
            for (size_t i = 0; i < n->touchListeners().size(); ++i) {
              TouchListener& l = *n->touchListeners()[i];
              if (!l.enabled) continue;
              if constexpr (std::is_same_v<E, TouchBegan>) {
                if (l.onBegan) l.onBegan(e.touches);
              } else if constexpr (std::is_same_v<E, TouchMoved>) {
                if (l.onMoved) l.onMoved(e.touches);
              } else {
                if (l.onEnded) l.onEnded(e.touches);
              }
            }
          }
        },
        event);
  }
}

void Engine::step() {
  if (background_) return;
  assert(!stepping_ && "Engine::step: not re-entrant");
  stepping_ = true;
  // The first step after a return to the foreground delivers input but passes no time: frame_
  // keeps its number, and timers and actions do not run.
  const bool advance = !resumeWithoutTime_;
  resumeWithoutTime_ = false;
  if (advance) ++frame_;
  const double dt = advance ? kFrameSeconds : 0.0;

  // Events posted by handlers wait for the next frame.
  delivering_.clear();
  // Swapping leaves input_ empty for new events and lets the two buffers reuse their storage from
  // frame to frame.
  delivering_.swap(input_);
  for (const InputEvent& e : delivering_) deliver(e);
  delivering_.clear();
  if (running_ && dt > 0) {
    running_->stepTimers(dt, frame_);
    running_->stepActions(dt, frame_);
  }
  if (hasPending_) {
    hasPending_ = false;
    running_ = std::move(pending_);  // the old scene dies here, with its actions and timers
  }
  // After a switch this sweeps the new scene, as the old one is already gone.
  if (running_) running_->sweepRemoved();
  textures_->prepareStep();  // decodes ahead where no worker thread can
  stepping_ = false;
}

void Engine::enterBackground() { background_ = true; }

void Engine::enterForeground() {
  if (!background_) return;
  background_ = false;
  resumeWithoutTime_ = true;
}

void Engine::render() {
  if (!video_) return;
  video_->beginFrame(0, 0, 0);
  // Without a scene the frame is still begun and ended, so the view is cleared to black.
  if (running_) running_->visit(*video_, Affine{});
  video_->endFrame();
}

nlohmann::json Engine::dump() const {
  nlohmann::json out;
  out["time"] = time();
  const Size s = windowSize();
  out["window"] = {static_cast<int>(s.width), static_cast<int>(s.height)};
  nlohmann::json audio;
  audio_->dump(audio);
  out["audio"] = std::move(audio);
  bool touch = false;
  if (running_) {
    forEachNode(*running_, [&](Node& n) {
      for (const auto& l : n.touchListeners()) touch = touch || l->enabled;
    });
  }
  out["touch_enabled"] = touch;
  if (running_) {
    nlohmann::json scene;
    running_->dump(scene);
    out["scene"] = std::move(scene);
  } else {
    // The key is written even without a scene, so readers of the dump always find it.
    out["scene"] = nullptr;
  }
  return out;
}

}  // namespace engine
