#include "engine/audio.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/sdl/mixer.hpp"
#include "tests/sdl/scratch_dir.hpp"
#include "tests/sdl/tone_wav.hpp"

namespace {

namespace fs = std::filesystem;
using engine::sdl::testing::scratchDir;
using engine::sdl::testing::writeToneWav;

// A piece of music whose file is written only after the game asked for it, as a host that
// downloads its files while the game starts would have it.
struct LateMusicRow {
  const char* name;
  bool pausedBefore;  // the game paused the music before the file arrived
  bool playsAfter;    // the mixer plays once the music is restored
};

void PrintTo(const LateMusicRow& row, std::ostream* os) { *os << row.name; }

class LateMusic : public ::testing::TestWithParam<LateMusicRow> {};

TEST_P(LateMusic, RestoredOnceTheFileArrivesWithTheGamesOwnStateAndNoLogLine) {
  engine::sdl::Mixer mixer;
  ASSERT_TRUE(mixer.open());
  const std::string file = std::string(GetParam().name) + ".wav";
  fs::remove(scratchDir() / file);
  engine::Audio audio(&mixer, scratchDir().string(), [] { return 0.0; });
  audio.playMusic(file, true);
  audio.setMusicVolume(0.1f);
  if (GetParam().pausedBefore) audio.pauseMusic();
  EXPECT_FALSE(mixer.musicPlaying()) << "no file yet: nothing can play";
  const size_t logged = audio.log().size();

  writeToneWav(file, 22050);
  audio.restoreMusic();
  EXPECT_EQ(mixer.musicPlaying(), GetParam().playsAfter);
  EXPECT_EQ(audio.log().size(), logged);
  EXPECT_EQ(audio.isMusicPlaying(), !GetParam().pausedBefore);
  if (GetParam().pausedBefore) {
    audio.resumeMusic();
    EXPECT_TRUE(mixer.musicPlaying()) << "the restored piece waits paused for the game to resume it";
  }
}

INSTANTIATE_TEST_SUITE_P(Audio, LateMusic,
                         ::testing::Values(LateMusicRow{"playing", false, true}, LateMusicRow{"paused", true, false}));

TEST(Audio, RestoringWithoutMusicOrMixerDoesNothing) {
  engine::sdl::Mixer mixer;
  engine::Audio quiet(&mixer, scratchDir().string(), [] { return 0.0; });
  quiet.restoreMusic();
  EXPECT_FALSE(mixer.musicPlaying());
  engine::Audio silent(nullptr, scratchDir().string(), [] { return 0.0; });
  silent.playMusic("none.wav", true);
  silent.restoreMusic();
  EXPECT_TRUE(silent.isMusicPlaying());
}

}  // namespace
