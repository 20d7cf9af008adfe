// Theme 2, the two-tier toy: a lower dish with nine seats on an outer ring that dives under
// the upper rim on the far side, six seats on the rim's inner ring turning the other way,
// and a centre seat. The main menu's decorative toy is built from these rows too.
//
// Depth is the rim's z-order 2 between the seats' 1 (under it) and 3 (over it); an outer
// fish under the rim has its hidden flag set and cannot be hooked.
#include "play/theme/shared_rows.hpp"
#include "play/theme/theme.hpp"

namespace {

constexpr int kOuter = 0;  // ring and look of seats 1..9
constexpr int kInner = 1;  // ring of seats 10..15; look of the inner and centre seats

constexpr SeatLook kLooks[] = {
    // cup                        scale  fish at    eye at    fish scale  zone lift
    {"Fishing_Dish2_1.png", 1.0f, {60, 40}, {60, 36}, 1.0f, 40},
    {"Fishing_Dish2_1_1_1.png", 1.0f, {43, 28}, {42, 26}, 0.7f, 20},
};

// Seats 4 and 5 start on points with events: those run at once, not only after a lap.
// clang-format off
constexpr SeatRow kSeats[] = {
    // seat  ring     point  design      look    k  cycle k  start arrived
    {1, kOuter, 0, {363, 258}, kOuter, 1, 1},
    {2, kOuter, 1, {192, 278}, kOuter, 2, 2},
    {3, kOuter, 2, {90, 358}, kOuter, 3, 3},
    {4, kOuter, 3, {82, 458}, kOuter, 4, 4, true},
    {5, kOuter, 4, {184, 544}, kOuter, 5, 5, true},
    {6, kOuter, 5, {343, 569}, kOuter, 6, 6},
    {7, kOuter, 6, {500, 520}, kOuter, 7, 7},
    {8, kOuter, 8, {560, 416}, kOuter, 8, 8},
    {9, kOuter, 9, {510, 320}, kOuter, 5, 1},
    {10, kInner, 0, {319, 464}, kInner, 3, 2},
    {11, kInner, 2, {234, 498}, kInner, 5, 3},
    {12, kInner, 4, {244, 569}, kInner, 6, 4},
    {13, kInner, 6, {329, 603}, kInner, 7, 5},
    {14, kInner, 8, {403, 568}, kInner, 4, 6},
    {15, kInner, 10, {413, 500}, kInner, 8, 7},
    {16, kCentre, 0, {325, 533}, kInner, 1, 8},
};
// clang-format on

// clang-format off
constexpr FishRow kFish[] = {
    // fish  eye open  eye shut  first call  mouth open  mouth shut  nudge
    {1, 2.8, 1.0, 0.3, 1, 1.6, false},
    {2, 3.0, 1.0, 0.6, 1, 1.8, false},
    {3, 2.0, 1.0, 0.9, 1, 2.0, false},
    {4, 2.2, 1.0, 1.2, 1, 2.2, false},
    {5, 2.5, 1.5, 1.5, 1, 2.5, false},
    {6, 2.3, 1.2, 1.8, 1, 1.7, false},
    {7, 2.5, 1.6, 2.1, 1, 1.95, false},
    {8, 2.1, 1.1, 2.4, 1, 2.0, false},
    {9, 2.6, 1.0, 0.45, 1, 1.0, false},
    {10, 2.3, 1.3, 0.9, 1, 2.3, false},
    {11, 2.0, 1.1, 1.3, 1, 2.7, false},
    {12, 2.7, 1.2, 1.2, 1, 2.4, false},
    {13, 2.8, 1.3, 1.5, 1, 2.3, false},
    {14, 2.9, 1.4, 1.8, 1, 2.7, false},
    {15, 2.3, 1.5, 2.1, 1, 1.8, false},
    {16, 2.0, 1.1, 2.1, 1, 0.9, false},
};
// clang-format on

constexpr int kSeatOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Every seat starts at its point's depth (the rings' tables below), the centre seat between
// the inner ring's near and far points.
constexpr ZStep kStartZ[] = {
    {1, 5}, {2, 4},  {3, 3},  {4, 1},  {5, 0},  {6, 0},  {7, 0},  {8, 3},
    {9, 4}, {10, 7}, {11, 6}, {12, 4}, {13, 3}, {14, 4}, {15, 6}, {16, 5},
};

// Depth: a seat arriving at a point takes that point's z-order, higher the nearer the point
// stands to the child, so that of two neighbours that cover each other the nearer is drawn
// in front all the way to the next point. Under the rim (z 2) on the far side, over it on the
// near side; the upper tier's seats all stand over it.
constexpr ArrivalEvent Depth(int z) { return {Does::ZOrder, z, Whose::Arriving}; }
constexpr ArrivalEvent kDepth0[] = {Depth(0)};
constexpr ArrivalEvent kDepth3[] = {Depth(3)};
constexpr ArrivalEvent kDepth4[] = {Depth(4)};
constexpr ArrivalEvent kDepth5[] = {Depth(5)};
constexpr ArrivalEvent kDepth6[] = {Depth(6)};
constexpr ArrivalEvent kDepth7[] = {Depth(7)};
constexpr ArrivalEvent kUnderAndHidden[] = {Depth(0), {Does::Hide, 0, Whose::Arriving}};
constexpr ArrivalEvent kUnderAndShown[] = {Depth(1), {Does::Show, 0, Whose::Arriving}};

// P0..P9, clockwise, 18 s a lap; P7 is the only point no seat starts on. A seat goes under
// the rim on P3, is hidden from P4, shows again on P7 and comes over the rim on P8.
constexpr RingPoint kOuterRing[] = {
    // point    design      move into it  events on arrival
    /* P0 */ {{363, 258}, 2, kDepth5},
    /* P1 */ {{192, 278}, 2, kDepth4},
    /* P2 */ {{90, 358}, 2, kDepth3},
    /* P3 */ {{82, 458}, 2, kUnder1},
    /* P4 */ {{184, 544}, 2, kUnderAndHidden},
    /* P5 */ {{343, 569}, 2, kDepth0},
    /* P6 */ {{500, 520}, 2, kDepth0},
    /* P7 */ {{545, 475}, 1, kUnderAndShown},
    /* P8 */ {{560, 416}, 1, kRaise3},
    /* P9 */ {{510, 320}, 2, kDepth4},
};

// Q0..Q11, travelled in descending order (counter-clockwise), 2 s a step, 24 s a lap;
// inner seat 10 + j starts on Q(2j).
constexpr RingPoint kInnerRing[] = {
    /* Q0 */ {{319, 464}, 2, kDepth7},
    /* Q1 */ {{270, 470}, 2, kDepth6},
    /* Q2 */ {{234, 498}, 2, kDepth6},
    /* Q3 */ {{224, 534}, 2, kDepth5},
    /* Q4 */ {{244, 569}, 2, kDepth4},
    /* Q5 */ {{280, 597}, 2, kDepth4},
    /* Q6 */ {{329, 603}, 2, kDepth3},
    /* Q7 */ {{371, 589}, 2, kDepth3},
    /* Q8 */ {{403, 568}, 2, kDepth4},
    /* Q9 */ {{420, 534}, 2, kDepth4},
    /* Q10 */ {{413, 500}, 2, kDepth6},
    /* Q11 */ {{375, 474}, 2, kDepth6},
};

constexpr RingTable kRings[] = {
    {kOuterRing, false},
    {kInnerRing, true},
};

// Seat 3 already counts as under the rim on reaching P3, right after it dives; at P4 it
// only takes the point's depth.
constexpr ArrivalEvent kDivedAndHidden[] = {Depth(1), {Does::Hide, 0, Whose::Arriving}};
constexpr SeatArrival kSeatArrivals[] = {
    // seat  point  events in place of the ring's
    {3, 3, kDivedAndHidden},
    {3, 4, kDepth0},
};

constexpr Wobble kCentreWobble = {16, {{330, 533}, {325, 538}, {325, 533}}, {{330, 573}, {325, 578}, {325, 573}}, 0.7};

constexpr DishLayer kDish[] = {
    // name       picture              design      scale  z
    {"Dish", "Dish2_Down_%d.png", {315, 360}, 1.0f, 0},
    {"DishRim", "Dish2_Up_%d.png", {320, 472}, 0.95f, 2},
};

// The rod, its grips and the net are theme 1's.
constexpr Theme kTheme2 = {
    .number = 2,
    .rule = kPlayRule,  // lifted by 100 on phones, as theme 1
    .title = "Thame2.png",
    .countBadge = "Thame2_fishing.png",
    .clockBadge = "Thame2_timer.png",
    .dish = kDish,
    .looks = kLooks,
    .seats = kSeats,
    .fish = kFish,
    .seatOrder = kSeatOrder,
    .startZ = kStartZ,
    .rings = kRings,
    .centre = &kCentreWobble,
    .grips = kCentredGrips,
    .defaultGrip = kCentredDefaultGrip,
    .rod = kRodUnderFinger,
    .net = kNetRows,
    .total = 16,
    .hiddenFlags = 9,
    .seatArrivals = kSeatArrivals,
};

}  // namespace

const Theme& Theme2() { return kTheme2; }
