// A patient child inside the binary: it reads the running screen's nodes, as a child reads
// the screen, and plays through the same touch events a finger would send.
#pragma once

#include <memory>

#include "engine/engine.hpp"

// Plays one kind of screen.
class ScreenPlayer {
 public:
  virtual ~ScreenPlayer() = default;
  // Whether this player knows the screen whose layer class is `layerClass`.
  virtual bool handles(const char* layerClass) const = 0;
  // Called before every engine step while that screen runs; posts touches to `engine`.
  // `layer` is the running scene's layer.
  virtual void beforeStep(engine::Engine& engine, engine::Node& layer) = 0;
  // The screen changed: forget what was planned for the old one.
  virtual void reset() {}
};

// The play scenes (all three themes).
std::unique_ptr<ScreenPlayer> MakePlayScenePlayer();
// The loading screen, the main menu and the choice screen; in the play scenes it only
// presses the end-of-level popup's home button.
std::unique_ptr<ScreenPlayer> MakeFrontEndPlayer();

class Autoplayer {
 public:
  Autoplayer();
  // Hands the frame to every player that knows the running screen (play player first).
  void beforeStep(engine::Engine& engine);

 private:
  std::unique_ptr<ScreenPlayer> play_;
  std::unique_ptr<ScreenPlayer> front_;
  const engine::Node* lastLayer_ = nullptr;
};
