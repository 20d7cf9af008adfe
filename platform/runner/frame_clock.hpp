// The catch-up arithmetic between a host's frames and the game's fixed 1/60 s steps.
//
//   FrameClock clock;
//   clock.add(elapsedSeconds);          // the wall time since the last host frame
//   while (clock.takeStep()) step();    // every whole step that is due
#pragma once

class FrameClock {
 public:
  // Most time the backlog holds: after a stall (a dragged window, a debugger, a hidden tab)
  // the game catches up this much and drops the rest. Seconds.
  static constexpr double kMaxBacklog = 0.25;
  // Time short of a whole step that still counts as one, so that hosts reporting exact
  // multiples of 1/60 s are not a step behind from rounding. Seconds.
  static constexpr double kSlack = 1e-9;

  // Adds wall time, keeping at most kMaxBacklog. A negative time (a clock set back) adds none.
  void add(double elapsedSeconds);
  // Takes one fixed step out of the backlog if a whole one is there.
  bool takeStep();
  // Forgets the backlog (the game is in the background: no time passes).
  void clear() { backlog_ = 0; }
  // Seconds not yet stepped; less than one step after the due steps are taken.
  double backlog() const { return backlog_; }

 private:
  double backlog_ = 0;
};
