// Sound in play: effects always play; the music button switches only the music, and its
// stored setting outlives the scene.
#include <gtest/gtest.h>

#include "screen/shared_state.hpp"
#include "tests/play/play_test.hpp"

namespace {

class SoundTest : public PlayTest {
 protected:
  // The application running (music on), in a theme-1 scene.
  void SetUp() override {
    PlayTest::SetUp();
    startApp();
    open();
  }
  // Opens the menu, presses the music button and waits until the menu has folded in.
  void pressMusic() {
    tap(centreOf("SettingsButton"));
    stepSeconds(1);
    tap(centreOf("MusicButton"));
    stepSeconds(1.5);
  }
  int count(const char* what, const char* file = nullptr) const {
    int n = 0;
    for (const engine::AudioCall& c : engine->audio().log()) {
      if (c.what == what && (!file || c.file == file)) ++n;
    }
    return n;
  }
};

TEST_F(SoundTest, MusicButtonPausesTheMusicAndStoresTheSwitch) {
  ASSERT_TRUE(engine->audio().isMusicPlaying());
  pressMusic();
  EXPECT_FALSE(engine->audio().isMusicPlaying());
  EXPECT_EQ(count("pause_music"), 1);
  EXPECT_FALSE(engine->store().getBool(kSoundOnKey, true));
  EXPECT_EQ(sprite("MusicButton")->picture(), "BT_Off_Music.png");
}

// With the music off, the catch, the drop and the menu still sound.
TEST_F(SoundTest, EffectsPlayWithTheMusicOff) {
  pressMusic();
  engine->audio().clearLog();
  grab(2);
  ASSERT_NE(catchNextFish(), 0);
  dropInNet();
  tap(centreOf("SettingsButton"));
  EXPECT_EQ(count("play_effect", "CatchFish.mp3"), 1);
  EXPECT_EQ(count("play_effect", "Topli.mp3"), 1);
  EXPECT_EQ(count("play_effect", "PlayButton.mp3"), 1);
  EXPECT_FALSE(engine->audio().isMusicPlaying());
}

// Off in one play scene stays off through the choice screen and the main menu, and the next
// play scene's button shows it.
TEST_F(SoundTest, MusicOffSurvivesIntoTheNextPlayScene) {
  pressMusic();
  go("ChooseBunch");
  EXPECT_FALSE(engine->audio().isMusicPlaying());
  go("MainMenu");
  EXPECT_FALSE(engine->audio().isMusicPlaying());
  open();
  EXPECT_EQ(sprite("MusicButton")->picture(), "BT_Off_Music.png");
  EXPECT_FALSE(engine->audio().isMusicPlaying());
  EXPECT_TRUE(engine->audio().log().empty()) << "the button's picture comes from the store alone";
}

TEST_F(SoundTest, OnAgainRestartsTheTune) {
  pressMusic();
  open();
  pressMusic();
  EXPECT_TRUE(engine->audio().isMusicPlaying());
  EXPECT_EQ(engine->audio().music(), "bgsound.mp3");
  EXPECT_EQ(count("play_music", "bgsound.mp3"), 1);
  EXPECT_TRUE(engine->store().getBool(kSoundOnKey, false));
  EXPECT_EQ(sprite("MusicButton")->picture(), "BT_On_Music.png");
  open();
  EXPECT_EQ(sprite("MusicButton")->picture(), "BT_On_Music.png");
}

// A fresh run forces the music on again, whatever the last run left stored.
TEST_F(SoundTest, RestartTurnsTheMusicOnAgain) {
  pressMusic();
  startApp();
  EXPECT_TRUE(engine->store().getBool(kSoundOnKey, false));
  EXPECT_TRUE(engine->audio().isMusicPlaying());
  open();
  EXPECT_EQ(sprite("MusicButton")->picture(), "BT_On_Music.png");
}

}  // namespace
