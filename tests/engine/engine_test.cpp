/*
 * Checks the engine's frame rules by posting events, attaching timers and actions to nodes, and
 * stepping a known number of frames. Scene switches and node removals asked for inside a frame
 * must wait until its end, so the tests count destructions and callbacks on both sides of a step.
 * Posted touches and keys reach listeners when the next frame runs, ahead of its timers and
 * actions. The audio tests read back the call log, whose times come from stepped frames.
 */
#include "engine/engine.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/action.hpp"
#include "tests/engine/engine_fixture.hpp"

namespace act = engine::act;

namespace {

// Counts its destructions, to see a scene really go.
class Counted : public engine::Node {
 public:
  // The counter is borrowed, so it must outlive the node; here it is a local of the test that
  // steps the frame in which the node dies.
  explicit Counted(int* gone) : gone_(gone) {}
  ~Counted() override { ++*gone_; }

 private:
  int* gone_;
};

class Scenes : public EngineTest {};

TEST_F(Scenes, ReplacementTakesEffectAtTheEndOfTheFrame) {
  int gone = 0;
  int oldTicks = 0;
  int oldTouches = 0;
  engine::Node* old = scene->addChild(std::make_unique<Counted>(&gone));
  old->schedule("tick", 0, [&](float) { ++oldTicks; });
  engine::TouchListener l;
  l.onBegan = [&](const engine::TouchSet&) { ++oldTouches; };
  old->addTouchListener(l);
  // A call during the frame asks for the switch; the rest of that frame still runs on the old scene.
  int afterSwitch = 0;
  old->runAction(act::sequence(act::call([&] { engine->replaceScene(std::make_unique<engine::Scene>()); }),
                               act::call([&] { ++afterSwitch; })));
  // Kept for its address only: the scene behind it is gone after the step. The replacement is
  // created while the old scene still lives, so the two addresses must differ.
  engine::Scene* before = engine->runningScene();
  steps(1);
  EXPECT_EQ(afterSwitch, 1);
  EXPECT_NE(engine->runningScene(), before);
  EXPECT_EQ(gone, 1);
  // The timer may tick in the switching frame, so the count is taken now and must not grow over
  // ten more frames. The touch is posted after the switch and must not reach the old listener.
  const int ticks = oldTicks;
  engine->post(engine::TouchBegan{{{0, {10, 10}}}});
  steps(10);
  EXPECT_EQ(oldTicks, ticks);
  EXPECT_EQ(oldTouches, 0);
}

TEST_F(Scenes, ANullSceneLeavesTheRunningOne) {
  engine::Scene* before = engine->runningScene();
  engine->replaceScene(nullptr);
  steps(1);
  EXPECT_EQ(engine->runningScene(), before);
}

TEST_F(Scenes, RemovalDuringAFrameIsDeferred) {
  int gone = 0;
  engine::Node* a = scene->addChild(std::make_unique<Counted>(&gone));
  int later = 0;
  a->runAction(act::sequence(act::call([&] { a->removeFromParent(); }), act::call([&] { ++later; })));
  steps(1);
  EXPECT_EQ(later, 1);  // the sequence ran on to its end within the frame
  EXPECT_EQ(gone, 1);   // and the node went at the end of it
  EXPECT_TRUE(scene->children().empty());
}

class Input : public EngineTest {
 protected:
  // All listeners made here append to the same three vectors, so a test cannot tell which node was
  // hit, just how many calls came in. The returned pointer lets a test change the listener after
  // it is attached.
  engine::TouchListener* listen(engine::Node* on) {
    engine::TouchListener l;
    l.onBegan = [this](const engine::TouchSet& t) { began.push_back(t); };
    l.onMoved = [this](const engine::TouchSet& t) { moved.push_back(t); };
    l.onEnded = [this](const engine::TouchSet& t) { ended.push_back(t); };
    return on->addTouchListener(l);
  }
  std::vector<engine::TouchSet> began, moved, ended;
};

TEST_F(Input, TouchesReachOnlyTheRunningScene) {
  auto other = std::make_unique<engine::Scene>();
  listen(other.get());  // a scene that is not running
  engine::Node* layer = box(640, 1136);
  listen(layer);
  engine->post(engine::TouchBegan{{{0, {5, 6}}}});
  steps(1);
  // Both listeners feed `began`, so a size of 1 means the idle scene received nothing.
  EXPECT_EQ(began.size(), 1u);
}

TEST_F(Input, ASwitchedOffListenerDropsEvents) {
  engine::TouchListener* l = listen(box(640, 1136));
  l->enabled = false;
  engine->post(engine::TouchBegan{{{0, {5, 6}}}});
  engine->post(engine::TouchMoved{{{0, {7, 8}}}});
  steps(1);
  // Events delivered while the listener was off are lost, not kept for later. The end of the touch
  // still arrives, although this listener never saw it begin.
  l->enabled = true;
  engine->post(engine::TouchEnded{{{0, {9, 9}}}});
  steps(1);
  EXPECT_TRUE(began.empty());
  EXPECT_TRUE(moved.empty());
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(Input, TheHandlerGetsTheWholeSetFirstTouchFirst) {
  listen(box(640, 1136));
  engine->post(engine::TouchBegan{{{3, {1, 2}}, {4, {100, 200}}}});
  steps(1);
  // Two touches in one event make one call with a set of two; the asserts also guard the indexing
  // below.
  ASSERT_EQ(began.size(), 1u);
  ASSERT_EQ(began[0].size(), 2u);
  EXPECT_EQ(began[0][0].id, 3);
  EXPECT_EQ(began[0][0].location, (engine::Vec2{1, 2}));
}

TEST_F(Input, KeyReleasesCarryTheirCode) {
  std::vector<int> codes;
  engine::KeyListener k;
  k.onReleased = [&](int c) { codes.push_back(c); };
  box(1, 1)->addKeyListener(k);
  engine->post(engine::KeyReleased{engine::kBackKey});
  engine->post(engine::KeyReleased{42});
  steps(1);
  // The literal 6 pins the value of kBackKey, which using the constant on both sides would not.
  EXPECT_EQ(codes, (std::vector<int>{6, 42}));
}

TEST_F(Input, EventsArriveBeforeTimersAndActionsOfTheirFrame) {
  std::vector<std::string> order;
  engine::Node* n = box(1, 1);
  engine::TouchListener l;
  l.onBegan = [&](const engine::TouchSet&) { order.push_back("touch"); };
  n->addTouchListener(l);
  n->schedule("t", 0, [&](float) { order.push_back("timer"); });
  n->runAction(act::call([&] { order.push_back("action"); }));
  engine->post(engine::TouchBegan{{{0, {0, 0}}}});
  steps(1);
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], "touch");
  EXPECT_EQ(order[1], "timer");
  EXPECT_EQ(order[2], "action");
}

class AudioLog : public EngineTest {};

TEST_F(AudioLog, RecordsCallsWithGameTimeAndTracksTheMusic) {
  engine::Audio& a = engine->audio();
  a.playMusic("bgsound.mp3", true);
  a.setMusicVolume(0.1f);
  EXPECT_TRUE(a.isMusicPlaying());
  steps(75);
  a.playEffect("CatchFish.mp3");
  a.pauseMusic();
  EXPECT_FALSE(a.isMusicPlaying());
  a.resumeMusic();
  EXPECT_TRUE(a.isMusicPlaying());
  // Five calls are logged: play, volume, effect, pause, resume; asking isMusicPlaying adds none.
  // The effect is therefore entry 2, made after 75 frames at 60 a second, which is 1.25 s.
  ASSERT_EQ(a.log().size(), 5u);
  EXPECT_EQ(a.log()[0].what, "play_music");
  EXPECT_DOUBLE_EQ(a.log()[0].time, 0.0);
  EXPECT_EQ(a.log()[2].file, "CatchFish.mp3");
  EXPECT_DOUBLE_EQ(a.log()[2].time, 1.25);
  EXPECT_FLOAT_EQ(a.musicVolume(), 0.1f);
}

// Hours of play: the log keeps the latest calls, and the dump says how many went.
TEST_F(AudioLog, KeepsARecentWindowAndTheDumpCountsTheDropped) {
  engine::Audio& a = engine->audio();
  const std::size_t extra = 7;
  for (std::size_t i = 0; i < engine::kAudioLogWindow + extra; ++i) {
    // With 7 calls too many, calls 0 to 6 fall out of the window and call 7 becomes the oldest one
    // left.
    a.playEffect(i == extra ? "first-kept.mp3" : "CatchFish.mp3");
  }
  ASSERT_EQ(a.log().size(), engine::kAudioLogWindow);
  EXPECT_EQ(a.droppedCalls(), extra);
  EXPECT_EQ(a.log().front().file, "first-kept.mp3");
  nlohmann::json out;
  a.dump(out);
  EXPECT_EQ(out["log"].size(), engine::kAudioLogWindow);
  EXPECT_EQ(out["log_dropped"], extra);
  a.clearLog();
  EXPECT_EQ(a.droppedCalls(), 0u);
}

}  // namespace
