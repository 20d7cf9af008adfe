// The engine: the running scene, the fixed 60-per-second frame step, and the services
// (textures, texts, audio, store) every screen uses. One engine lives at a time.
//
//   Engine engine({.width = 640, .height = 1136, .assetDir = "build/assets"});
//   engine.createView("My Game");
//   engine.runScene(std::move(scene));
//   for (int i = 0; i < 120; ++i) engine.step();   // exactly 2.0 s of game time
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio.hpp"
#include "engine/geometry.hpp"
#include "engine/input.hpp"
#include "engine/scene.hpp"
#include "engine/store.hpp"
#include "engine/text_cache.hpp"
#include "engine/texture_cache.hpp"

namespace engine {

namespace sdl {
class Video;
class Mixer;
}  // namespace sdl

inline constexpr double kFrameSeconds = 1.0 / 60.0;

struct EngineConfig {
  int width = 720;  // scene size in pixels
  int height = 1280;
  bool headless = true;  // memory surface instead of a window
  bool video = true;     // false: no drawing backend at all (pictures are empty)
  bool audio = true;     // false: no mixer (silent; the audio log still works)
  std::string assetDir = "assets";
  std::string storePath;    // settings file; empty: in memory only
  std::string windowTitle;  // the window's title; empty: the view's name
  std::string windowIcon;   // PNG shown as the window's icon; empty: none
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The live engine; asserts that there is one.
  static Engine& current();
  static Engine* currentOrNull();

  // The drawing view (window or memory surface). False with `viewError()` set on failure.
  bool hasView() const;
  bool createView(const std::string& name);
  const std::string& viewError() const { return viewError_; }
  sdl::Video* video() const { return video_.get(); }
  // The sound output; null when the engine was made without audio.
  const sdl::Mixer* mixer() const { return mixer_.get(); }
  Size windowSize() const;
  void setFrameInterval(double seconds);  // only 1/60 is supported

  // The first call runs the scene at once; later calls replace the running scene at the
  // end of the current frame (the old one is destroyed then). Null keeps the running scene.
  void runScene(std::unique_ptr<Scene> scene);
  void replaceScene(std::unique_ptr<Scene> scene);
  Scene* runningScene() const { return running_.get(); }

  // Input for the next frame's input phase.
  void post(InputEvent event);
  // One frame: input, timers, actions, pending scene switch, removals, and (where no worker
  // thread decodes) one picture decoded ahead. Nothing while in the background; the first
  // frame after coming back advances no time.
  void step();
  bool stepping() const { return stepping_; }
  long frame() const { return frame_; }
  double time() const { return static_cast<double>(frame_) / 60.0; }
  void enterBackground();
  void enterForeground();
  bool inBackground() const { return background_; }

  // Draws the running scene into the view (no-op without one).
  void render();

  TextureCache& textures() { return *textures_; }
  // Rendered lines of text, kept across screens (labels draw from them).
  TextCache& texts() { return *texts_; }
  Audio& audio() { return *audio_; }
  Store& store() { return *store_; }
  const EngineConfig& config() const { return config_; }
  static unsigned long nextArrival();

  // The running scene as the dump's JSON (time, window, audio, touch_enabled, scene).
  nlohmann::json dump() const;

 private:
  void deliver(const InputEvent& event);

  EngineConfig config_;
  std::unique_ptr<sdl::Video> video_;
  std::unique_ptr<sdl::Mixer> mixer_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> pending_;
  bool hasPending_ = false;
  // Posted events, and the frame's events being delivered; swapped every frame, so that
  // once warmed up a frame allocates nothing.
  std::vector<InputEvent> input_;
  std::vector<InputEvent> delivering_;
  std::vector<Node*> listening_;  // one event's receivers, reused
  long frame_ = 0;
  bool stepping_ = false;
  bool background_ = false;
  bool resumeWithoutTime_ = false;
  std::string viewError_;
};

}  // namespace engine
