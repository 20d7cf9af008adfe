#include "app/scene_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/sdl/video.hpp"
#include "host/request_log.hpp"
#include "screen/scene_layer.hpp"
#include "tests/support/scene_fixture.hpp"

namespace {

class Switching : public SceneTest {};

struct SwitchRow {
  void (*go)();
  const char* layerClass;
};

TEST_F(Switching, EverySwitchBuildsAFreshLayerFromPicturesAlreadyDecoded) {
  const SwitchRow rows[] = {
      {SceneManager::OnMainMenu, "MainMenu"},           {SceneManager::OnChooseBunch, "ChooseBunch"},
      {SceneManager::OnPlayAreaToy, "PlayAreaToy"},     {SceneManager::OnPlayAreaToy_2, "PlayAreaToy_2"},
      {SceneManager::OnPlayAreaToy_3, "PlayAreaToy_3"},
  };
  for (const SwitchRow& r : rows) {
    SCOPED_TRACE(r.layerClass);
    r.go();
    stepFrames(1);
    ASSERT_EQ(layerClass(), r.layerClass);
    const engine::Node* first = layer();
    // The switch purges the cache; a picture shown before it is ready without decoding again.
    ASSERT_NE(engine->textures().get("Star1.png"), nullptr);
    const long decodes = engine->textures().decodesOnDemand();
    r.go();
    EXPECT_NE(engine->textures().get("Star1.png"), nullptr);
    EXPECT_EQ(engine->textures().decodesOnDemand(), decodes) << "nothing the screen showed before is decoded again";
    stepFrames(1);
    EXPECT_EQ(layerClass(), r.layerClass);
    EXPECT_NE(layer(), first);  // ... and a new layer
  }
}

// Inside a frame (an action, a timer, a touch handler) a switch waits for the frame's end: the
// screen that asked keeps running, and what comes after the call in the same frame still sees
// it. Outside a frame there is no frame to finish, and the switch is made at once.
TEST_F(Switching, InsideAFrameTheSwitchWaitsForItsEndOutsideItIsImmediate) {
  go("MainMenu");
  engine::Node* menu = layer();
  engine::Node* runningAfterTheCall = nullptr;
  engine::Node* runningInTheNextAction = nullptr;
  menu->runAction(engine::act::sequence(engine::act::call([&] {
                                          SceneManager::OnChooseBunch();
                                          runningAfterTheCall = layer();
                                        }),
                                        engine::act::call([&] { runningInTheNextAction = layer(); })));
  stepFrames(1);
  EXPECT_EQ(runningAfterTheCall, menu);
  EXPECT_EQ(runningInTheNextAction, menu) << "the menu's own actions finish the frame";
  EXPECT_EQ(layerClass(), "ChooseBunch");

  engine::Node* choice = layer();
  SceneManager::OnMainMenu();
  EXPECT_NE(layer(), choice) << "outside a frame the switch does not wait";
  EXPECT_EQ(layerClass(), "MainMenu");
}

// A screen whose set-up fails.
class Broken : public SceneLayer {
 public:
  bool setup() override { return false; }
};

TEST_F(Switching, ALayerThatCannotBeBuiltKeepsTheRunningScene) {
  go("MainMenu");
  engine::Node* menu = layer();
  EXPECT_EQ(CreateLayer<Broken>(), nullptr);
  EXPECT_EQ(CreateScene<Broken>(), nullptr);

  SceneManager::SwitchTo<Broken>();
  stepFrames(1);
  EXPECT_EQ(layer(), menu);
  // The menu still draws what it holds, runs on, and the next switch goes through.
  EXPECT_GT(sprite("Background")->contentSize().width, 0);
  stepSeconds(1.0);
  EXPECT_EQ(layer(), menu);
  SceneManager::OnChooseBunch();
  stepFrames(1);
  EXPECT_EQ(layerClass(), "ChooseBunch");
}

// The same from inside a frame, as a touch handler or a scheduled call would do it.
TEST_F(Switching, ALayerThatCannotBeBuiltKeepsTheRunningSceneMidFrame) {
  go("ChooseBunch");
  engine::Node* choice = layer();
  choice->runAction(engine::act::call([] { SceneManager::SwitchTo<Broken>(); }));
  stepFrames(2);
  EXPECT_EQ(layer(), choice);
}

// What the back key does on each screen: only the choice screen and the play scenes listen.
struct BackKeyRow {
  const char* screen;
  bool listens;       // the layer has a keyboard listener at all
  const char* after;  // the screen running once the key has been handled
  bool asksForInterstitial;
};

class BackKey : public SceneTest, public ::testing::WithParamInterface<BackKeyRow> {};

TEST_P(BackKey, LeadsWhereTheScreenSends) {
  go(GetParam().screen);
  engine::Node* before = layer();
  EXPECT_EQ(!before->keyListeners().empty(), GetParam().listens);
  host::clearRequestLog();
  backKey();
  stepFrames(1);
  EXPECT_EQ(layerClass(), GetParam().after);
  if (std::string(GetParam().after) == GetParam().screen) {
    EXPECT_EQ(layer(), before);
  }
  const auto& log = host::requestLog();
  const bool asked =
      std::any_of(log.begin(), log.end(), [](const host::Request& r) { return r.name == "IntertialCall"; });
  EXPECT_EQ(asked, GetParam().asksForInterstitial);
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKey,
                         ::testing::Values(BackKeyRow{"LoadingScreen", false, "LoadingScreen", false},
                                           BackKeyRow{"MainMenu", false, "MainMenu", false},
                                           BackKeyRow{"ChooseBunch", true, "MainMenu", false},
                                           BackKeyRow{"PlayAreaToy", true, "ChooseBunch", true},
                                           BackKeyRow{"PlayAreaToy_2", true, "ChooseBunch", true},
                                           BackKeyRow{"PlayAreaToy_3", true, "ChooseBunch", true}),
                         [](const auto& info) { return std::string(info.param.screen); });

// Each screen class places points by its own rule. On 1080 x 810 (wide, and no tablet) the
// four rules all differ: ScaleX 1.6875, ScaleY = MinScale 810 / 1136.
constexpr float kWideX = 1080.f / 640;
constexpr float kWideMin = 810.f / 1136;

struct ClassPlacementRow {
  const char* screen;
  engine::Vec2 comman;  // GetPositionMinComman({320, 330})
};

class ClassPlacement : public SceneTest, public ::testing::WithParamInterface<ClassPlacementRow> {};

TEST_P(ClassPlacement, FollowsTheClassRule) {
  makeEngine(1080, 810);
  go(GetParam().screen);
  const auto* l = dynamic_cast<const SceneLayer*>(layer());
  ASSERT_NE(l, nullptr);
  EXPECT_FLOAT_EQ(l->ScaleX, kWideX);
  EXPECT_FLOAT_EQ(l->ScaleY, kWideMin);
  EXPECT_FLOAT_EQ(l->MinScale, kWideMin);
  const engine::Vec2 stretch = l->GetPositionMin({320, 330});
  EXPECT_NEAR(stretch.x, 540, 1e-3);
  EXPECT_NEAR(stretch.y, 330 * kWideMin, 1e-3);
  const engine::Vec2 got = l->GetPositionMinComman({320, 330});
  EXPECT_NEAR(got.x, GetParam().comman.x, 1e-3);
  EXPECT_NEAR(got.y, GetParam().comman.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ClassPlacement,
    ::testing::Values(
        ClassPlacementRow{"LoadingScreen", {540, 330 * kWideMin}},
        ClassPlacementRow{"MainMenu", {320 * kWideMin + (kWideX - kWideMin) * 316, 330 * kWideMin}},
        ClassPlacementRow{"PlayAreaToy", {320 * kWideMin + (kWideX - kWideMin) * 568, 330 * kWideMin + 100}},
        ClassPlacementRow{"PlayAreaToy_2", {320 * kWideMin + (kWideX - kWideMin) * 568, 330 * kWideMin + 100}},
        ClassPlacementRow{"PlayAreaToy_3", {320 * kWideMin + (kWideX - kWideMin) * 568, 330 * kWideMin + 50}}),
    [](const auto& info) { return std::string(info.param.screen); });

// Once the pictures decoded while the loading screen shows are ready, a whole flow of screen
// changes, each asked for inside a frame as a touch would, decodes nothing on the frame path
// and, on the software renderer, makes no texture there either, nor a resized copy the size of
// the frame (the backdrops', made ahead at this size).
TEST_F(Switching, AFlowOfScreenChangesDecodesNothingOnceThePicturesAreReady) {
  makeEngine(720, 1280);
  startApp();
  engine->render();  // the loading screen shows
  engine->textures().finishPreparing();
  const long atStart = engine->textures().decodesOnDemand();  // the loading screen's own pictures
  const long madeAtStart = engine->textures().texturesMadeOnDemand();
  const engine::sdl::Video& video = *engine->video();
  ASSERT_TRUE(video.texturesInMemory());
  const long framePixels = static_cast<long>(video.width()) * video.height();
  const char* const flow[] = {"MainMenu",      "ChooseBunch", "PlayAreaToy",   "MainMenu",    "ChooseBunch",
                              "PlayAreaToy_2", "MainMenu",    "PlayAreaToy_3", "ChooseBunch", "PlayAreaToy"};
  for (const char* screen : flow) {
    SCOPED_TRACE(screen);
    layer()->runAction(engine::act::call([screen] { SceneManager::OnScene(screen); }));
    stepFrames(2);  // the action starts on the next frame and the switch ends that frame
    ASSERT_EQ(layerClass(), screen);
    engine->render();
    EXPECT_EQ(engine->textures().decodesOnDemand(), atStart);
    EXPECT_EQ(engine->textures().texturesMadeOnDemand(), madeAtStart);
    EXPECT_TRUE(engine->textures().missing().empty());
    EXPECT_LT(video.largestCopyLastFrame(), framePixels) << "a backdrop's copy was made on a first frame";
  }
}

TEST_F(Switching, UnknownNamesAreRefused) { EXPECT_FALSE(SceneManager::OnScene("Nowhere")); }

}  // namespace
