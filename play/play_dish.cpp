// The turning dish: every seat and its catch zone ride endless loops of linear moves from
// ring point to ring point, built once; depth comes from z-order events on arrival.
#include <cassert>
#include <vector>

#include "play/play_scene.hpp"

namespace {

// The table's arrival event at a point, performed by the seat that arrives there.
std::vector<RideEvent> ArrivalEvents(const RingTable& table, int point, int seat) {
  switch (table.points[static_cast<size_t>(point)].event) {
    case Arrival::None:
      return {};
    case Arrival::ZOrder1:
      return {{RideEventKind::ZOrder, seat, 1}};
    case Arrival::ZOrder2:
      return {{RideEventKind::ZOrder, seat, 2}};
    case Arrival::ZOrder3:
      return {{RideEventKind::ZOrder, seat, 3}};
    case Arrival::Hide:
      return {{RideEventKind::Hide, seat, 0}};
    case Arrival::Show:
      return {{RideEventKind::Show, seat, 0}};
  }
  return {};
}

}  // namespace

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
  if (centre) FishSeat[centre->seat]->runAction(BuildWobbleAction(placed(centre->seatPoints), centre->seconds));
  for (size_t r = 0; r < Rings.size(); ++r) {
    for (const SeatRow& s : theme_.seats) {
      if (s.ring != static_cast<int>(r)) continue;
      const auto arrivals = [&](int point) { return ArrivalEvents(theme_.rings[r], point, s.seat); };
      const Ride ride = theme_.planRide ? theme_.planRide(Rings[r], s) : PlanRide(Rings[r], s.point, arrivals);
      FishSeat[s.seat]->runAction(BuildRideAction(Rings[r], ride, {0, 0}, perform));
    }
  }
  for (size_t r = 0; r < Rings.size(); ++r) {
    for (const SeatRow& s : theme_.seats) {
      if (s.ring != static_cast<int>(r)) continue;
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
  if (n >= 1 && n <= theme_.hiddenFlags) Hidden[n] = 1;
}

void PlayScene::FishShow(int n) {
  if (n >= 1 && n <= theme_.hiddenFlags) Hidden[n] = 0;
}
