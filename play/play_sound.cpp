// The music switch. Effects always play; the switch governs the background music only, and
// its stored setting outlives the scene (not the run: the start forces it on).
#include "engine/engine.hpp"
#include "play/play_scene.hpp"
#include "screen/shared_state.hpp"

void PlayScene::SoundCheck() {
  const bool on = engine::Engine::current().store().getBool(kSoundOnKey, true);
  MusicButton->setPicture(on ? "BT_On_Music.png" : "BT_Off_Music.png");
}

void PlayScene::switchMusic() {
  engine::Engine& e = engine::Engine::current();
  if (e.store().getBool(kSoundOnKey, true)) {
    e.store().setBool(kSoundOnKey, false);
    e.store().flush();
    MusicButton->setPicture("BT_Off_Music.png");
    e.audio().pauseMusic();
  } else {
    e.store().setBool(kSoundOnKey, true);
    e.store().flush();
    e.audio().playMusic("bgsound.mp3", true);
    if (!e.audio().isMusicPlaying()) e.audio().resumeMusic();
    MusicButton->setPicture("BT_On_Music.png");
  }
}
