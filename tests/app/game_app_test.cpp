#include "app/game_app.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "app/shared_state.hpp"
#include "tests/support/scene_fixture.hpp"

namespace {

class GameAppTest : public SceneTest {};

TEST_F(GameAppTest, NativeStartWritesOneLineAndReplacesTheApplication) {
  ::testing::internal::CaptureStderr();
  fcNativeStart();
  const std::string line = ::testing::internal::GetCapturedStderr();
  GameApp* first = CurrentGameApp();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(line.rfind("main: ", 0), 0u) << line;
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;

  // A second hook call (the host lost and rebuilt its surface) puts a new instance in the slot.
  ::testing::internal::CaptureStderr();
  fcNativeStart();
  ::testing::internal::GetCapturedStderr();
  EXPECT_NE(CurrentGameApp(), nullptr);
  EXPECT_NE(CurrentGameApp(), first);
}

// The Android activity makes the drawing surface before the library runs, so it must ask
// EGL for exactly what GameApp declares: the six sizes of setEGLConfigChooser, and no
// multisampling (that chooser asks for none; another would have to name EGL_SAMPLES).
TEST_F(GameAppTest, TheAndroidSurfaceIsTheOneTheGameAsksFor) {
  std::ifstream in(std::string(FC_SOURCE_DIR) + "/platform/android/src/org/fishcarousel/game/AppActivity.java");
  ASSERT_TRUE(in) << "the Android activity is missing";
  const std::string activity{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::smatch chooser;
  ASSERT_TRUE(std::regex_search(activity, chooser,
                                std::regex(R"(setEGLConfigChooser\(\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),)"
                                           R"(\s*(\d+),\s*(\d+)\s*\))")))
      << "the activity no longer sets its surface with setEGLConfigChooser(r, g, b, a, depth, stencil)";
  std::array<int, 6> asked{};
  for (size_t i = 0; i < asked.size(); ++i) asked[i] = std::stoi(chooser[i + 1].str());

  fcNativeStart();
  const engine::SurfaceAttributes a = CurrentGameApp()->surfaceAttributes();
  EXPECT_EQ(asked, (std::array{a.red, a.green, a.blue, a.alpha, a.depth, a.stencil}));
  EXPECT_EQ(a.multisampling, 0);
  EXPECT_EQ(activity.find("EGL_SAMPLES"), std::string::npos);
}

TEST_F(GameAppTest, StartOpensTheViewWhenTheEngineHasNone) {
  engine.reset();
  engine::EngineConfig c;
  c.width = 640;
  c.height = 1136;
  c.assetDir = FC_ASSET_DIR;
  c.storePath = prefsDir + "/settings.json";
  engine = std::make_unique<engine::Engine>(c);
  ASSERT_FALSE(engine->hasView());

  startApp();

  EXPECT_TRUE(engine->hasView());
  // Pictures decode only once there is a view: the splash's background has its real size.
  EXPECT_EQ(sprite("Background")->contentSize().width, 640);
  EXPECT_EQ(layerClass(), "LoadingScreen");
}

TEST_F(GameAppTest, BackgroundHoldsTheSceneAndForegroundCarriesOnWhereItStopped) {
  startApp();
  stepSeconds(1.0);
  engine::Node* splash = layer();
  const float swing = sprite("TitleLine")->rotation();
  const size_t audioCalls = engine->audio().log().size();

  CurrentGameApp()->enterBackground();
  stepSeconds(10.0);  // far past the splash's 3.5 s, had the frame loop run
  EXPECT_EQ(layer(), splash);
  EXPECT_EQ(time(), 1.0);
  EXPECT_EQ(sprite("TitleLine")->rotation(), swing);
  // The music is left alone in the background.
  EXPECT_TRUE(engine->audio().isMusicPlaying());
  EXPECT_EQ(engine->audio().log().size(), audioCalls);

  CurrentGameApp()->enterForeground();
  stepFrames(1);  // the first frame back advances no time
  EXPECT_EQ(time(), 1.0);
  stepFrames(149);
  EXPECT_EQ(layer(), splash) << "2.5 s of the splash were left when it went away";
  stepFrames(1);
  EXPECT_EQ(layerClass(), "MainMenu");
}

TEST_F(GameAppTest, TheHostLifecycleHooksReachTheApplication) {
  startApp();
  fcNativePause();
  EXPECT_TRUE(engine->inBackground());
  fcNativeResume();
  EXPECT_FALSE(engine->inBackground());
  // With no engine running (the host paused before the game's loop began) they do nothing.
  engine.reset();
  fcNativePause();
  fcNativeResume();
}

// What the shared state hands a play scene that is reached with no choice made.
TEST_F(GameAppTest, APlaySceneAfterAFreshStartSeesDishOneTheLeftHandAndThreeMinutes) {
  // Whatever the globals held before (the library is loaded with them at zero), the start sets them.
  Dish_Index = 3;
  Hand_Index = 2;
  Timer_Index = 42;
  startApp();
  go("PlayAreaToy");
  EXPECT_EQ(sprite("Dish")->picture(), "Dish1_1.png");
  EXPECT_EQ(label("ClockLabel")->text(), "03:00");
  const engine::Vec2 rod = sprite("Rod")->position();

  Hand_Index = 2;
  go("PlayAreaToy");
  EXPECT_NE(sprite("Rod")->position(), rod) << "the right hand holds the rod elsewhere";
  Hand_Index = 1;
  go("PlayAreaToy");
  EXPECT_EQ(sprite("Rod")->position(), rod) << "the start leaves the rod in the left hand";
}

TEST_F(GameAppTest, APlaySceneClockStandsStillInTheBackground) {
  startApp();
  go("PlayAreaToy");
  stepSeconds(2.0);
  ASSERT_EQ(label("ClockLabel")->text(), "02:58");
  engine::Node* play = layer();

  CurrentGameApp()->enterBackground();
  stepSeconds(30.0);
  CurrentGameApp()->enterForeground();
  stepFrames(1);
  EXPECT_EQ(layer(), play);
  EXPECT_EQ(label("ClockLabel")->text(), "02:58");
  stepSeconds(1.0);
  EXPECT_EQ(label("ClockLabel")->text(), "02:57");
}

}  // namespace
