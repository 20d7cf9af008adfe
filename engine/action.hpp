// Timed actions: values computed from elapsed / duration, leftover time carried on.
//
//   eye->runAction(act::sequence(act::wait(0.6), act::call([this] { Fish_Call(1); })));
//   eye->runAction(act::callChain(0.6, [this] { return Fish_Call(1); }));  // Fish_Call says the next wait
//   seat->runAction(act::repeatForever(act::sequence(act::moveTo(2.0, p1), act::moveTo(2.0, p2))));
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.hpp"

namespace engine {

class Node;

// A step or an instant that changes a node over time. An action reads its start state
// from the node when it first runs (not when it is created or handed to the node).
class Action {
 public:
  virtual ~Action() = default;
  // Advances by dt seconds; returns the time not used once finished (0 while running).
  double advance(Node& target, double dt);
  bool done() const { return done_; }
  // Back to the state before its first run (used by repeats).
  virtual void reset();
  // Marks the action stopped; a running composite stops at its next child.
  void stop() { stopped_ = true; }
  bool stopped() const { return stopped_; }
  // Total length in seconds (0 for instants, infinite for endless repeats).
  virtual double duration() const = 0;

 protected:
  virtual void begin(Node& target) = 0;
  // Runs the action on; returns leftover time when it finishes, or a negative value while running.
  virtual double run(Node& target, double dt) = 0;

 private:
  bool started_ = false;
  bool done_ = false;
  bool stopped_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

// Fraction 0..1 of an interval; finished when within kTimeEpsilon of its length.
inline constexpr double kTimeEpsilon = 1e-9;

namespace act {

ActionPtr moveTo(double seconds, Vec2 target);
// Moves to `target` in `jumps` hops of `height` (parent units) over `seconds`.
ActionPtr jumpTo(double seconds, Vec2 target, float height, int jumps);
// Turns to `degrees` the shorter way round (clockwise positive).
ActionPtr rotateTo(double seconds, float degrees);
ActionPtr rotateBy(double seconds, float degrees);
ActionPtr scaleTo(double seconds, float scale);
ActionPtr scaleTo(double seconds, float scaleX, float scaleY);
ActionPtr show();
ActionPtr hide();
ActionPtr wait(double seconds);
// Calls `fn` once.
ActionPtr call(std::function<void()> fn);
// Calls `fn` with arguments bound now (copied), e.g. a member with its object and argument:
// act::call(&PlayAreaToy::Fish_Call, this, 3).
template <class F, class Arg, class... More>
ActionPtr call(F fn, Arg arg, More... more) {
  return call(std::function<void()>(std::bind_front(std::move(fn), std::move(arg), std::move(more)...)));
}
// Waits `seconds` and calls `fn`, which returns the seconds until it is called again (a negative
// value ends the chain). Each wait counts from the frame after the call, as when a call runs a
// fresh sequence(wait, call) on its node; the chain is built once, so no step allocates.
ActionPtr callChain(double seconds, std::function<double()> fn);
ActionPtr sequence(std::vector<ActionPtr> steps);
template <class... A>
ActionPtr sequence(ActionPtr first, A... rest) {
  std::vector<ActionPtr> v;
  v.push_back(std::move(first));
  (v.push_back(std::move(rest)), ...);
  return sequence(std::move(v));
}
ActionPtr repeatForever(ActionPtr body);
// Shows each picture for `secondsPerFrame`, in order, once (wrap in repeatForever to loop).
// The target must be a Sprite.
ActionPtr animate(std::vector<std::string> pictures, double secondsPerFrame);

}  // namespace act
}  // namespace engine
