/*
 * Wraps SDL_mixer behind a state that is either fully open or silent. The constructor starts the
 * audio subsystem, MP3 support and the device in that order, and undoes the finished steps if one
 * fails; playback calls then do nothing or return false. One music track is held at a time and
 * replaced by playMusic(). Effects are loaded once per path, kept until the destructor, and share
 * a fixed set of channels.
 */
#include "engine/sdl/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine::sdl {

namespace {

constexpr int kChannels = 16;
bool g_toldSilent = false;  // the missing device is reported once per process

// Maps 0..1 to SDL_mixer's 0..128, clamping first: 0.5 gives 64 and 1.7 gives 128.
int toMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

struct Mixer::Impl {
  bool audioStarted = false;
  bool mixStarted = false;
  bool open = false;
  Mix_Music* music = nullptr;
  std::map<std::string, Mix_Chunk*> effects;
  std::set<std::string> reported;  // paths already reported missing

  void missing(const std::string& path) {
    // The insertion succeeds only the first time, so a missing sound that is played often prints
    // one line.
    if (reported.insert(path).second)
      std::fprintf(stderr, "sound missing or unreadable: %s (%s)\n", path.c_str(), Mix_GetError());
  }
};

Mixer::Mixer() : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  const char* why = nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
  } else {
    m.audioStarted = true;
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
      why = Mix_GetError();
    } else {
      m.mixStarted = true;
      if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) why = Mix_GetError();
    }
  }
  if (why) {
    // Printed before the shutdown calls below, which could replace the error text that `why`
    // points to.
    if (!g_toldSilent) std::fprintf(stderr, "audio: no device (%s); the game runs silent\n", why);
    g_toldSilent = true;
    if (m.mixStarted) Mix_Quit();
    if (m.audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m.mixStarted = m.audioStarted = false;
    return;
  }
  Mix_AllocateChannels(kChannels);
  m.open = true;
}

Mixer::~Mixer() {
  Impl& m = *impl_;
  // When the device did not open, the constructor has already undone its own steps.
  if (!m.open) return;
  // Playback stops before the music and chunks are freed, and they are freed before the device
  // closes.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (m.music) Mix_FreeMusic(m.music);
  for (auto& [path, chunk] : m.effects) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::open() const { return impl_->open; }

std::string Mixer::device() const {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!impl_->open || Mix_QuerySpec(&frequency, &format, &channels) == 0) return "none";
  const char* driver = SDL_GetCurrentAudioDriver();
  return std::string(driver ? driver : "an unknown audio driver") + ", " + std::to_string(frequency) + " Hz, " +
         std::to_string(channels) + " channels";
}

bool Mixer::playMusic(const std::string& path, bool loop) {
  Impl& m = *impl_;
  if (!m.open) return false;
  // The new track is loaded before the old one is stopped, so a missing file leaves the current
  // music playing.
  Mix_Music* next = Mix_LoadMUS(path.c_str());
  if (!next) {
    m.missing(path);
    return false;
  }
  Mix_HaltMusic();
  if (m.music) Mix_FreeMusic(m.music);
  m.music = next;
  return Mix_PlayMusic(m.music, loop ? -1 : 0) == 0;
}

void Mixer::pauseMusic() {
  if (impl_->open) Mix_PauseMusic();
}

void Mixer::resumeMusic() {
  if (impl_->open) Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
  if (impl_->open) Mix_VolumeMusic(toMixVolume(volume));
}

// SDL_mixer still reports paused music as playing, hence the second check.
bool Mixer::musicPlaying() const { return impl_->open && Mix_PlayingMusic() && !Mix_PausedMusic(); }

bool Mixer::playEffect(const std::string& path, float /*pitch*/, float pan, float gain) {
  Impl& m = *impl_;
  if (!m.open) return false;
  auto [it, fresh] = m.effects.try_emplace(path, nullptr);
  // A failed load stays in the map as null, so the path is not read again on later calls.
  if (fresh) it->second = Mix_LoadWAV(path.c_str());
  if (!it->second) {
    m.missing(path);
    return false;
  }
  // Pick the channel first so that its volume and panning are set before the sound starts.
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) channel = Mix_GroupOldest(-1);  // all busy: the newest tap wins
  if (channel < 0) return false;
  // Halting has to come before the panning is set, because SDL_mixer drops a channel's effects,
  // panning included, when its sound ends.
  Mix_HaltChannel(channel);
  pan = std::clamp(pan, -1.0f, 1.0f);
  // Only the side away from the pan is lowered: pan 0 gives 255 and 255, pan 0.5 gives left 128
  // and right 255, and pan -1 gives 255 and 0.
  const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
  const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
  Mix_SetPanning(channel, left, right);
  Mix_Volume(channel, toMixVolume(gain));
  return Mix_PlayChannel(channel, it->second, 0) >= 0;
}

void Mixer::stopAllEffects() {
  if (impl_->open) Mix_HaltChannel(-1);
}

}  // namespace engine::sdl
