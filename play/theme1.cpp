// Theme 1, the reference toy: one dish, an outer ring of twelve seats, an inner ring of six
// and a centre seat.
#include "play/theme.hpp"

namespace {

using engine::Vec2;

// The look column of kSeats picks a row here; every seat uses row 0, so the table needs only one.
constexpr SeatLook kLooks[] = {
    // cup                   scale  fish at    eye at    fish scale  zone lift
    {"Fishing_Dish1_1.png", 0.85f, {52, 40}, {52, 40}, 1.0f, 40},
};

// These two numbers index kRings, so their values and the row order there must change together;
// swapped, the seats would ride the wrong ring.
constexpr int kOuter = 0;
constexpr int kInner = 1;

// Each ring seat's design position repeats its starting point in the ring tables, so move both
// together. Outer seat n starts on P(n-1); inner seats take every second point, so seat 15 is on
// Q4 at {220, 426}. The design number k counts 1 to 8 and wraps, which gives seat 9 the 1 again.
constexpr SeatRow kSeats[] = {
    // seat  ring     point  design      look  k  cycle k
    {1, kOuter, 0, {341, 220}, 0, 1, 1},
    {2, kOuter, 1, {226, 230}, 0, 2, 2},
    {3, kOuter, 2, {130, 280}, 0, 3, 3},
    {4, kOuter, 3, {76, 358}, 0, 4, 4},
    {5, kOuter, 4, {100, 452}, 0, 5, 5},
    {6, kOuter, 5, {182, 508}, 0, 6, 6},
    {7, kOuter, 6, {285, 543}, 0, 7, 7},
    {8, kOuter, 7, {409, 524}, 0, 8, 8},
    {9, kOuter, 8, {503, 470}, 0, 1, 1},
    {10, kOuter, 9, {553, 396}, 0, 2, 2},
    {11, kOuter, 10, {535, 310}, 0, 3, 3},
    {12, kOuter, 11, {455, 250}, 0, 4, 4},
    {13, kInner, 0, {302, 300}, 0, 5, 5},
    {14, kInner, 2, {201, 342}, 0, 6, 6},
    {15, kInner, 4, {220, 426}, 0, 7, 7},
    {16, kInner, 6, {330, 459}, 0, 8, 8},
    {17, kInner, 8, {433, 410}, 0, 1, 1},
    {18, kInner, 10, {423, 332}, 0, 2, 2},
    {19, kCentre, 0, {318, 373}, 0, 3, 3},
};

// One row per seat, times in seconds. Blink and mouth lengths differ so that the fish fall out of
// step: fish 1 blinks over 2.8 + 1.0 = 3.8 s, fish 3 over 3.0 s.
constexpr FishRow kFish[] = {
    // fish  eye open  eye shut  first call  mouth open  mouth shut  nudge
    {1, 2.8, 1.0, 0.3, 0.6, 2.2, false},
    {2, 3.0, 1.0, 0.6, 0.7, 2.2, true},
    {3, 2.0, 1.0, 0.9, 1.0, 2.7, false},
    {4, 2.2, 1.0, 1.2, 1.0, 2.5, true},
    {5, 2.5, 1.5, 1.5, 1.0, 2.4, true},
    {6, 2.3, 1.2, 1.8, 1.1, 2.5, true},
    {7, 2.5, 1.6, 2.1, 1.0, 2.7, true},
    {8, 2.1, 1.1, 2.4, 1.1, 3.0, true},
    {9, 2.6, 1.0, 0.45, 1.15, 3.2, true},
    {10, 2.3, 1.3, 0.9, 1.1, 2.1, true},
    {11, 2.0, 1.1, 1.3, 1.0, 2.4, true},
    {12, 2.7, 1.2, 1.2, 1.0, 2.6, true},
    {13, 2.8, 1.3, 1.5, 1.0, 1.3, true},
    {14, 2.9, 1.4, 1.8, 1.0, 2.0, true},
    {15, 2.3, 1.5, 2.1, 1.0, 3.1, true},
    {16, 2.4, 1.4, 2.4, 1.0, 3.3, true},
    {17, 2.2, 1.5, 0.3, 1.0, 2.0, true},
    {18, 2.1, 1.6, 0.6, 1.0, 2.6, true},
    {19, 2.5, 1.7, 0.9, 1.0, 2.3, true},
};

// Lists each of the 19 seats once, but not in counting order (15 comes before 14, and 5, 4, 3 run
// backwards), so a plain loop cannot replace it.
constexpr int kSeatOrder[] = {13, 15, 14, 16, 17, 18, 19, 1, 2, 5, 4, 3, 6, 7, 8, 9, 10, 11, 12};

// Row order matters: seat 13 appears twice, first with 2 and last with 3, and only the later row
// leaves it level with the outer seats.
constexpr ZStep kStartZ[] = {
    {13, 2}, {14, 2}, {15, 2}, {16, 2}, {17, 2}, {18, 2}, {19, 3},
    {1, 3},  {2, 3},  {3, 3},  {4, 3},  {5, 3},  {6, 3},  {7, 3},
    {8, 3},  {9, 3},  {10, 3}, {11, 3}, {12, 3}, {13, 3},
};

// A time belongs to the move that ends on its point, so P0's is for the step from P11. Twelve
// steps of 2 s make a 24 s lap. With no arrival events, these seats keep their starting z-order.
constexpr RingPoint kOuterRing[] = {
    // point   design      move into it  event on arrival
    /* P0 */ {{341, 220}, 2.0, Arrival::None},
    /* P1 */ {{226, 230}, 2.0, Arrival::None},
    /* P2 */ {{130, 280}, 2.0, Arrival::None},
    /* P3 */ {{76, 358}, 2.0, Arrival::None},
    /* P4 */ {{100, 452}, 2.0, Arrival::None},
    /* P5 */ {{182, 508}, 2.0, Arrival::None},
    /* P6 */ {{285, 543}, 2.0, Arrival::None},
    /* P7 */ {{409, 524}, 2.0, Arrival::None},
    /* P8 */ {{503, 470}, 2.0, Arrival::None},
    /* P9 */ {{553, 396}, 2.0, Arrival::None},
    /* P10 */ {{535, 310}, 2.0, Arrival::None},
    /* P11 */ {{455, 250}, 2.0, Arrival::None},
};

// A lap takes 12 s, half the outer ring's. A seat drops to z-order 2 at Q5 and returns to 3 at
// Q10, so it is low for 5 s. The 3 at Q3 matters for seats that start low, such as seat 14 on Q2,
// raised after one step.
constexpr RingPoint kInnerRing[] = {
    /* Q0 */ {{302, 300}, 1.0, Arrival::None},
    /* Q1 */ {{244, 312}, 1.0, Arrival::None},
    /* Q2 */ {{201, 342}, 1.0, Arrival::None},
    /* Q3 */ {{200, 386}, 1.0, Arrival::ZOrder3},
    /* Q4 */ {{220, 426}, 1.0, Arrival::None},
    /* Q5 */ {{270, 452}, 1.0, Arrival::ZOrder2},
    /* Q6 */ {{330, 459}, 1.0, Arrival::None},
    /* Q7 */ {{375, 448}, 1.0, Arrival::None},
    /* Q8 */ {{433, 410}, 1.0, Arrival::None},
    /* Q9 */ {{428, 370}, 1.0, Arrival::None},
    /* Q10 */ {{423, 332}, 1.0, Arrival::ZOrder3},
    /* Q11 */ {{363, 312}, 1.0, Arrival::None},
};

// False means the points are taken in rising order, so both rings turn the same way.
constexpr RingTable kRings[] = {
    {kOuterRing, false},
    {kInnerRing, false},
};

// The second set of points is the first moved by 40 in y, the zone lift in kLooks; change both
// sets together so the catch zone stays with seat 19.
constexpr Wobble kCentreWobble = {
    19, {{323, 380}, {318, 385}, {318, 380}}, {{323, 420}, {318, 425}, {318, 420}}, 0.7};

constexpr DishLayer kDish[] = {
    {"Dish", "Dish1_%d.png", {320, 330}, 1.0f, 0},
};

// Rows follow the place along the rod, x from 270 down to 40, not the grip number. As the anchor's
// x falls from 0.9 to 0.125, the probe moves further out, for hand 1 from x 40 to 270.
constexpr GripRow kGrips[] = {
    // grip  in the rod   anchor hand 1    anchor hand 2    probe hand 1  probe hand 2
    {1, {270, 110}, {{0.9f, 0.7f}, {0.95f, 0.65f}}, {{40, 340}, {0, 350}}},
    {4, {190, 95}, {{0.65f, 0.62f}, {0.65f, 0.62f}}, {{100, 355}, {-80, 355}}},
    {2, {120, 70}, {{0.4f, 0.5f}, {0.4f, 0.45f}}, {{175, 370}, {-150, 375}}},
    {3, {40, 35}, {{0.125f, 0.2f}, {0.125f, 0.2f}}, {{270, 420}, {-230, 415}}},
};

constexpr NetFishRow kNet[] = {
    {{85, 45}, -80, 0.7f},   {{120, 42}, 95, 0.6f},   {{80, 45}, -130, 0.6f},  {{140, 75}, 170, 0.6f},
    {{55, 75}, -70, 0.6f},   {{155, 85}, 10, 0.6f},   {{105, 95}, 0, 0.6f},    {{75, 110}, 0, 0.6f},
    {{45, 110}, 0, 0.6f},    {{75, 120}, -40, 0.6f},  {{95, 110}, -20, 0.6f},  {{125, 110}, 60, 0.6f},
    {{155, 110}, 60, 0.6f},  {{85, 100}, 0, 0.6f},    {{105, 110}, 0, 0.6f},   {{135, 120}, 0, 0.6f},
    {{65, 120}, -50, 0.6f},  {{85, 130}, 0, 0.6f},    {{105, 120}, 30, 0.6f},
};

// Theme2 in play/theme2_table.cpp starts from a copy of this object and keeps its grips, default
// grip, rod and net, so a change to those four alters theme 2 as well.
const Theme kTheme1 = {
    .number = 1,
    .rule = kPlayRule,
    .title = "Thame1.png",
    .countBadge = "Thame1_Fishing.png",
    .clockBadge = "Thame1_timer.png",
    .dish = kDish,
    .looks = kLooks,
    .seats = kSeats,
    .fish = kFish,
    .seatOrder = kSeatOrder,
    .startZ = kStartZ,
    .rings = kRings,
    .centre = &kCentreWobble,
    .grips = kGrips,
    .defaultGrip = 2,
    .rod = {.at = {{85, 850}, {565, 790}},
            .anchor = {0.1f, 0.3f},
            .probeAt = {{280, 400}, {-240, 400}},
            .lineSwing = {{-8, 10}, {8, -10}},
            .probeSwing = {{-4.8f, 6.8f}, {-2.5f, 8}},
            .dragShift = 0,
            .missKeepsGrip = false,
            .releaseDelivery = -1},
    .net = kNet,
    .total = 19,
    .hiddenFlags = 0,
    .planRide = nullptr,
};

}  // namespace

const Theme& Theme1() { return kTheme1; }
