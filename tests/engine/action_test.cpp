#include "engine/action.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/sprite.hpp"
#include "tests/engine/engine_fixture.hpp"

using engine::Vec2;
namespace act = engine::act;

namespace {

class Actions : public EngineTest {
 protected:
  // Frames (from now) on which a mouth-like chain calls: first after `first` s, then `open` and `shut` s in
  // turn. Built either as calls that each run the next wait-then-call, or as one callChain.
  std::vector<long> chainFrames(bool oneChain, double first, double open, double shut, int frames) {
    engine::Node* eye = box(1, 1);
    std::vector<long> at;
    bool isOpen = false;
    const long start = engine->frame();
    auto step = [&] {
      at.push_back(engine->frame() - start);
      isOpen = !isOpen;
      return isOpen ? open : shut;
    };
    std::function<void()> flip = [&] { eye->runAction(act::sequence(act::wait(step()), act::call(flip))); };
    if (oneChain) {
      eye->runAction(act::callChain(first, step));
    } else {
      eye->runAction(act::sequence(act::wait(first), act::call(flip)));
    }
    steps(frames);
    eye->stopAllActions();  // they hold this call's locals
    return at;
  }
};

TEST_F(Actions, TwelveStepLoopSitsOnItsPointsForTenLaps) {
  // Twelve points round an ellipse, 2 s a step, as the dish's outer ring.
  std::vector<Vec2> points;
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    points.push_back({static_cast<float>(320 + 290 * std::cos(a)), static_cast<float>(430 + 200 * std::sin(a))});
  }
  engine::Node* seat = box(10, 10);
  seat->setPosition(points[0]);
  std::vector<engine::ActionPtr> lap;
  for (int k = 1; k <= 12; ++k) lap.push_back(act::moveTo(2.0, points[k % 12]));
  seat->runAction(act::repeatForever(act::sequence(std::move(lap))));
  for (int step = 1; step <= 120; ++step) {  // 240 s
    steps(120);
    const Vec2 want = points[step % 12];
    ASSERT_NEAR(seat->position().x, want.x, 1e-3) << "at " << step * 2 << " s";
    ASSERT_NEAR(seat->position().y, want.y, 1e-3) << "at " << step * 2 << " s";
  }
}

TEST_F(Actions, WaitThenCallFiresOnTheExactFrame) {
  struct Case {
    double wait;
    long frame;
  };
  for (Case c : {Case{0.3, 18}, Case{1.0, 60}, Case{0.45, 27}, Case{2.1, 126}, Case{0.31, 19}}) {
    engine::Node* n = box(1, 1);
    long firedAt = -1;
    const long start = engine->frame();
    n->runAction(act::sequence(act::wait(c.wait), act::call([&] { firedAt = engine->frame() - start; })));
    steps(200);
    EXPECT_EQ(firedAt, c.frame) << "wait " << c.wait;
  }
}

// A layer-like object whose member is called later with the number it was given.
struct Caller {
  std::vector<std::pair<int, long>> calls;  // argument, frame
  engine::Engine* engine = nullptr;
  void Fish_Call(int n) { calls.push_back({n, engine->frame()}); }
};

TEST_F(Actions, CallBindsAMemberAndItsArgumentWhenBuilt) {
  Caller layer;
  layer.engine = engine.get();
  engine::Node* eye = box(1, 1);
  for (int n : {3, 7}) {
    int fish = n;
    eye->runAction(act::sequence(act::wait(0.1 * n), act::call(&Caller::Fish_Call, &layer, fish)));
    fish = 99;  // the bound copy is what the call sees
  }
  steps(60);
  EXPECT_EQ(layer.calls, (std::vector<std::pair<int, long>>{{3, 18}, {7, 42}}));
}

TEST_F(Actions, ChainedCallsKeepTheirRhythm) {
  for (bool oneChain : {false, true}) {
    // Open at 0.3 s, shut at 0.9, open at 3.1, shut at 3.7, open at 5.9.
    EXPECT_EQ(chainFrames(oneChain, 0.3, 0.6, 2.2, 60 * 6), (std::vector<long>{18, 54, 186, 222, 354}))
        << (oneChain ? "callChain" : "chained sequences");
  }
}

// The time left over in a call's frame is dropped by both, so waits that are not whole frames
// (or no time at all) land on the same frames.
TEST_F(Actions, CallChainFiresOnTheFramesOfChainedSequences) {
  struct Case {
    double first, open, shut;
  };
  for (Case c : {Case{0.31, 0.45, 1.05}, Case{0.0, 0.0, 0.1}, Case{1.0 / 60, 0.7, 0.3}, Case{2.1, 0.33, 0.17}}) {
    const std::vector<long> chained = chainFrames(false, c.first, c.open, c.shut, 600);
    EXPECT_GT(chained.size(), 10u);
    EXPECT_EQ(chainFrames(true, c.first, c.open, c.shut, 600), chained)
        << "first " << c.first << ", open " << c.open << ", shut " << c.shut;
  }
}

TEST_F(Actions, CallChainEndsOnANegativeWaitOrAStop) {
  engine::Node* n = box(1, 1);
  int calls = 0;
  n->runAction(act::callChain(0.1, [&] { return ++calls < 3 ? 0.1 : -1.0; }));
  steps(120);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(n->runningActionCount(), 0u);
  n->runAction(act::callChain(0.1, [&] {
    ++calls;
    n->stopAllActions();
    return 0.1;
  }));
  steps(120);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(Actions, RotateToTakesTheShorterWay) {
  struct Case {
    float from, to, half;  // rotation half-way through
  };
  for (Case c : {Case{170, -170, 180}, Case{-170, 170, -180}, Case{0, -8, -4}, Case{-8, 10, 1}, Case{350, 10, 360}}) {
    engine::Node* n = box(1, 1);
    n->setRotation(c.from);
    n->runAction(act::rotateTo(1.0, c.to));
    steps(30);
    EXPECT_NEAR(n->rotation(), c.half, 1e-3) << c.from << " -> " << c.to;
    steps(30);
    EXPECT_NEAR(std::remainder(n->rotation() - c.to, 360.0), 0, 1e-3);
  }
}

TEST_F(Actions, RotateByAddsTheFullAngle) {
  engine::Node* halo = box(1, 1);
  halo->runAction(act::repeatForever(act::rotateBy(5.0, 360)));
  steps(150);
  EXPECT_NEAR(halo->rotation(), 180, 1e-3);
  steps(150);
  EXPECT_NEAR(std::fmod(halo->rotation(), 360.0), 0, 1e-3);
}

TEST_F(Actions, JumpRisesToItsHeightAndLandsOnTheTarget) {
  engine::Node* fish = box(1, 1);
  fish->setPosition({7, 0});
  fish->runAction(act::jumpTo(0.5, {7, 33}, 40, 1));
  steps(15);  // half-way: straight line at 16.5, plus the full height
  EXPECT_NEAR(fish->position().x, 7, 1e-4);
  EXPECT_NEAR(fish->position().y, 16.5 + 40, 1e-3);
  steps(15);
  EXPECT_EQ(fish->position(), (Vec2{7, 33}));
}

TEST_F(Actions, StartStateIsReadWhenTheActionFirstRuns) {
  // Re-placing a node right after running an action on it moves the action's start.
  engine::Node* fish = box(1, 1);
  fish->setPosition({7, 33});
  fish->runAction(act::moveTo(1.0, {7, 33}));
  fish->setPosition({7, 0});
  steps(30);
  EXPECT_NEAR(fish->position().y, 16.5, 1e-3);
}

TEST_F(Actions, ScaleToWithOneAndTwoFactors) {
  engine::Node* line = box(1, 1);
  line->runAction(act::sequence(act::scaleTo(0.25, 1, 0.8f), act::scaleTo(0.25, 1)));
  steps(15);
  EXPECT_FLOAT_EQ(line->scaleX(), 1);
  EXPECT_FLOAT_EQ(line->scaleY(), 0.8f);
  steps(15);
  EXPECT_FLOAT_EQ(line->scaleY(), 1);
}

TEST_F(Actions, ShowHideAndFrameAnimation) {
  auto s = engine::makeSprite("a.png");
  engine::Sprite* sprite = scene->addChild(std::move(s));
  sprite->runAction(act::sequence(act::hide(), act::wait(0.5), act::show()));
  sprite->runAction(act::repeatForever(act::animate({"b.png", "a.png", "a.png"}, 0.5)));
  steps(1);
  EXPECT_FALSE(sprite->visible());
  EXPECT_EQ(sprite->picture(), "b.png");
  steps(29);
  EXPECT_TRUE(sprite->visible());
  EXPECT_EQ(sprite->picture(), "a.png");
  steps(60);  // 1.5 s: the last frame of the loop still shows
  EXPECT_EQ(sprite->picture(), "a.png");
  steps(1);  // and the loop starts again
  EXPECT_EQ(sprite->picture(), "b.png");
}

TEST_F(Actions, ActionsRunDuringAFrameStartOnTheNext) {
  engine::Node* a = box(1, 1);
  engine::Node* b = box(1, 1);
  // a's call, during frame 1, starts a move on b, which is walked after a in the same frame.
  a->runAction(act::call([&] { b->runAction(act::moveTo(1.0, {60, 0})); }));
  steps(1);
  EXPECT_EQ(b->position().x, 0);
  steps(1);
  EXPECT_NEAR(b->position().x, 1, 1e-4);
}

TEST_F(Actions, StopAllFromInsideACallEndsTheSequenceThere) {
  engine::Node* eye = box(1, 1);
  int after = 0;
  eye->runAction(act::sequence(act::call([&] { eye->stopAllActions(); }), act::call([&] { ++after; }),
                               act::moveTo(1.0, {10, 10})));
  eye->runAction(act::repeatForever(act::sequence(act::wait(0.1), act::call([&] { ++after; }))));
  steps(120);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(eye->position(), (Vec2{0, 0}));
  EXPECT_EQ(eye->runningActionCount(), 0u);
}

class Timers : public EngineTest {};

TEST_F(Timers, RepeatingSecondFires180TimesIn180Seconds) {
  engine::Node* layer = box(1, 1);
  std::vector<long> frames;
  layer->schedule("TimerCall", 1.0, [&](float) { frames.push_back(engine->frame()); });
  steps(180 * 60);
  ASSERT_EQ(frames.size(), 180u);
  EXPECT_EQ(frames.front(), 60);
  EXPECT_EQ(frames.back(), 10800);
}

TEST_F(Timers, OnceWithNoDelayFiresOnTheNextFrameOnly) {
  engine::Node* layer = box(1, 1);
  int fired = 0;
  long at = 0;
  steps(5);
  layer->scheduleOnce("Popup", 0, [&](float) {
    ++fired;
    at = engine->frame();
  });
  steps(10);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(at, 6);
}

TEST_F(Timers, ATimerCanUnscheduleItselfAndScheduleAnother) {
  engine::Node* layer = box(1, 1);
  int ticks = 0;
  long popupAt = 0;
  layer->schedule("TimerCall", 1.0, [&](float) {
    if (++ticks == 3) {
      layer->unschedule("TimerCall");
      layer->scheduleOnce("GameOverPopup", 0, [&](float) { popupAt = engine->frame(); });
    }
  });
  steps(600);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(popupAt, 181);
  EXPECT_FALSE(layer->isScheduled("TimerCall"));
}

TEST_F(Timers, NoTimePassesAcrossBackgroundAndForeground) {
  engine::Node* n = box(1, 1);
  n->runAction(act::moveTo(1.0, {60, 0}));
  int ticks = 0;
  n->schedule("t", 0.5, [&](float) { ++ticks; });
  steps(15);
  engine->enterBackground();
  steps(600);  // frames asked for while away do nothing
  EXPECT_NEAR(n->position().x, 15, 1e-3);
  EXPECT_EQ(engine->frame(), 15);
  engine->enterForeground();
  steps(1);  // the first frame back advances no time
  EXPECT_NEAR(n->position().x, 15, 1e-3);
  EXPECT_EQ(engine->frame(), 15);
  steps(15);
  EXPECT_NEAR(n->position().x, 30, 1e-3);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
