#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.hpp"
#include "engine/store.hpp"
#include "frontend/title_group.hpp"
#include "host/request_log.hpp"
#include "screen/shared_state.hpp"
#include "tests/support/scene_fixture.hpp"

namespace {

// The loading screen lasts 3.5 s: its hand-over fires on this frame.
constexpr int kHandOverFrame = 210;

class LoadingScreenTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    host::clearRequestLog();
  }
};

bool HasRequest(const std::string& name) {
  const auto& log = host::requestLog();
  return std::any_of(log.begin(), log.end(), [&](const host::Request& r) { return r.name == name; });
}

TEST_F(LoadingScreenTest, AFreshStartShowsItWithTheMusicOnAndTheSharedStateAtItsDefaults) {
  // The previous run switched the music off and left other choices behind.
  engine->store().setBool(kSoundOnKey, false);
  ASSERT_TRUE(engine->store().flush());
  ASSERT_FALSE(engine::Store(engine->store().path()).getBool(kSoundOnKey, true));
  Dish_Index = 3;
  Hand_Index = 2;
  Timer_Index = 42;
  Last_Timer_Index = 300;
  Level_Index = 3;

  startApp();

  EXPECT_EQ(layerClass(), "LoadingScreen");
  EXPECT_TRUE(engine->store().getBool(kSoundOnKey, false));
  EXPECT_TRUE(engine::Store(engine->store().path()).getBool(kSoundOnKey, false)) << "SoundOn must be written through";
  EXPECT_EQ(Dish_Index, 1);
  EXPECT_EQ(Hand_Index, 1);
  EXPECT_EQ(Timer_Index, 180);
  EXPECT_EQ(Last_Timer_Index, 180);
  EXPECT_EQ(Level_Index, 1);

  const engine::Audio& audio = engine->audio();
  EXPECT_EQ(audio.music(), "bgsound.mp3");
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_TRUE(audio.isMusicLooping());
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.1f);
  const auto& log = audio.log();
  const auto play =
      std::find_if(log.begin(), log.end(), [](const engine::AudioCall& c) { return c.what == "play_music"; });
  ASSERT_NE(play, log.end());
  EXPECT_EQ(play->file, "bgsound.mp3");
  const auto volume =
      std::find_if(play, log.end(), [](const engine::AudioCall& c) { return c.what == "music_volume"; });
  ASSERT_NE(volume, log.end()) << "the volume is set after the music starts";
  EXPECT_FLOAT_EQ(volume->value, 0.1f);
}

TEST_F(LoadingScreenTest, AsksTheHostToHideTheBanner) {
  startApp();
  EXPECT_TRUE(HasRequest("BannerHide"));
}

TEST_F(LoadingScreenTest, HasItsNamedNodes) {
  startApp();
  for (const char* name :
       {"Background", "TitleContainer", "TitleStick", "TitleFishing", "TitleToy", "TitleGame", "TitleLine"}) {
    EXPECT_NE(sprite(name), nullptr) << name;
  }
  // The container frames the title without being seen; its words are drawn fully opaque.
  EXPECT_EQ(sprite("TitleContainer")->opacity(), 0);
  EXPECT_EQ(sprite("TitleFishing")->opacity(), 255);
  EXPECT_EQ(sprite("TitleLine")->parent(), sprite("TitleContainer"));
}

// The title's line over two whole 4.4 s cycles, on a scene of its own (the splash itself
// lasts only 3.5 s; the main menu runs the same swing for as long as it is shown).
struct SwingRow {
  int frame;
  float rotation;  // degrees, clockwise
  float scaleX, scaleY;
};

constexpr float kWord = 0.853f;
constexpr float kSquash = 0.8f;

const SwingRow kSwing[] = {
    {0, 0, kWord, kWord},                      // hangs straight down at first
    {60, -22.5f, kWord, kWord},                // the first swing covers 45 degrees in 2 s
    {120, -45, kWord, kWord},                  // 2.0 s: at the left end
    {123, -45, kWord, (kWord + kSquash) / 2},  // the tug, half way down
    {126, -45, kWord, kSquash},                // 2.1 s
    {132, -45, kWord, kWord},                  // 2.2 s: back to its shape
    {192, 0, kWord, kWord},                    // 3.2 s: through the middle, 90 degrees in 2 s
    {252, 45, kWord, kWord},                   // 4.2 s: at the right end
    {258, 45, kWord, kSquash},                 // 4.3 s
    {264, 45, kWord, kWord},                   // 4.4 s: one cycle
    {324, 0, kWord, kWord},                    // back through the middle, not round the top
    {384, -45, kWord, kWord},                  // 6.4 s
    {390, -45, kWord, kSquash},                // 6.5 s
    {516, 45, kWord, kWord},                   // 8.6 s
    {522, 45, kWord, kSquash},                 // 8.7 s
    {528, 45, kWord, kWord},                   // 8.8 s: two cycles, nothing drifted
    {588, 0, kWord, kWord},                    // 9.8 s
};

TEST_F(LoadingScreenTest, TheLineSwingsOnItsFourPointFourSecondCycle) {
  auto scene = std::make_unique<engine::Scene>();
  const TitleGroup title = AddTitleGroup(*scene, {320, 568}, 1, 0);
  engine->runScene(std::move(scene));
  const engine::Sprite* line = title.TitleLine;
  EXPECT_EQ(line->anchor(), (engine::Vec2{0.5f, 1.0f}));
  EXPECT_EQ(line->position(), (engine::Vec2{314, 745}));
  int frame = 0;
  for (const SwingRow& row : kSwing) {
    stepFrames(row.frame - frame);
    frame = row.frame;
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_NEAR(line->rotation(), row.rotation, 1e-3);
    EXPECT_NEAR(line->scaleX(), row.scaleX, 1e-5);
    EXPECT_NEAR(line->scaleY(), row.scaleY, 1e-5);
  }
}

// Input a child might give during the splash, sent frame by frame.
struct InputRow {
  const char* what;
  std::function<void(engine::Engine&, int frame)> send;
};

class LoadingScreenInput : public LoadingScreenTest, public ::testing::WithParamInterface<InputRow> {};

TEST_P(LoadingScreenInput, HandsOverToTheMainMenuAtExactlyThreeAndAHalfSeconds) {
  startApp();
  engine::Node* splash = layer();
  for (int frame = 1; frame < kHandOverFrame; ++frame) {
    GetParam().send(*engine, frame);
    stepFrames(1);
    ASSERT_EQ(layerClass(), "LoadingScreen") << "at frame " << frame;
    ASSERT_EQ(layer(), splash);
  }
  stepFrames(1);
  EXPECT_EQ(layerClass(), "MainMenu");
}

// Window pixels where the menu's buttons are about to appear, and the corners.
const engine::Vec2 kSpots[] = {{320, 456}, {316, 230}, {571, 1071}, {5, 5}, {635, 1131}, {320, 568}};

INSTANTIATE_TEST_SUITE_P(
    Splash, LoadingScreenInput,
    ::testing::Values(
        InputRow{"Nothing", [](engine::Engine&, int) {}},
        InputRow{"TapsEverywhere",
                 [](engine::Engine& e, int frame) {
                   const engine::Vec2 p = kSpots[(frame / 10) % std::size(kSpots)];
                   if (frame % 10 == 0) e.post(engine::TouchBegan{{{0, p}}});
                   if (frame % 10 == 3) e.post(engine::TouchEnded{{{0, p}}});
                 }},
        InputRow{"ManyFingersAndDrags",
                 [](engine::Engine& e, int frame) {
                   engine::TouchSet fingers;
                   for (long id = 0; id < 5; ++id)
                     fingers.push_back({id, {static_cast<float>(60 + 120 * id), static_cast<float>(100 + 5 * frame)}});
                   if (frame == 1)
                     e.post(engine::TouchBegan{fingers});
                   else if (frame == kHandOverFrame - 1)
                     e.post(engine::TouchEnded{fingers});
                   else
                     e.post(engine::TouchMoved{fingers});
                 }},
        InputRow{"BackKey",
                 [](engine::Engine& e, int frame) {
                   if (frame % 20 == 0) e.post(engine::KeyReleased{engine::kBackKey});
                 }}),
    [](const ::testing::TestParamInfo<InputRow>& info) { return std::string(info.param.what); });

struct WindowRow {
  int width, height;
};

class LoadingScreenWindow : public LoadingScreenTest, public ::testing::WithParamInterface<WindowRow> {};

// Where a node's box lies relative to the window centre, and its size, both in MinScale units:
// the same numbers on every window mean the same shape, centred.
struct Frame {
  float dx, dy, w, h;
};

TEST_P(LoadingScreenWindow, BackgroundFillsTheWindowAndTheTitleKeepsItsShapeCentred) {
  auto measure = [this](const char* name) {
    const engine::Rect b = node(name)->worldBoundingBox();
    const engine::Size win = engine->windowSize();
    const float minScale = std::min(win.width / 640, win.height / 1136);
    return Frame{(b.x + b.width / 2 - win.width / 2) / minScale, (b.y + b.height / 2 - win.height / 2) / minScale,
                 b.width / minScale, b.height / minScale};
  };
  const char* words[] = {"TitleContainer", "TitleStick", "TitleFishing", "TitleToy", "TitleGame", "TitleLine"};
  startApp();
  std::vector<Frame> reference;
  for (const char* w : words) reference.push_back(measure(w));

  engine.reset();
  makeEngine(GetParam().width, GetParam().height);
  startApp();
  const engine::Rect bg = node("Background")->worldBoundingBox();
  EXPECT_NEAR(bg.x, 0, 0.01);
  EXPECT_NEAR(bg.y, 0, 0.01);
  EXPECT_NEAR(bg.width, GetParam().width, 0.01);
  EXPECT_NEAR(bg.height, GetParam().height, 0.01);
  for (size_t i = 0; i < std::size(words); ++i) {
    SCOPED_TRACE(words[i]);
    const Frame f = measure(words[i]);
    EXPECT_NEAR(f.dx, reference[i].dx, 0.01);
    EXPECT_NEAR(f.dy, reference[i].dy, 0.01);
    EXPECT_NEAR(f.w, reference[i].w, 0.01);
    EXPECT_NEAR(f.h, reference[i].h, 0.01);
  }
  // And the container is the window's centre.
  EXPECT_NEAR(measure("TitleContainer").dx, 0, 0.01);
  EXPECT_NEAR(measure("TitleContainer").dy, 0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LoadingScreenWindow,
                         ::testing::Values(WindowRow{1080, 1920}, WindowRow{768, 1024}, WindowRow{1536, 1136}),
                         [](const ::testing::TestParamInfo<WindowRow>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
