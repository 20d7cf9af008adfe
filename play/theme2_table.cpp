// Theme 2, the two-tier toy: a lower dish with nine seats on an outer ring that dives under
// the upper rim on the far side, six seats on the rim's inner ring turning the other way,
// and a centre seat. The rows are made from the toy's own data in play/theme2/, which the
// main menu's decorative toy is built from too.
//
// Depth is the rim's z-order 2 between the seats' 1 (under it) and 3 (over it); an outer
// fish under the rim has its hidden flag set and cannot be hooked.
#include <array>

#include "play/theme.hpp"
#include "play/theme2/rings.hpp"
#include "play/theme2/toy.hpp"

namespace {

using engine::Vec2;

constexpr int kOuter = 0;  // ring and look of seats 1..9
constexpr int kInner = 1;  // ring of seats 10..15; look of the inner and centre seats

constexpr SeatLook kLooks[] = {
    // cup                        scale  fish at    eye at    fish scale  zone lift
    {"Fishing_Dish2_1.png", 1.0f, {60, 40}, {60, 36}, 1.0f, 40},
    {"Fishing_Dish2_1_1_1.png", 1.0f, {43, 28}, {42, 26}, 0.7f, 20},
};

constexpr std::array<SeatRow, kTheme2Seats> kSeats = [] {
  std::array<SeatRow, kTheme2Seats> rows{};
  for (int n = 1; n <= kTheme2Seats; ++n) {
    const Theme2Fish& f = Theme2Row(n);
    const int ring = n <= kTheme2OuterSeats ? kOuter : n < kTheme2CentreSeat ? kInner : kCentre;
    const int point = ring == kCentre ? 0 : Theme2StartPoint(n);
    rows[n - 1] = {n, ring, point, f.seat, n <= kTheme2OuterSeats ? kOuter : kInner, f.startDesign, f.cycleDesign};
  }
  return rows;
}();

constexpr std::array<FishRow, kTheme2Seats> kFish = [] {
  std::array<FishRow, kTheme2Seats> rows{};
  for (int n = 1; n <= kTheme2Seats; ++n) {
    const Theme2Fish& f = Theme2Row(n);
    rows[n - 1] = {n, f.eyeOpen, f.eyeShut, f.firstCall, f.mouthOpen, f.mouthShut, false};
  }
  return rows;
}();

constexpr std::array<int, kTheme2Seats> kSeatOrder = [] {
  std::array<int, kTheme2Seats> order{};
  for (int n = 1; n <= kTheme2Seats; ++n) order[n - 1] = n;
  return order;
}();

// The outer seats' depths in seat order, then the inner and centre seats over the rim: the
// z-3 seats draw in that order.
constexpr std::array<ZStep, kTheme2Seats> kStartZ = [] {
  std::array<ZStep, kTheme2Seats> steps{};
  for (int n = 1; n <= kTheme2Seats; ++n) steps[n - 1] = {n, Theme2Row(n).z};
  return steps;
}();

// The arrivals' events are not in these rows: Theme2OuterRide plans them, with the three
// seats that differ from the plain rule.
constexpr std::array<RingPoint, std::size(kTheme2Outer)> kOuterRing = [] {
  std::array<RingPoint, std::size(kTheme2Outer)> points{};
  for (size_t k = 0; k < points.size(); ++k)
    points[k] = {kTheme2Outer[k].design, kTheme2Outer[k].seconds, Arrival::None};
  return points;
}();

constexpr std::array<RingPoint, std::size(kTheme2Inner)> kInnerRing = [] {
  std::array<RingPoint, std::size(kTheme2Inner)> points{};
  for (size_t k = 0; k < points.size(); ++k) points[k] = {kTheme2Inner[k], kTheme2InnerStepSeconds, Arrival::None};
  return points;
}();

constexpr RingTable kRings[] = {
    {kOuterRing, false},
    {kInnerRing, true},
};

constexpr Wobble kCentreWobble = [] {
  Wobble w{kTheme2CentreSeat, {}, {}, kTheme2WobbleSeconds};
  for (size_t k = 0; k < 3; ++k) {
    w.seatPoints[k] = kTheme2CentreWobble[k];
    w.zonePoints[k] = kTheme2CentreZoneWobble[k];
  }
  return w;
}();

constexpr DishLayer kDish[] = {
    // name       picture              design      scale  z
    {"Dish", "Dish2_Down_%d.png", {315, 360}, 1.0f, 0},
    {"DishRim", "Dish2_Up_%d.png", {320, 472}, 0.95f, 2},
};

Ride PlanTheme2Ride(const Ring& ring, const SeatRow& s) {
  return s.seat <= kTheme2OuterSeats ? Theme2OuterRide(ring, s.seat, true) : PlanRide(ring, s.point);
}

}  // namespace

// The rod, its grips and the net are theme 1's.
const Theme& Theme2() {
  static const Theme theme = [] {
    Theme t = Theme1();
    t.number = 2;
    t.rule = kPlayRule;  // lifted by 100 on phones, as theme 1
    t.title = "Thame2.png";
    t.countBadge = "Thame2_fishing.png";
    t.clockBadge = "Thame2_timer.png";
    t.dish = kDish;
    t.looks = kLooks;
    t.seats = kSeats;
    t.fish = kFish;
    t.seatOrder = kSeatOrder;
    t.startZ = kStartZ;
    t.rings = kRings;
    t.centre = &kCentreWobble;
    t.total = kTheme2Seats;
    t.hiddenFlags = kTheme2OuterSeats;
    t.planRide = PlanTheme2Ride;
    return t;
  }();
  return theme;
}
