// Theme 3: one flat dish carrying three small turntables side by side, left, right and top,
// each with six fish on its even ring points. Fish are numbered 1-6, 8-13 and 15-20 (there
// is no 7 or 14). The rod is held differently: it stands to the right of the finger, its
// grips and probe have their own offsets, and letting go drops a hooked fish into the net.
#include "play/theme/shared_rows.hpp"
#include "play/theme/theme.hpp"

namespace {

using engine::Vec2;

constexpr SeatLook kLooks[] = {
    // cup                   scale  fish at   eye at    fish scale  zone lift
    {"Fishing_Dish3_1.png", 1.0f, {42, 33}, {41, 33}, 0.8f, 40},
};

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kTop = 2;
constexpr int kRingPoints = 12;
constexpr double kStepSeconds = 1;

// Design positions of L0..L11, R0..R11 and T0..T11 (clockwise). The even points are the
// seats' single-precision positions in their shortest decimal form.
constexpr Vec2 kPoints[3][kRingPoints] = {
    {{112.340225f, 284.4663f},
     {74, 308},
     {48.445045f, 338.3779f},
     {58, 374},
     {96.36644f, 394.28613f},
     {140, 416},
     {190.21246f, 404.26974f},
     {232, 388},
     {254.10765f, 352.35492f},
     {236, 324},
     {212.17644f, 294.44992f},
     {164, 282}},
    {{461.76697f, 284.4663f},
     {415, 304},
     {399.86853f, 338.3779f},
     {401, 376},
     {443.79645f, 394.28613f},
     {487, 420},
     {537.64246f, 404.26974f},
     {589, 394},
     {599.5409f, 352.35492f},
     {589, 318},
     {557.6097f, 292.45316f},
     {511, 276}},
    {{286.05524f, 488.13217f},
     {238, 508},
     {224.15678f, 542.04364f},
     {224, 581},
     {270.08142f, 597.95197f},
     {321, 623},
     {361.93076f, 609.9324f},
     {407, 591},
     {427.82266f, 556.02075f},
     {423, 522},
     {385.89142f, 498.1158f},
     {337, 476}},
};

// A seat on its ring point; the position is that point's. Every seat takes its starting
// point's depth as the dish starts.
constexpr SeatRow Seat(int seat, int ring, int point, int k) {
  return {seat, ring, point, kPoints[ring][point], 0, k, k, true};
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

// Depth: a seat arriving at a point takes that point's z-order, higher the nearer the point
// stands to the child (lower on the screen), so that of two neighbours that cover each other
// the nearer is drawn in front all the way to the next point. The three rings have the same
// shape: the far side is round points 4 and 5, the near side round 10 and 11.
constexpr int kDepth[kRingPoints] = {3, 3, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4};

constexpr auto DepthEvents() {
  struct Events {
    ArrivalEvent e[kRingPoints];
  } events{};
  for (int k = 0; k < kRingPoints; ++k) events.e[k] = {Does::ZOrder, kDepth[k], Whose::Arriving};
  return events;
}

constexpr auto kTakeDepth = DepthEvents();

constexpr auto RingOf(int ring) {
  struct Points {
    RingPoint p[kRingPoints];
  } points{};
  for (int k = 0; k < kRingPoints; ++k) points.p[k] = {kPoints[ring][k], kStepSeconds, {&kTakeDepth.e[k], 1}};
  return points;
}

constexpr auto kLeftRing = RingOf(kLeft);
constexpr auto kRightRing = RingOf(kRight);
constexpr auto kTopRing = RingOf(kTop);

constexpr RingTable kRings[] = {
    {kLeftRing.p, false},
    {kRightRing.p, false},
    {kTopRing.p, false},
};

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

constexpr Theme kTheme3 = {
    .number = 3,
    .rule = kPlayRule3,
    .title = "Thame3.png",
    .countBadge = "Thame3_fishing.png",
    .clockBadge = "Thame3_timer.png",
    .dish = kDish,
    .looks = kLooks,
    .seats = kSeats,
    .fish = kFish,
    .seatOrder = kSeatOrder,
    .startZ = {},  // every seat takes its starting point's depth
    .rings = kRings,
    .centre = nullptr,
    .grips = kGrips,
    .defaultGrip = kCentredDefaultGrip,
    // Beside the finger: the rod stands 160 x MinScale right of it, a grab beside the grips
    // keeps the grip, and letting go delivers a hooked fish 0.6 s later.
    .rod = {.at = {{85, 850}, {565, 790}},
            .anchor = {0.1f, 0.3f},
            .probeAt = {{280, 400}, {-240, 400}},
            .lineSwing = {{-8, 10}, {8, -10}},
            .probeSwing = {{-3, 7}, {-2.5f, 8}},
            .dragShift = 160,
            .missKeepsGrip = true,
            .releaseDelivery = 0.6},
    .net = kNetRows,
    .total = 18,
    .hiddenFlags = 0,
    .seatArrivals = {},
};

}  // namespace

const Theme& Theme3() { return kTheme3; }
