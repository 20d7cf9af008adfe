// The application object the engine drives: start, background, foreground.
#pragma once

#include "engine/application.hpp"

class GameApp : public engine::Application {
 public:
  // Opens the view if needed, sets the shared state, forces the music on and runs the
  // loading screen. Always succeeds.
  bool start() override;
  void enterBackground() override;
  void enterForeground() override;
  engine::SurfaceAttributes surfaceAttributes() const override;
};

// The native start-up hook's work: writes the one start-up debug line (Android log tag
// "main", through engine::debugLog: a desktop host shows it only when asked) and puts a new GameApp in the owner slot,
// destroying any older one after the new one has taken its place.
void fcNativeStart();
// The host's background and foreground: the slot's GameApp hooks, when there is an app and
// an engine (see host/native_start.hpp).
void fcNativePause();
void fcNativeResume();
// The GameApp in the owner slot, or null before the start-up hook.
GameApp* CurrentGameApp();
// Queues every picture of the game for decoding ahead (the start does it once). A host whose
// files arrive after the start (the browser's second download) calls it again then; pictures
// whose files were missing before are decoded anew.
void PrepareEveryPicture();
