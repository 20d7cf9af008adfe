// A real-time host's loop: one host frame (events, due steps, drawing), then a sleep of only
// what is left until the next step is due. A frame that runs over costs that frame alone.
//
//   struct Window : PacedHost { ... };   // a steady clock, a real sleep, GameRun::frame
//   runPaced(window, run.clock());
#pragma once

#include "platform/runner/frame_clock.hpp"

class PacedHost {
 public:
  virtual ~PacedHost() = default;
  virtual double now() = 0;  // seconds on a steady clock
  virtual void sleep(double seconds) = 0;
  // One host frame after `elapsedSeconds`: events, the due steps (into the FrameClock given
  // to runPaced), the drawing. False ends the loop.
  virtual bool frame(double elapsedSeconds) = 0;
  // The game is in the background: nothing is drawn and the loop only idles.
  virtual bool background() const = 0;
};

// Seconds a backgrounded loop sleeps between looks at its events.
inline constexpr double kBackgroundNap = 0.05;

// Loops `host` until its frame returns false. After each frame it sleeps one step less the
// backlog `clock` already holds and less the time the frame's own work took (none when that
// is already past).
void runPaced(PacedHost& host, const FrameClock& clock);
