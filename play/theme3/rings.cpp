#include "play/theme3/rings.hpp"

#include <cassert>

Ring Theme3Ring(const Placement& place, int ring) {
  assert(ring >= 0 && ring < kTheme3Rings && "Theme3Ring: rings are 0 (left), 1 (right), 2 (top)");
  Ring r;
  for (engine::Vec2 p : kTheme3Points[ring]) r.points.push_back(place.GetPositionMinComman(p));
  r.stepSeconds = {kTheme3StepSeconds};
  return r;
}

namespace {

// The seats of one ring in travel order wrap round: ahead of the last is the first.
struct RingSeats {
  int first;
  int ahead(int seat) const { return first + (seat - first + 1) % kTheme3SeatsPerRing; }
  int behind(int seat) const { return first + (seat - first + kTheme3SeatsPerRing - 1) % kTheme3SeatsPerRing; }
};

RideEvent ZOrder(int seat, int z) { return {RideEventKind::ZOrder, seat, z}; }

std::vector<RideEvent> GroupAt(int point, int seat, RingSeats seats) {
  if (point == kTheme3FrontGroupAt)
    return {ZOrder(seats.ahead(seat), 3), ZOrder(seat, 2), ZOrder(seats.behind(seat), 1)};
  if (point == kTheme3BackGroupAt)
    return {ZOrder(seats.behind(seat), 3), ZOrder(seat, 2), ZOrder(seats.ahead(seat), 1)};
  return {};
}

}  // namespace

Ride Theme3SeatRide(const Ring& ring, int ringIndex, int start) {
  assert(ringIndex >= 0 && ringIndex < kTheme3Rings && start % 2 == 0 && "Theme3SeatRide: seats start on even points");
  const RingSeats seats{kTheme3FirstSeat[ringIndex]};
  const int seat = Theme3SeatAt(ringIndex, start);
  Ride ride = PlanRide(ring, start, [&](int point) { return GroupAt(point, seat, seats); });
  std::vector<RideEvent>& back = ride.stepTo(kTheme3BackGroupAt).events;
  // The fourth seat of every ring sends the first seat, not the one ahead, under at point 0.
  if (seat == seats.first + 3) back[2].seat = seats.first;
  // Seat 19 raises seat 17 at point 0 in place of itself.
  if (seat == 19) back[1].seat = 17;
  // Seats that start on a group's point run that group at once, not only after a lap.
  if (start == kTheme3BackGroupAt || start == kTheme3FrontGroupAt) ride.alsoAtStart();
  return ride;
}

std::vector<SeatRide> Theme3Rides(const Placement& place) {
  std::vector<SeatRide> rides;
  for (int r = 0; r < kTheme3Rings; ++r) {
    const Ring ring = Theme3Ring(place, r);
    for (int start = 0; start < kTheme3RingPoints; start += 2) {
      rides.push_back({Theme3SeatAt(r, start), start, ring, Theme3SeatRide(ring, r, start)});
    }
  }
  return rides;
}
