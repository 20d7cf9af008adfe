// Background music and one-shot effects, with a log of every call for dumps and tests.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

namespace sdl {
class Mixer;
}

// How many of the latest calls the log keeps; older ones are dropped and counted, so that a
// game left running all day does not grow.
inline constexpr std::size_t kAudioLogWindow = 4096;

struct AudioCall {
  double time;       // game seconds
  std::string what;  // play_music, pause_music, resume_music, music_volume, play_effect, stop_all_effects
  std::string file;  // sound file, where there is one
  float value = 0;   // volume for music_volume
  float pitch = 1, pan = 0, gain = 1;  // play_effect
};

class Audio {
 public:
  // `mixer` may be null: silent, but the state and the log are kept all the same.
  Audio(sdl::Mixer* mixer, std::string assetDir, std::function<double()> clock);

  void playMusic(const std::string& file, bool loop);
  void pauseMusic();
  void resumeMusic();
  void setMusicVolume(float volume);
  // Hands the current music, its looping, volume and pause, to the mixer again, for a host
  // whose music file arrived after the game started it. Not logged: the game asked nothing.
  void restoreMusic();
  // Started and not paused.
  bool isMusicPlaying() const;
  // Whether the last music started was asked to loop.
  bool isMusicLooping() const { return looping_; }
  const std::string& music() const { return music_; }
  float musicVolume() const { return volume_; }

  // Plays once; a missing sound plays nothing.
  void playEffect(const std::string& file, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f);
  void stopAllEffects();

  // The latest calls, oldest first: at most kAudioLogWindow of them.
  const std::deque<AudioCall>& log() const { return log_; }
  // Calls dropped from the front of the log since the start (or the last clearLog).
  std::size_t droppedCalls() const { return dropped_; }
  void clearLog() {
    log_.clear();
    dropped_ = 0;
  }
  // The music state, "log" as [time, what, file or volume] rows and "log_dropped".
  void dump(nlohmann::json& out) const;

 private:
  void record(AudioCall call);

  sdl::Mixer* mixer_;
  std::string assetDir_;
  std::function<double()> clock_;
  std::string music_;
  bool playing_ = false;
  bool looping_ = false;
  float volume_ = 1.0f;
  std::deque<AudioCall> log_;
  std::size_t dropped_ = 0;
};

}  // namespace engine
