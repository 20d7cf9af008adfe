/*
 * Changes nodes over time by passing each frame's dt down a tree of actions and handing back the
 * part that was not used. The first advance() calls begin(), where a step reads the node's start
 * state, and then run(), whose negative result means still running and whose other results are
 * leftover time. Timed steps turn elapsed time into a fraction for update(), while composites feed
 * one child's leftover to the next. reset() has to reach the whole subtree, or a repeat would find
 * its children already finished.
 */
#include "engine/action.hpp"

#include <cassert>
#include <cmath>
#include <limits>

#include "engine/node.hpp"
#include "engine/sprite.hpp"

namespace engine {

double Action::advance(Node& target, double dt) {
  // A finished or stopped action uses no time, so the caller gets all of dt back.
  if (done_ || stopped_) return dt;
  if (!started_) {
    started_ = true;
    begin(target);
  }
  const double left = run(target, dt);
  if (left >= 0) {
    done_ = true;
    return left;
  }
  return 0;
}

// stopped_ is left as it is: a reset makes a finished action ready to run again but does not
// revive a stopped one.
void Action::reset() {
  started_ = false;
  done_ = false;
}

namespace {

// A step of fixed length whose value is a function of elapsed / duration.
class Interval : public Action {
 public:
  explicit Interval(double seconds) : duration_(seconds) {}
  double duration() const override { return duration_; }
  void reset() override {
    Action::reset();
    elapsed_ = 0;
  }

 protected:
  virtual void update(Node& target, double t) = 0;

  double run(Node& target, double dt) override {
    elapsed_ += dt;
    // Summed frame times can fall a hair short of the length, and without the tolerance the step
    // would then last one frame more. With a length of 0.5 and a dt of 0.2, the third call reaches
    // 0.6, updates with exactly 1 and returns 0.1.
    if (elapsed_ >= duration_ - kTimeEpsilon) {
      update(target, 1.0);
      // Finishing inside the tolerance makes the difference slightly negative, which advance()
      // would read as still running, hence the clamp to 0.
      return std::max(0.0, elapsed_ - duration_);
    }
    update(target, duration_ > 0 ? elapsed_ / duration_ : 1.0);
    return -1;
  }

 private:
  double duration_;
  double elapsed_ = 0;
};

float lerp(float a, float b, double t) { return static_cast<float>(a + (static_cast<double>(b) - a) * t); }

class MoveTo : public Interval {
 public:
  MoveTo(double s, Vec2 to) : Interval(s), to_(to) {}

 protected:
  void begin(Node& n) override { from_ = n.position(); }
  void update(Node& n, double t) override {
    // The last update sets the target itself, so no rounding from the interpolation stays in the
    // final position.
    n.setPosition(t >= 1.0 ? to_ : Vec2{lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)});
  }

 private:
  Vec2 to_, from_;
};

class JumpTo : public Interval {
 public:
  JumpTo(double s, Vec2 to, float height, int jumps) : Interval(s), to_(to), height_(height), jumps_(jumps) {}

 protected:
  void begin(Node& n) override { from_ = n.position(); }
  void update(Node& n, double t) override {
    if (t >= 1.0) {
      n.setPosition(to_);
      return;
    }
    // The fraction restarts with each hop, and 4f(1-f) is a parabola that is 0 at both ends and 1
    // in the middle. With 2 jumps, t = 0.25 gives f = 0.5 and the full height, and t = 0.5 gives f
    // = 0, back on the straight line.
    const double frac = std::fmod(t * jumps_, 1.0);
    const double lift = height_ * 4.0 * frac * (1.0 - frac);
    n.setPosition({lerp(from_.x, to_.x, t), static_cast<float>(lerp(from_.y, to_.y, t) + lift)});
  }

 private:
  Vec2 to_, from_;
  float height_;
  int jumps_;
};

class RotateTo : public Interval {
 public:
  RotateTo(double s, float deg) : Interval(s), to_(deg) {}

 protected:
  void begin(Node& n) override {
    from_ = n.rotation();
    // fmod keeps the sign, so the difference lies between -360 and 360 and one correction brings
    // it within half a turn. From 350 to 10 it is -340, which becomes +20, and the turn ends by
    // setting 370 rather than 10. A difference of exactly 180 keeps its sign.
    double diff = std::fmod(static_cast<double>(to_) - from_, 360.0);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    delta_ = diff;
  }
  void update(Node& n, double t) override {
    n.setRotation(t >= 1.0 ? static_cast<float>(from_ + delta_) : static_cast<float>(from_ + delta_ * t));
  }

 private:
  float to_;
  double from_ = 0, delta_ = 0;
};

class RotateBy : public Interval {
 public:
  RotateBy(double s, float deg) : Interval(s), by_(deg) {}

 protected:
  // The angle is read again after every reset, so a repeated turn carries on from where the last
  // one ended.
  void begin(Node& n) override { from_ = n.rotation(); }
  void update(Node& n, double t) override { n.setRotation(static_cast<float>(from_ + by_ * t)); }

 private:
  double by_;
  double from_ = 0;
};

class ScaleTo : public Interval {
 public:
  ScaleTo(double s, float sx, float sy) : Interval(s), toX_(sx), toY_(sy) {}

 protected:
  void begin(Node& n) override {
    fromX_ = n.scaleX();
    fromY_ = n.scaleY();
  }
  void update(Node& n, double t) override {
    if (t >= 1.0) {
      n.setScale(toX_, toY_);
    } else {
      n.setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
    }
  }

 private:
  float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

class Wait : public Interval {
 public:
  using Interval::Interval;

 protected:
  void begin(Node&) override {}
  void update(Node&, double) override {}
};

// Instants take no time and pass all of dt on.
class Instant : public Action {
 public:
  double duration() const override { return 0; }

 protected:
  void begin(Node&) override {}
  // Returning dt, which is not negative, finishes the action in the same call, so the next step of
  // a sequence runs in the same frame with the same time.
  double run(Node& n, double dt) override {
    fire(n);
    return dt;
  }
  virtual void fire(Node& n) = 0;
};

class Show : public Instant {
  void fire(Node& n) override { n.setVisible(true); }
};

class Hide : public Instant {
  void fire(Node& n) override { n.setVisible(false); }
};

class Call : public Instant {
 public:
  explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}

 private:
  void fire(Node&) override {
    if (fn_) fn_();
  }
  std::function<void()> fn_;
};

class CallChain : public Action {
 public:
  CallChain(double seconds, std::function<double()> fn) : first_(seconds), wait_(seconds), fn_(std::move(fn)) {
    assert(fn_ && "callChain: the function must not be empty");
  }
  // The length depends on what fn_ returns, so it counts as endless, and a repeat around it does
  // not take it for an instant body.
  double duration() const override { return std::numeric_limits<double>::infinity(); }
  void reset() override {
    Action::reset();
    // wait_ changes with each call of fn_, so the first wait is kept apart to be restored here.
    wait_ = first_;
    elapsed_ = 0;
  }

 protected:
  void begin(Node&) override {}
  double run(Node&, double dt) override {
    // The same test as a wait's, so that a chain keeps the frames of chained sequences.
    elapsed_ += dt;
    if (elapsed_ < wait_ - kTimeEpsilon) return -1;
    // A result of 0 means a call in the next frame, not a second one in this frame. A negative
    // result ends the chain and passes the overshoot on: a wait of 0.5 reached at 0.6 leaves 0.1.
    const double next = fn_();
    if (next < 0) return std::max(0.0, elapsed_ - wait_);
    // What is left of this frame is dropped: the next wait starts with the next frame.
    wait_ = next;
    elapsed_ = 0;
    return -1;
  }

 private:
  double first_;
  double wait_;
  double elapsed_ = 0;
  std::function<double()> fn_;
};

class Sequence : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {
    for ([[maybe_unused]] const auto& s : steps_) assert(s && "sequence: a step must not be null");
  }
  double duration() const override {
    double d = 0;
    for (const auto& s : steps_) d += s->duration();
    return d;
  }
  void reset() override {
    Action::reset();
    index_ = 0;
    for (auto& s : steps_) s->reset();
  }

 protected:
  void begin(Node&) override { index_ = 0; }
  double run(Node& n, double dt) override {
    // Several steps can finish in one frame, each starting with the time the last one left. When a
    // wait ends with 0.1 to spare, a call after it fires at once and a move after that starts 0.1
    // s in. An empty sequence finishes immediately and returns dt.
    while (index_ < steps_.size()) {
      Action& step = *steps_[index_];
      const double left = step.advance(n, dt);
      // A step's callback may stop this sequence, so this is tested before moving on, or the next
      // step would still run.
      if (stopped()) return -1;
      if (!step.done()) return -1;
      dt = left;
      ++index_;
    }
    return dt;
  }

 private:
  std::vector<ActionPtr> steps_;
  size_t index_ = 0;
};

class RepeatForever : public Action {
 public:
  explicit RepeatForever(ActionPtr body) : body_(std::move(body)) {
    assert(body_ && "repeatForever: the body must not be null");
  }
  double duration() const override { return std::numeric_limits<double>::infinity(); }
  void reset() override {
    Action::reset();
    body_->reset();
  }

 protected:
  void begin(Node&) override {}
  double run(Node& n, double dt) override {
    // A body that takes no time would loop for ever within one frame: run it once a frame.
    const bool instantBody = body_->duration() <= 0;
    // Leftover time goes into the next pass, so the loop does not drift. A 0.5 s body given 1.2 s
    // runs twice and is 0.2 s into its third pass.
    for (;;) {
      const double left = body_->advance(n, dt);
      if (stopped() || !body_->done()) return -1;
      body_->reset();
      if (instantBody) return -1;
      dt = left;
      // With nothing left, the next pass begins in the next frame and reads the node's start state
      // then.
      if (dt <= 0) return -1;
    }
  }

 private:
  ActionPtr body_;
};

class Animate : public Action {
 public:
  Animate(std::vector<std::string> pictures, double perFrame) : pictures_(std::move(pictures)), perFrame_(perFrame) {}
  double duration() const override { return perFrame_ * static_cast<double>(pictures_.size()); }
  void reset() override {
    Action::reset();
    elapsed_ = 0;
    // No picture has index -1, so the first one is set again on a repeat, even when the list holds
    // a single picture.
    shown_ = -1;
  }

 protected:
  void begin(Node& n) override {
    // The sprite is kept from here for all later runs, so the action has to stay with the node it
    // began on.
    sprite_ = dynamic_cast<Sprite*>(&n);
    assert(sprite_ && "animate: run it on a Sprite");
  }
  double run(Node&, double dt) override {
    elapsed_ += dt;
    const double total = duration();
    // Finishing goes straight to the last picture, so a long dt can skip some. An empty list
    // finishes at once with k = -1 and sets no picture.
    const bool finished = elapsed_ >= total - kTimeEpsilon;
    // Frame k shows during [k, k+1) * perFrame.
    long k = finished ? static_cast<long>(pictures_.size()) - 1
                      : static_cast<long>(std::floor((elapsed_ + kTimeEpsilon) / perFrame_));
    if (k >= static_cast<long>(pictures_.size())) k = static_cast<long>(pictures_.size()) - 1;
    // The picture is set only when the index changes. At 0.1 s a picture, 0.25 s gives k = 2, and
    // later frames up to 0.3 s leave the sprite alone.
    if (k >= 0 && k != shown_ && sprite_) {
      sprite_->setPicture(pictures_[static_cast<size_t>(k)]);
      shown_ = k;
    }
    return finished ? std::max(0.0, elapsed_ - total) : -1;
  }

 private:
  std::vector<std::string> pictures_;
  double perFrame_;
  double elapsed_ = 0;
  long shown_ = -1;
  Sprite* sprite_ = nullptr;
};

}  // namespace

namespace act {

ActionPtr moveTo(double s, Vec2 p) { return std::make_unique<MoveTo>(s, p); }
ActionPtr jumpTo(double s, Vec2 p, float h, int j) { return std::make_unique<JumpTo>(s, p, h, j); }
ActionPtr rotateTo(double s, float d) { return std::make_unique<RotateTo>(s, d); }
ActionPtr rotateBy(double s, float d) { return std::make_unique<RotateBy>(s, d); }
ActionPtr scaleTo(double s, float k) { return std::make_unique<ScaleTo>(s, k, k); }
ActionPtr scaleTo(double s, float x, float y) { return std::make_unique<ScaleTo>(s, x, y); }
ActionPtr show() { return std::make_unique<Show>(); }
ActionPtr hide() { return std::make_unique<Hide>(); }
ActionPtr wait(double s) { return std::make_unique<Wait>(s); }
ActionPtr call(std::function<void()> fn) { return std::make_unique<Call>(std::move(fn)); }
ActionPtr callChain(double s, std::function<double()> fn) { return std::make_unique<CallChain>(s, std::move(fn)); }
ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr repeatForever(ActionPtr body) { return std::make_unique<RepeatForever>(std::move(body)); }
ActionPtr animate(std::vector<std::string> pictures, double perFrame) {
  return std::make_unique<Animate>(std::move(pictures), perFrame);
}

}  // namespace act
}  // namespace engine
