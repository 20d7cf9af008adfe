// Theme 3: one flat dish carrying three small turntables side by side, left, right and top,
// each with six fish on its even ring points. Fish are numbered 1-6, 8-13 and 15-20 (there
// is no 7 or 14). The rod is held differently: it stands to the right of the finger, its
// grips and probe have their own offsets, and letting go drops a hooked fish into the net.
#include <array>

#include "play/theme.hpp"
#include "play/theme3/rings.hpp"

namespace {

using engine::Vec2;

constexpr SeatLook kLooks[] = {
    // cup                   scale  fish at   eye at    fish scale  zone lift
    {"Fishing_Dish3_1.png", 1.0f, {42, 33}, {41, 33}, 0.8f, 40},
};

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kTop = 2;

// A seat on its ring point; the position is that point's.
constexpr SeatRow Seat(int seat, int ring, int point, int k) {
  return {seat, ring, point, kTheme3Points[ring][point], 0, k, k};
}

// clang-format off
constexpr SeatRow kSeats[] = {
    // seat  ring  point  k
    Seat(1, kLeft, 0, 1),
    Seat(2, kLeft, 2, 2),
    Seat(3, kLeft, 4, 3),
    Seat(4, kLeft, 6, 4),
    Seat(5, kLeft, 8, 5),
    Seat(6, kLeft, 10, 6),
    Seat(8, kRight, 0, 8),
    Seat(9, kRight, 2, 1),
    Seat(10, kRight, 4, 2),
    Seat(11, kRight, 6, 3),
    Seat(12, kRight, 8, 4),
    Seat(13, kRight, 10, 5),
    Seat(15, kTop, 0, 5),
    Seat(16, kTop, 2, 6),
    Seat(17, kTop, 4, 7),
    Seat(18, kTop, 6, 8),
    Seat(19, kTop, 8, 1),
    Seat(20, kTop, 10, 2),
};
// clang-format on

constexpr bool SeatsMatchTheRings() {
  for (const SeatRow& s : kSeats) {
    if (s.seat != Theme3SeatAt(s.ring, s.point)) return false;
  }
  return true;
}
static_assert(SeatsMatchTheRings(), "a seat's number must be the one its ring puts on its point");

// clang-format off
constexpr FishRow kFish[] = {
    // fish  eye open  eye shut  first call  mouth open  mouth shut  nudge
    {1, 2.8, 1.0, 0.3, 0.6, 2.2, false},
    {2, 3.0, 1.0, 0.6, 0.7, 2.2, false},
    {3, 2.0, 1.0, 0.9, 1.0, 2.7, false},
    {4, 2.2, 1.0, 1.2, 1.0, 2.5, false},
    {5, 2.5, 1.5, 1.5, 1.0, 2.4, false},
    {6, 2.3, 1.2, 1.8, 1.1, 2.5, false},
    {8, 2.1, 1.1, 2.4, 1.2, 3.0, false},
    {9, 2.6, 1.0, 0.45, 1.15, 3.2, false},
    {10, 2.3, 1.3, 0.9, 1.1, 2.1, false},
    {11, 2.0, 1.1, 1.3, 1.0, 2.4, false},
    {12, 2.7, 1.2, 1.2, 1.0, 2.6, false},
    {13, 2.8, 1.3, 1.5, 1.0, 1.3, false},
    {15, 2.3, 1.5, 2.1, 1.0, 3.1, false},
    {16, 2.4, 1.4, 2.4, 1.0, 3.3, false},
    {17, 2.2, 1.5, 0.3, 1.0, 2.0, false},
    {18, 2.1, 1.6, 0.6, 1.0, 2.6, false},
    {19, 2.5, 1.7, 0.9, 1.0, 2.3, false},
    {20, 2.2, 1.3, 1.3, 1.0, 2.3, false},
};
// clang-format on

constexpr int kSeatOrder[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20};

// The ring points with their one-second moves; the arrival events are the neighbour groups
// of Theme3SeatRide, handed out by PlanRide3.
constexpr std::array<RingPoint, kTheme3RingPoints> RingOf(int ring) {
  std::array<RingPoint, kTheme3RingPoints> points{};
  for (int k = 0; k < kTheme3RingPoints; ++k) points[k] = {kTheme3Points[ring][k], kTheme3StepSeconds, Arrival::None};
  return points;
}

constexpr auto kLeftRing = RingOf(kLeft);
constexpr auto kRightRing = RingOf(kRight);
constexpr auto kTopRing = RingOf(kTop);

constexpr RingTable kRings[] = {
    {kLeftRing, false},
    {kRightRing, false},
    {kTopRing, false},
};

Ride PlanRide3(const Ring& ring, const SeatRow& s) { return Theme3SeatRide(ring, s.ring, s.point); }

constexpr DishLayer kDish[] = {
    {"Dish", "Dish3_%d.png", {325, 390}, 1.0f, 0},
};

constexpr GripRow kGrips[] = {
    // grip  in the rod   anchor hand 1    anchor hand 2      probe hand 1   probe hand 2
    {1, {270, 110}, {{1.45f, 0.7f}, {0.41f, 0.7f}}, {{-140, 340}, {-150, 340}}},
    {4, {190, 95}, {{1.2f, 0.65f}, {0.12f, 0.6f}}, {{-70, 355}, {-235, 355}}},
    {2, {120, 70}, {{0.95f, 0.5f}, {-0.17f, 0.4f}}, {{30, 370}, {-320, 390}}},
    {3, {40, 35}, {{0.65f, 0.17f}, {-0.45f, 0.15f}}, {{100, 420}, {-410, 430}}},
};

}  // namespace

const Theme& Theme3() {
  static const Theme theme = [] {
    Theme t = Theme1();
    t.number = 3;
    t.rule = kPlayRule3;
    t.title = "Thame3.png";
    t.countBadge = "Thame3_fishing.png";
    t.clockBadge = "Thame3_timer.png";
    t.dish = kDish;
    t.looks = kLooks;
    t.seats = kSeats;
    t.fish = kFish;
    t.seatOrder = kSeatOrder;
    t.startZ = {};  // every seat starts at 0; the neighbour groups give the z-orders
    t.rings = kRings;
    t.centre = nullptr;
    t.grips = kGrips;
    t.rod.probeSwing[0][0] = -3;
    t.rod.probeSwing[0][1] = 7;
    t.rod.dragShift = 160;
    t.rod.missKeepsGrip = true;
    t.rod.releaseDelivery = 0.6;
    t.total = 18;
    t.planRide = PlanRide3;
    return t;
  }();
  return theme;
}
