/*
 * Plans a seat's lap by handing PlanRide a callback that looks up the theme's events for a point
 * and turns relative targets, such as the seat ahead, into seat numbers. All targets are settled
 * during planning from the starting points, so the finished Ride needs no theme to be performed.
 */
#include "toy/seat_rides.hpp"

#include <cassert>

namespace {

// The next seat of `seat`'s ring by starting point, `dir` +1 ahead in travel direction or -1
// behind; the seat itself when it rides alone.
int Neighbour(const Theme& theme, const SeatRow& seat, int dir) {
  const RingTable& table = theme.rings[static_cast<size_t>(seat.ring)];
  const int n = static_cast<int>(table.points.size());
  const int step = table.descending ? -dir : dir;
  // Walks point by point past empty ones and stops on coming back round. On 8 points from 0 with
  // step -1 it tries 7, 6 and so on down to 1.
  for (int k = (seat.point + step + n) % n; k != seat.point; k = (k + step + n) % n) {
    for (const SeatRow& s : theme.seats)
      if (s.ring == seat.ring && s.point == k) return s.seat;
  }
  return seat.seat;
}

std::span<const ArrivalEvent> EventsAt(const Theme& theme, const SeatRow& seat, int point) {
  // A seat's own row replaces the point's events entirely; the two lists are not merged, and an
  // empty own list silences the point.
  for (const SeatArrival& a : theme.seatArrivals)
    if (a.seat == seat.seat && a.point == point) return a.events;
  return theme.rings[static_cast<size_t>(seat.ring)].points[static_cast<size_t>(point)].events;
}

RideEvent Resolved(const Theme& theme, const SeatRow& seat, const ArrivalEvent& e) {
  int who = seat.seat;
  switch (e.whose) {
    case Whose::Arriving:
      break;
    case Whose::Ahead:
      who = Neighbour(theme, seat, +1);
      break;
    case Whose::Behind:
      who = Neighbour(theme, seat, -1);
      break;
    case Whose::Seat:
      who = e.seat;
      break;
  }
  switch (e.does) {
    case Does::ZOrder:
      return {RideEventKind::ZOrder, who, e.z};
    case Does::Hide:
      return {RideEventKind::Hide, who, 0};
    case Does::Show:
      return {RideEventKind::Show, who, 0};
  }
  return {};
}

}  // namespace

Ride PlanSeatRide(const Theme& theme, const Ring& ring, const SeatRow& seat, bool hiddenFlags) {
  assert(seat.ring >= 0 && seat.ring < static_cast<int>(theme.rings.size()) && "PlanSeatRide: a seat on a ring");
  Ride ride = PlanRide(ring, seat.point, [&](int point) {
    std::vector<RideEvent> events;
    for (const ArrivalEvent& e : EventsAt(theme, seat, point)) {
      if (e.does != Does::ZOrder && !hiddenFlags) continue;
      events.push_back(Resolved(theme, seat, e));
    }
    return events;
  });
  // This has to follow planning, as it copies the events of the last step.
  if (seat.startArrived) ride.alsoAtStart();
  return ride;
}
