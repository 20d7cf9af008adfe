// Sound output over SDL_mixer. Without an audio device it stays silent and says so once.
#pragma once

#include <memory>
#include <string>

namespace engine::sdl {

class Mixer {
 public:
  Mixer();  // opens the device (SDL's dummy driver in headless runs); failure: silent
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  bool open() const;
  bool playMusic(const std::string& path, bool loop);  // false: missing file or no device
  void pauseMusic();
  void resumeMusic();
  void setMusicVolume(float volume);  // 0..1
  bool musicPlaying() const;          // playing and not paused
  // Plays a sound once; pitch is accepted and ignored (SDL_mixer cannot shift it),
  // pan -1..1, gain 0..1. Decoded sounds are kept per path.
  bool playEffect(const std::string& path, float pitch, float pan, float gain);
  void stopAllEffects();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
