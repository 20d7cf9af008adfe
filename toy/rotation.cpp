/*
 * Turns a ring of points into a lap of steps, and the lap into an endless action. PlanRide fixes
 * the order of points and their events as plain data; alsoAtStart may then amend that data, and
 * BuildRideAction finally translates it into moves and callbacks.
 */
#include "toy/rotation.hpp"

#include <cassert>

int Ring::next(int k) const {
  const int n = size();
  // Adding n first keeps the remainder from going negative: from point 0 of 8, descending, (0 - 1
  // + 8) % 8 is 7.
  return descending ? (k - 1 + n) % n : (k + 1) % n;
}

double Ring::secondsInto(int k) const {
  assert(!stepSeconds.empty() && "Ring: give at least one step time");
  return stepSeconds.size() == 1 ? stepSeconds[0] : stepSeconds.at(static_cast<size_t>(k));
}

double Ring::lapSeconds() const {
  double total = 0;
  for (int k = 0; k < size(); ++k) total += secondsInto(k);
  return total;
}

void Ride::alsoAtStart() {
  assert(!steps.empty());
  // PlanRide ends the lap on the starting point, so the last step holds that point's events.
  const std::vector<RideEvent>& last = steps.back().events;
  atStart.insert(atStart.end(), last.begin(), last.end());
}

Ride PlanRide(const Ring& ring, int start, const std::function<std::vector<RideEvent>(int)>& eventsAt) {
  assert(start >= 0 && start < ring.size() && "PlanRide: the start must be a point of the ring");
  Ride ride;
  int k = start;
  for (int i = 0; i < ring.size(); ++i) {
    // Advancing before recording puts the start last: on 4 points from 2 the steps are 3, 0, 1, 2.
    k = ring.next(k);
    RideStep step;
    step.point = k;
    if (eventsAt) step.events = eventsAt(k);
    ride.steps.push_back(std::move(step));
  }
  return ride;
}

engine::ActionPtr BuildRideAction(const Ring& ring, const Ride& ride, engine::Vec2 offset,
                                  const std::function<void(const RideEvent&)>& perform) {
  for (const RideEvent& e : ride.atStart) perform(e);
  std::vector<engine::ActionPtr> lap;
  for (const RideStep& s : ride.steps) {
    const engine::Vec2 p = ring.points.at(static_cast<size_t>(s.point));
    lap.push_back(engine::act::moveTo(ring.secondsInto(s.point), {p.x + offset.x, p.y + offset.y}));
    // Captured by value, because the calls run long after the arguments of this function are gone.
    for (const RideEvent& e : s.events) lap.push_back(engine::act::call([perform, e] { perform(e); }));
  }
  return engine::act::repeatForever(engine::act::sequence(std::move(lap)));
}

engine::ActionPtr BuildWobbleAction(const std::vector<engine::Vec2>& points, double seconds) {
  std::vector<engine::ActionPtr> lap;
  lap.reserve(points.size());
  for (const engine::Vec2& p : points) lap.push_back(engine::act::moveTo(seconds, p));
  return engine::act::repeatForever(engine::act::sequence(std::move(lap)));
}
