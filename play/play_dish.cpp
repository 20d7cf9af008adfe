// The turning dish: every seat and its catch zone ride endless loops of linear moves from
// ring point to ring point, built once; depth comes from z-order events on arrival.
#include <cassert>
#include <vector>

#include "play/play_scene.hpp"
#include "play/seat_rides.hpp"

// Starts every ride the theme lists, so the seats and catch zones must exist before this runs.
void PlayScene::RoundAnimation() {
  auto perform = [this](const RideEvent& e) {
    switch (e.kind) {
      case RideEventKind::ZOrder:
        SetLocalZorderCall(FishSeat[e.seat], e.value);
        break;
      case RideEventKind::Hide:
        FishHide(e.seat);
        break;
      case RideEventKind::Show:
        FishShow(e.seat);
        break;
    }
  };
  const Wobble* centre = theme_.centre;
  auto placed = [this](const engine::Vec2(&design)[3]) {
    std::vector<engine::Vec2> points;
    for (const engine::Vec2& p : design) points.push_back(GetPositionMinComman(p));
    return points;
  };
  // The centre seat wobbles between three placed points of its own instead of riding a ring.
  if (centre) FishSeat[centre->seat]->runAction(BuildWobbleAction(placed(centre->seatPoints), centre->seconds));
  for (size_t r = 0; r < Rings.size(); ++r) {
    for (const SeatRow& s : theme_.seats) {
      if (s.ring != static_cast<int>(r)) continue;
      // Only the seat's ride goes to perform, which turns its events into z-order changes and
      // hidden flags.
      const Ride ride = PlanSeatRide(theme_, Rings[r], s, true);
      FishSeat[s.seat]->runAction(BuildRideAction(Rings[r], ride, {0, 0}, perform));
    }
  }
  for (size_t r = 0; r < Rings.size(); ++r) {
    for (const SeatRow& s : theme_.seats) {
      if (s.ring != static_cast<int>(r)) continue;
      // The zone rides the same ring from the same seat point, raised by zoneLift. Its event
      // handler is empty, because hiding and depth are handled on the seat.
      const Ride plain = PlanRide(Rings[r], s.point);
      CatchZone[s.seat]->runAction(
          BuildRideAction(Rings[r], plain, {0, look(s.seat).zoneLift}, [](const RideEvent&) {}));
    }
  }
  if (centre) CatchZone[centre->seat]->runAction(BuildWobbleAction(placed(centre->zonePoints), centre->seconds));
}

void PlayScene::SetLocalZorderCall(engine::Node* seat, int z) {
  assert(seat && "SetLocalZorderCall: no such seat");
  seat->setZ(z);
}

void PlayScene::FishHide(int n) {
  // Flags count from 1 to hiddenFlags and other seats are ignored: with hiddenFlags at 0 no call
  // writes anything.
  if (n >= 1 && n <= theme_.hiddenFlags) Hidden[n] = 1;
}

void PlayScene::FishShow(int n) {
  if (n >= 1 && n <= theme_.hiddenFlags) Hidden[n] = 0;
}
