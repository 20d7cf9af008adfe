/*
 * Plays generated tones through Mixer and checks what it reports about music and effects, not how
 * they sound. The tests write small WAV files into a scratch directory and pass their paths in, so
 * no sound assets are needed. The usual order is to open the mixer, then play, and failed loads
 * are expected to return false. The last test points SDL at a driver that does not exist, so it
 * changes the process environment and has to put it back.
 */
#include "engine/sdl/mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "scratch_dir.hpp"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;
using testing::scratchDir;

// WAV numbers are stored low byte first whatever the machine's own order. The rate 22050 is
// 0x5622, so it is written as 22 56 00 00.
void putLE(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A short mono 16-bit tone as a plain RIFF WAVE file.
fs::path writeToneWav(const std::string& name, int samples) {
  const fs::path path = scratchDir() / name;
  std::ofstream out(path, std::ios::binary);
  const std::uint32_t rate = 22050;
  // Two bytes per sample: 2205 samples, a tenth of a second, make 4410 bytes.
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples) * 2;
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes. What remains before the samples is 4 for WAVE,
  // 24 for the format block and 8 for the data header, which makes 36.
  putLE(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  putLE(out, 16, 4);  // format block size
  putLE(out, 1, 2);   // PCM
  putLE(out, 1, 2);   // mono
  putLE(out, rate, 4);
  putLE(out, rate * 2, 4);  // bytes per second
  putLE(out, 2, 2);         // bytes per frame
  putLE(out, 16, 2);        // bits per sample
  out.write("data", 4);
  putLE(out, dataBytes, 4);
  for (int i = 0; i < samples; ++i) {
    const auto s = static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate));
    // The cast keeps the two's complement bits of negative samples, which is how 16-bit PCM stores
    // them.
    putLE(out, static_cast<std::uint16_t>(s), 2);
  }
  // The stream closes as the function returns, so the file is complete before a caller plays it.
  return path;
}

TEST(Mixer, OpensOnTheDummyDriver) {
  Mixer mixer;
  EXPECT_TRUE(mixer.open());
  EXPECT_FALSE(mixer.musicPlaying());
}

TEST(Mixer, MusicPlaysPausesAndResumes) {
  Mixer mixer;
  ASSERT_TRUE(mixer.open());
  const fs::path tune = writeToneWav("tune.wav", 2205);
  ASSERT_TRUE(mixer.playMusic(tune.string(), true));
  EXPECT_TRUE(mixer.musicPlaying());
  mixer.setMusicVolume(0.1f);
  mixer.pauseMusic();
  // Paused music counts as not playing, although the piece is kept and can be resumed.
  EXPECT_FALSE(mixer.musicPlaying());
  mixer.resumeMusic();
  EXPECT_TRUE(mixer.musicPlaying());
  // Starting another piece replaces the first.
  ASSERT_TRUE(mixer.playMusic(writeToneWav("tune2.wav", 1000).string(), true));
  EXPECT_TRUE(mixer.musicPlaying());
}

TEST(Mixer, MissingMusicLeavesTheCurrentPiecePlaying) {
  Mixer mixer;
  ASSERT_TRUE(mixer.open());
  ASSERT_TRUE(mixer.playMusic(writeToneWav("keep.wav", 2205).string(), true));
  // A failed load has to leave the current piece alone, so the old music can be let go only once
  // the new one has loaded.
  EXPECT_FALSE(mixer.playMusic((scratchDir() / "no such music.mp3").string(), true));
  EXPECT_TRUE(mixer.musicPlaying());
}

// The played field is the result expected from playEffect; pan runs from -1 at the left to 1 at
// the right.
struct EffectRow {
  const char* name;
  bool exists;
  float pan, gain;
  bool played;
};

void PrintTo(const EffectRow& row, std::ostream* os) { *os << row.name; }

class MixerEffects : public ::testing::TestWithParam<EffectRow> {};

TEST_P(MixerEffects, PlaysFoundSoundsOnly) {
  const EffectRow& row = GetParam();
  Mixer mixer;
  ASSERT_TRUE(mixer.open());
  // Only the missing row points at a file that is not there. Pan 3 and gain 7 must still play, so
  // out of range values are no reason to refuse a sound.
  const fs::path path = row.exists ? writeToneWav("click.wav", 500) : scratchDir() / "no such sound.mp3";
  EXPECT_EQ(mixer.playEffect(path.string(), 1.0f, row.pan, row.gain), row.played) << row.name;
  // Asking again answers the same from the cache.
  EXPECT_EQ(mixer.playEffect(path.string(), 1.0f, row.pan, row.gain), row.played) << row.name;
  mixer.stopAllEffects();
}

INSTANTIATE_TEST_SUITE_P(Sounds, MixerEffects,
                         ::testing::Values(EffectRow{"centre", true, 0, 1, true},
                                           EffectRow{"hard left, quiet", true, -1, 0.2f, true},
                                           EffectRow{"hard right", true, 1, 1, true},
                                           EffectRow{"out of range pan and gain", true, 3, 7, true},
                                           EffectRow{"missing", false, 0, 1, false}));

TEST(Mixer, MoreEffectsThanChannelsStillPlay) {
  Mixer mixer;
  ASSERT_TRUE(mixer.open());
  const fs::path path = writeToneWav("long.wav", 22050);
  // Each tone lasts a full second, so the forty overlap and use up the channels. A call must still
  // succeed then, not fail for want of a free one.
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(mixer.playEffect(path.string(), 1, 0, 1)) << "effect " << i;
  mixer.stopAllEffects();
}

TEST(Mixer, WithoutADeviceEverythingIsSilent) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // The value is copied because setenv may invalidate the pointer getenv returned. Afterwards old
  // is only tested for null, which tells an unset variable from an empty one.
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    ::testing::internal::CaptureStderr();
    Mixer mixer;
    { Mixer second; }  // a later engine in the same process does not say it again
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Two mixers were made but one line is expected, so the notice is given once per process, not
    // once per mixer.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("runs silent"), std::string::npos) << said;
    EXPECT_FALSE(mixer.open());
    const fs::path tune = writeToneWav("silent.wav", 100);
    // Without a device, calls that start a sound return false and the others do nothing, so a game
    // can run without checking for audio first.
    EXPECT_FALSE(mixer.playMusic(tune.string(), true));
    EXPECT_FALSE(mixer.musicPlaying());
    mixer.pauseMusic();
    mixer.resumeMusic();
    mixer.setMusicVolume(1);
    EXPECT_FALSE(mixer.playEffect(tune.string(), 1, 0, 1));
    mixer.stopAllEffects();
  }
  if (old) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  // One failure must not stick: with the driver setting restored, a new mixer in the same process
  // opens normally.
  Mixer again;
  EXPECT_TRUE(again.open());
}

}  // namespace
}  // namespace engine::sdl
