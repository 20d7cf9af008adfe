/*
 * Places theme 2's design points on the scene and plans one lap for each ring seat. Theme2Rides
 * builds each ring once, gives outer seats a lap with depth and optional hide events, gives inner
 * seats a plain lap, and adds the centre seat's wobble points.
 */
#include "play/theme2/rings.hpp"

#include <cassert>

Ring Theme2OuterRing(const Placement& place) {
  Ring ring;
  for (const Theme2OuterPoint& p : kTheme2Outer) {
    ring.points.push_back(place.GetPositionMinComman(p.design));
    // Pushed in step with the points, so index k holds the time of the move arriving at Pk.
    ring.stepSeconds.push_back(p.seconds);
  }
  return ring;
}

Ring Theme2InnerRing(const Placement& place) {
  Ring ring;
  for (engine::Vec2 p : kTheme2Inner) ring.points.push_back(place.GetPositionMinComman(p));
  // One entry serves all twelve steps, since they last equally long.
  ring.stepSeconds = {kTheme2InnerStepSeconds};
  ring.descending = true;
  return ring;
}

namespace {

// Between hiding at P4 and showing at P7 a seat spends 2 + 2 + 1 = 5 s hidden.
std::vector<RideEvent> OuterEventsAt(int point, int seat, bool hideAndShow) {
  std::vector<RideEvent> events;
  if (point == kTheme2UnderRimAt) events.push_back({RideEventKind::ZOrder, seat, 1});
  if (point == kTheme2HideAt && hideAndShow) events.push_back({RideEventKind::Hide, seat, 0});
  if (point == kTheme2ShowAt && hideAndShow) events.push_back({RideEventKind::Show, seat, 0});
  if (point == kTheme2OverRimAt) events.push_back({RideEventKind::ZOrder, seat, 3});
  return events;
}

}  // namespace

Ride Theme2OuterRide(const Ring& ring, int seat, bool hideAndShow) {
  const int start = Theme2StartPoint(seat);
  Ride ride = PlanRide(ring, start, [&](int point) { return OuterEventsAt(point, seat, hideAndShow); });
  // Without hideAndShow there is no hide event to move. Clearing P4 drops only the Hide, the sole
  // event there.
  if (seat == 3 && hideAndShow) {
    // Seat 3 already counts as under the rim on reaching P3, right after it dives.
    ride.stepTo(kTheme2HideAt).events.clear();
    // Appended after the z-order event, so the dive comes first; seat 3 stays hidden 7 s.
    ride.stepTo(kTheme2UnderRimAt).events.push_back({RideEventKind::Hide, seat, 0});
  }
  // Seats 4 and 5 start on a point with events: those run at once, not only after a lap.
  if (seat == 4 || seat == 5) ride.alsoAtStart();
  return ride;
}

Theme2Plan Theme2Rides(const Placement& place, bool hideAndShow) {
  Theme2Plan plan;
  const Ring outer = Theme2OuterRing(place);
  const Ring inner = Theme2InnerRing(place);
  for (int seat = 1; seat <= kTheme2OuterSeats; ++seat) {
    const int start = Theme2StartPoint(seat);
    // Positions are stored in both tables; this catches an edit to only one.
    assert(Theme2Row(seat).seat == kTheme2Outer[start].design && "theme 2: a seat must start on its ring point");
    plan.seats.push_back({seat, start, outer, Theme2OuterRide(outer, seat, hideAndShow)});
  }
  for (int seat = kTheme2OuterSeats + 1; seat < kTheme2CentreSeat; ++seat) {
    const int start = Theme2StartPoint(seat);
    assert(Theme2Row(seat).seat == kTheme2Inner[start] && "theme 2: a seat must start on its ring point");
    plan.seats.push_back({seat, start, inner, PlanRide(inner, start)});
  }
  for (engine::Vec2 p : kTheme2CentreWobble) plan.centreWobble.push_back(place.GetPositionMinComman(p));
  for (engine::Vec2 p : kTheme2CentreZoneWobble) plan.centreZoneWobble.push_back(place.GetPositionMinComman(p));
  return plan;
}
