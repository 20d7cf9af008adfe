/*
 * Keeps the music state and a bounded log of requests, and passes each request on to the mixer if
 * there is one. Requests are logged before the mixer is called, so a silent run keeps the same
 * record as an audible one. restoreMusic() plays the kept state back to the mixer without logging
 * it.
 */
#include "engine/audio.hpp"

#include <nlohmann/json.hpp>

#include "engine/sdl/mixer.hpp"

namespace engine {

Audio::Audio(sdl::Mixer* mixer, std::string assetDir, std::function<double()> clock)
    : mixer_(mixer), assetDir_(std::move(assetDir)), clock_(std::move(clock)) {}

void Audio::record(AudioCall call) {
  call.time = clock_ ? clock_() : 0.0;
  // The oldest call goes before the new one is added, so call 4097 leaves 4096 in the log and one
  // counted as dropped.
  if (log_.size() == kAudioLogWindow) {
    log_.pop_front();
    ++dropped_;
  }
  log_.push_back(std::move(call));
}

void Audio::playMusic(const std::string& file, bool loop) {
  record({0, "play_music", file});
  music_ = file;
  playing_ = true;
  looping_ = loop;
  if (mixer_) mixer_->playMusic(assetDir_ + "/" + file, loop);
}

void Audio::pauseMusic() {
  record({0, "pause_music", ""});
  playing_ = false;
  if (mixer_) mixer_->pauseMusic();
}

void Audio::resumeMusic() {
  record({0, "resume_music", ""});
  // With no music started yet there is nothing to resume, so the state stays not playing.
  if (!music_.empty()) playing_ = true;
  if (mixer_) mixer_->resumeMusic();
}

void Audio::setMusicVolume(float volume) {
  AudioCall c{0, "music_volume", ""};
  c.value = volume;
  record(c);
  volume_ = volume;
  if (mixer_) mixer_->setMusicVolume(volume);
}

void Audio::restoreMusic() {
  if (!mixer_ || music_.empty()) return;
  mixer_->playMusic(assetDir_ + "/" + music_, looping_);
  mixer_->setMusicVolume(volume_);
  // The pause comes last, because the playMusic() above starts the music whether or not it was
  // paused.
  if (!playing_) mixer_->pauseMusic();
}

bool Audio::isMusicPlaying() const { return playing_; }

void Audio::playEffect(const std::string& file, float pitch, float pan, float gain) {
  AudioCall c{0, "play_effect", file};
  c.pitch = pitch;
  c.pan = pan;
  c.gain = gain;
  record(c);
  if (mixer_) mixer_->playEffect(assetDir_ + "/" + file, pitch, pan, gain);
}

void Audio::stopAllEffects() {
  record({0, "stop_all_effects", ""});
  if (mixer_) mixer_->stopAllEffects();
}

void Audio::dump(nlohmann::json& out) const {
  out["music"] = music_.empty() ? nlohmann::json(nullptr) : nlohmann::json(music_);
  out["music_playing"] = playing_;
  out["music_looping"] = looping_;
  out["music_volume"] = volume_;
  nlohmann::json log = nlohmann::json::array();
  for (const AudioCall& c : log_) {
    // A volume row has its number third, as in [1.5, "music_volume", 0.5]; a row with neither
    // volume nor file has two items.
    nlohmann::json row = {c.time, c.what};
    if (c.what == "music_volume") {
      row.push_back(c.value);
    } else if (!c.file.empty()) {
      row.push_back(c.file);
    }
    log.push_back(std::move(row));
  }
  out["log"] = std::move(log);
  out["log_dropped"] = dropped_;
}

}  // namespace engine
