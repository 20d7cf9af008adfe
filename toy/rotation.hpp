// The turning dish: seats step from ring point to ring point in endless loops of linear
// moves, with instant events (z-order changes, hide and show flags) on arrival.
//
//   Ring outer{points, {2.0}};                         // one step time for every point
//   Ride ride = PlanRide(outer, seatStart, [&](int p) { return eventsAt(p, seat); });
//   seat->runAction(BuildRideAction(outer, ride, {0, 0}, perform));
#pragma once

#include <functional>
#include <vector>

#include "engine/action.hpp"
#include "engine/geometry.hpp"

// A closed, ordered list of points in scene coordinates.
struct Ring {
  std::vector<engine::Vec2> points;
  // Seconds of the move that arrives at point k; one value serves every point.
  std::vector<double> stepSeconds;
  bool descending = false;  // travel to point (k - 1) mod n instead of (k + 1) mod n

  int size() const { return static_cast<int>(points.size()); }
  int next(int k) const;
  double secondsInto(int k) const;
  double lapSeconds() const;
};

enum class RideEventKind { ZOrder, Hide, Show };

// What happens at an arrival: set seat `seat`'s z-order to `value`, or set / clear fish
// `seat`'s hidden flag.
struct RideEvent {
  RideEventKind kind = RideEventKind::ZOrder;
  int seat = 0;
  int value = 0;
  friend bool operator==(const RideEvent&, const RideEvent&) = default;
};

struct RideStep {
  int point = 0;                  // the point this step moves to
  std::vector<RideEvent> events;  // run on arrival, in order
};

// One lap of one seat, and the events it performs once when it is set going (t = 0).
struct Ride {
  std::vector<RideEvent> atStart;
  std::vector<RideStep> steps;

  // The seat performs the events of its own starting point (which the plain rule leaves
  // to the end of the first lap) at the start of its loop: once at t = 0, and from then
  // on, as before, on every arrival there (the end of one lap is the start of the next).
  void alsoAtStart();
};

// The plain rule: from `start`, one step to each following point in the ring's direction
// and back to `start`, each followed by `eventsAt(point)`.
Ride PlanRide(const Ring& ring, int start, const std::function<std::vector<RideEvent>(int point)>& eventsAt = {});

// Performs the ride's start events at once, then returns the endless loop for one node:
// each step moves to the ring point + `offset` over its step time, then calls `perform`
// for each of its events.
engine::ActionPtr BuildRideAction(const Ring& ring, const Ride& ride, engine::Vec2 offset,
                                  const std::function<void(const RideEvent&)>& perform);

// A small endless wobble through `points`, `seconds` a step (the centre seats).
engine::ActionPtr BuildWobbleAction(const std::vector<engine::Vec2>& points, double seconds);
