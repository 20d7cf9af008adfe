// The grown-up's gate on every screen that has a way out of the game: how each opening ends and
// what it sends, the screen it leaves behind, the level clock standing still under it, the
// numbers it asks for, and the board on every window shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gate/grown_up_gate.hpp"
#include "host/request_log.hpp"
#include "play/play_text.hpp"
#include "screen/shared_state.hpp"
#include "tests/support/grown_up.hpp"
#include "tests/support/scene_fixture.hpp"

namespace {

constexpr int kGateFrames = static_cast<int>(kGateSeconds * 60);

std::vector<std::string> Requests() {
  std::vector<std::string> names;
  for (const host::Request& r : host::requestLog()) names.push_back(r.name);
  return names;
}

// Where a gate stands: the screen, the button that opens it and the request behind it.
struct Door {
  const char* name;
  const char* screen;
  const char* button;
  const char* request;
};

constexpr Door kDoors[] = {
    {"MenuMoreGames", "MainMenu", "MoreGamesButton", "MoreGame"}, {"MenuLike", "MainMenu", "LikeButton", "RateGame"},
    {"PlayLike", "PlayAreaToy", "LikeButton", "RateGame"},        {"PlayShare", "PlayAreaToy", "ShareButton", "Share"},
    {"Theme3Share", "PlayAreaToy_3", "ShareButton", "Share"},
};

bool IsPlay(const Door& d) { return std::string(d.screen).rfind("PlayAreaToy", 0) == 0; }

// What the person at the gate does.
enum class Hand { Numbers, WrongFirstKey, WrongLastKey, CloseButton, BackKey, Nothing };

struct Ending {
  const char* name;
  Hand hand;
  const char* outcome;  // as the dump names it
  bool sends;
};

constexpr Ending kEndings[] = {
    {"Passed", Hand::Numbers, "passed", true},
    {"WrongFirstKey", Hand::WrongFirstKey, "wrong key", false},
    {"WrongLastKey", Hand::WrongLastKey, "wrong key", false},
    {"Cancelled", Hand::CloseButton, "cancelled", false},
    {"ClosedByTheBackKey", Hand::BackKey, "back key", false},
    {"TimedOut", Hand::Nothing, "timed out", false},
};

class GateTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    host::clearRequestLog();
  }
  // The screen with the door's button on show: the play scene's menu folded out.
  void openScreen(const Door& d) {
    go(d.screen);
    if (IsPlay(d)) {
      tap(centreOf("SettingsButton"));
      stepSeconds(1);
      ASSERT_EQ(state("MenuOpen"), 1);
    }
    host::clearRequestLog();
  }
  // The layer's state, without what a touch or the gate writes.
  nlohmann::json screenState() const {
    nlohmann::json s = nlohmann::json::object();
    layer()->dumpState(s);
    for (const char* k : {"GateOpen", "GateEntered", "GateOutcome", "TouchPoint", "PanelTouchPoint"}) s.erase(k);
    s["music_playing"] = engine->audio().isMusicPlaying();
    s["Timer_Index"] = Timer_Index;
    if (node("ClockLabel")) s["ClockLabel"] = label("ClockLabel")->text();
    return s;
  }
  SceneLayer& screen() const { return *dynamic_cast<SceneLayer*>(layer()); }
};

using OutcomeRow = std::tuple<Door, Ending>;

class GateOutcomes : public GateTest, public ::testing::WithParamInterface<OutcomeRow> {};

TEST_P(GateOutcomes, SendOnlyWhenPassedAndLeaveTheScreenAsItWas) {
  const auto& [door, ending] = GetParam();
  openScreen(door);
  GrownUp parent(*engine);
  const nlohmann::json before = screenState();
  engine::Node* const layerBefore = layer();

  tap(centreOf(door.button));
  const long opened = engine->frame() - 1;  // the frame the finger came down
  ASSERT_TRUE(parent.gate().IsOpen());
  EXPECT_TRUE(Requests().empty()) << "nothing goes out before the gate is passed";
  EXPECT_FALSE(screen().touchListener()->enabled) << "the screen under the gate takes no touches";

  parent.waitForBoard();
  const std::array<int, kGateDigits> asked = parent.readNumbers();
  switch (ending.hand) {
    case Hand::Numbers:
      for (int d : asked) parent.tapAt(parent.keyCentre(d));
      break;
    case Hand::WrongFirstKey:
      parent.tapAt(parent.keyCentre((asked[0] + 1) % 10));
      break;
    case Hand::WrongLastKey:
      parent.tapAt(parent.keyCentre(asked[0]));
      parent.tapAt(parent.keyCentre(asked[1]));
      ASSERT_TRUE(parent.gate().IsOpen());
      parent.tapAt(parent.keyCentre((asked[2] + 1) % 10));
      break;
    case Hand::CloseButton:
      parent.tapAt(parent.closeCentre());
      break;
    case Hand::BackKey:
      backKey();
      stepFrames(1);
      break;
    case Hand::Nothing:
      stepFrames(static_cast<int>(opened + kGateFrames - 1 - engine->frame()));
      ASSERT_TRUE(parent.gate().IsOpen()) << "open until its time is up";
      stepFrames(1);
      break;
  }
  EXPECT_FALSE(parent.gate().IsOpen());
  EXPECT_EQ(GateOutcomeName(parent.gate().LastOutcome()), std::string(ending.outcome));
  EXPECT_EQ(Requests(), ending.sends ? std::vector<std::string>{door.request} : std::vector<std::string>{});
  EXPECT_EQ(layer(), layerBefore) << "the same screen, not a new one";
  EXPECT_FALSE(node("GateRoot")->visible());

  nlohmann::json after = screenState();
  if (ending.sends && IsPlay(door)) {
    // The request goes out and the menu folds in, as the button did before it had a gate.
    EXPECT_EQ(after["MenuOpen"], 0);
    after["MenuOpen"] = before["MenuOpen"];
  }
  EXPECT_EQ(after, before);
  stepSeconds(2);
  EXPECT_TRUE(screen().touchListener()->enabled);

  // And the screen answers as before: the play scene's back key, the menu's Play button.
  host::clearRequestLog();
  if (IsPlay(door)) {
    backKey();
    stepFrames(1);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"IntertialCall", "BannerHide"}));
  } else {
    tap(centreOf("PlayButton"));
  }
  EXPECT_EQ(layerClass(), "ChooseBunch");
}

INSTANTIATE_TEST_SUITE_P(Doors, GateOutcomes,
                         ::testing::Combine(::testing::ValuesIn(kDoors), ::testing::ValuesIn(kEndings)),
                         [](const ::testing::TestParamInfo<OutcomeRow>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// The finger comes down `into` frames after a tick of the level clock; the gate opens in the
// frame after that, so the running second has 59 - into of its frames left, and then the frame
// the gate closes in. 59: the gate opens in the very frame of the next tick.
class GateClock : public GateTest, public ::testing::WithParamInterface<int> {};

TEST_P(GateClock, StandsStillWhileTheGateIsOpenAndGoesOnToTheFrame) {
  const int into = GetParam();
  openScreen(kDoors[2]);
  GrownUp parent(*engine);
  const std::string start = label("ClockLabel")->text();
  for (int i = 0; i < 60 && label("ClockLabel")->text() == start; ++i) stepFrames(1);
  ASSERT_NE(label("ClockLabel")->text(), start);
  stepFrames(into);
  const std::string shown = label("ClockLabel")->text();
  const int left = Timer_Index;

  touchDown(centreOf("LikeButton"));
  stepFrames(1);
  touchUp(centreOf("LikeButton"));
  ASSERT_TRUE(parent.gate().IsOpen());
  stepSeconds(25);
  EXPECT_EQ(label("ClockLabel")->text(), shown);
  EXPECT_EQ(Timer_Index, left);

  backKey();
  stepFrames(59 - into);
  EXPECT_EQ(Timer_Index, left) << "one frame early";
  stepFrames(1);
  EXPECT_FALSE(parent.gate().IsOpen());
  EXPECT_EQ(Timer_Index, left - 1);
  stepSeconds(1);
  EXPECT_EQ(Timer_Index, left - 2) << "then once a second again";
}

INSTANTIATE_TEST_SUITE_P(FramesIntoTheSecond, GateClock, ::testing::Values(0, 20, 58, 59));

TEST_F(GateTest, WithoutALevelClockTheGateStartsNone) {
  Timer_Index = kUnlimited;
  openScreen(kDoors[3]);
  GrownUp parent(*engine);
  tap(centreOf("ShareButton"));
  parent.tapAt(parent.closeCentre());
  stepSeconds(3);
  EXPECT_EQ(Timer_Index, kUnlimited);
  EXPECT_FALSE(layer()->isScheduled("TimerCall"));
}

// The touches that open and close the gate are the gate's to the end: the rod does not follow
// them, and the screen has its touches back only once the finger has lifted.
TEST_F(GateTest, TheFingerOnTheGateNeverReachesTheScreen) {
  openScreen(kDoors[2]);
  GrownUp parent(*engine);
  engine::Node* rod = node("Rod");
  const engine::Vec2 far = {200, 500};

  touchDown(centreOf("LikeButton"));
  stepFrames(1);
  const engine::Vec2 rodAt = rod->position();
  touchMove(far);
  stepFrames(1);
  touchUp(far);
  stepFrames(1);
  EXPECT_EQ(rod->position(), rodAt) << "the opening touch";

  parent.waitForBoard();
  touchDown(parent.closeCentre());
  stepFrames(1);
  EXPECT_FALSE(node("GateRoot")->visible());
  touchMove(far);
  stepFrames(1);
  EXPECT_EQ(rod->position(), rodAt) << "the closing touch";
  EXPECT_FALSE(screen().touchListener()->enabled) << "while the finger is down";
  touchUp(far);
  stepFrames(1);
  EXPECT_TRUE(screen().touchListener()->enabled);
  EXPECT_EQ(rod->position(), rodAt);
}

// A finger that stays down where the board was (or whose lift never comes) keeps the screen
// from its touches for kGateLiftSeconds only.
TEST_F(GateTest, AFingerLeftDownGivesTheScreenBackSoon) {
  openScreen(kDoors[2]);
  GrownUp parent(*engine);
  tap(centreOf("LikeButton"));
  parent.waitForBoard();
  touchDown(parent.closeCentre());
  stepFrames(1);
  ASSERT_FALSE(node("GateRoot")->visible());
  const int lift = static_cast<int>(kGateLiftSeconds * 60);
  stepFrames(lift - 1);
  EXPECT_FALSE(screen().touchListener()->enabled);
  stepFrames(1);
  EXPECT_TRUE(screen().touchListener()->enabled);
  EXPECT_FALSE(parent.gate().IsOpen());
  EXPECT_TRUE(Requests().empty());
}

TEST_F(GateTest, TouchesBesideTheKeysNeitherHelpNorClose) {
  openScreen(kDoors[0]);
  GrownUp parent(*engine);
  tap(centreOf("MoreGamesButton"));
  parent.waitForBoard();
  const engine::Rect board = node("GateBoard")->worldBoundingBox();
  const engine::Vec2 spots[] = {{5, 5},
                                {board.x + board.width / 2, board.y + board.height * 0.75f},  // the words
                                centreOf("GateSlot[2]"),
                                {board.x + board.width * 0.12f, board.y + board.height * 0.06f}};
  for (const engine::Vec2& p : spots) parent.tapAt(p);
  EXPECT_TRUE(parent.gate().IsOpen());
  EXPECT_EQ(parent.gate().Entered(), 0);
  parent.pass();
  EXPECT_EQ(Requests(), std::vector<std::string>{"MoreGame"});
}

TEST_F(GateTest, EveryOpeningAsksForNewNumbers) {
  openScreen(kDoors[0]);
  GrownUp parent(*engine);
  std::set<std::array<int, kGateDigits>> seen;
  constexpr int kOpenings = 30;
  for (int i = 0; i < kOpenings; ++i) {
    tap(centreOf("MoreGamesButton"));
    parent.waitForBoard();
    seen.insert(parent.readNumbers());
    backKey();
    stepFrames(1 + i % 7);
  }
  EXPECT_GE(seen.size(), kOpenings - 2u) << "of 720 orders of three different digits";
  EXPECT_TRUE(Requests().empty());
}

// Over many openings each place of the answer takes every digit about equally often, so no
// key is a better guess than another; and no digit is asked for twice in one answer.
TEST(GateNumbers, AreThreeDifferentDigitsEvenlySpread) {
  constexpr int kSeeds = 20000;
  int count[kGateDigits][10] = {};
  for (int seed = 0; seed < kSeeds; ++seed) {
    const std::array<int, kGateDigits> n = PickGateNumbers(static_cast<std::uint64_t>(seed) * 1000003u + 1);
    ASSERT_TRUE(n[0] != n[1] && n[1] != n[2] && n[0] != n[2]) << "seed " << seed;
    for (int i = 0; i < kGateDigits; ++i) {
      ASSERT_TRUE(n[i] >= 0 && n[i] <= 9);
      ++count[i][n[i]];
    }
  }
  for (int i = 0; i < kGateDigits; ++i) {
    for (int d = 0; d < 10; ++d) {
      EXPECT_NEAR(count[i][d], kSeeds / 10, kSeeds / 10 * 0.08) << "place " << i << ", digit " << d;
    }
  }
  EXPECT_EQ(GateWords({7, 2, 0}), "seven, two, zero");
}

// The board on every window shape: wholly on screen, every key on the board, no two keys
// overlapping, keys at least a fingertip across; and a grown-up passes it there.
struct WindowRow {
  const char* name;
  int width, height;
};

class GateWindows : public GateTest, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(GateWindows, TheBoardFitsAndPasses) {
  const WindowRow& w = GetParam();
  makeEngine(w.width, w.height);
  for (const char* screenName : {"MainMenu", "PlayAreaToy"}) {
    SCOPED_TRACE(screenName);
    const Door& door = std::string(screenName) == "MainMenu" ? kDoors[1] : kDoors[3];
    openScreen(door);
    GrownUp parent(*engine);
    tap(centreOf(door.button));
    parent.waitForBoard();
    const engine::Rect window{0, 0, static_cast<float>(w.width), static_cast<float>(w.height)};
    const engine::Rect board = node("GateBoard")->worldBoundingBox();
    EXPECT_TRUE(window.contains({board.x, board.y}) &&
                window.contains({board.x + board.width, board.y + board.height}));
    std::vector<engine::Rect> keys;
    for (int d = 0; d <= 9; ++d) keys.push_back(parent.gate().GateKey[d]->worldBoundingBox());
    keys.push_back(parent.gate().GateCloseButton->worldBoundingBox());
    const float fingertip = 0.05f * std::min(w.width, w.height);
    for (size_t i = 0; i < keys.size(); ++i) {
      const engine::Rect& k = keys[i];
      EXPECT_TRUE(board.contains({k.x, k.y}) && board.contains({k.x + k.width, k.y + k.height})) << "key " << i;
      EXPECT_GE(std::min(k.width, k.height), fingertip) << "key " << i;
      for (size_t j = i + 1; j < keys.size(); ++j) EXPECT_FALSE(k.intersects(keys[j])) << i << " and " << j;
    }
    for (int d : parent.readNumbers()) parent.tapAt(parent.keyCentre(d));
    EXPECT_EQ(Requests(), std::vector<std::string>{door.request});
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GateWindows,
                         ::testing::Values(WindowRow{"Phone", 640, 1136}, WindowRow{"TallPhone", 1080, 1920},
                                           WindowRow{"Tablet", 1536, 2048}, WindowRow{"Landscape", 1024, 768},
                                           WindowRow{"WideWindow", 1920, 1080}),
                         [](const ::testing::TestParamInfo<WindowRow>& info) { return std::string(info.param.name); });

}  // namespace
