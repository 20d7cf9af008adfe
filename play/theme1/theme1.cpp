// Theme 1, the reference toy: one dish, an outer ring of twelve seats, an inner ring of six
// and a centre seat.
#include "play/theme/shared_rows.hpp"
#include "play/theme/theme.hpp"

namespace {

constexpr SeatLook kLooks[] = {
    // cup                   scale  fish at    eye at    fish scale  zone lift
    {"Fishing_Dish1_1.png", 0.85f, {52, 40}, {52, 40}, 1.0f, 40},
};

constexpr int kOuter = 0;
constexpr int kInner = 1;

// clang-format off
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
// clang-format on

// clang-format off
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
// clang-format on

constexpr int kSeatOrder[] = {13, 15, 14, 16, 17, 18, 19, 1, 2, 5, 4, 3, 6, 7, 8, 9, 10, 11, 12};

// clang-format off
constexpr ZStep kStartZ[] = {
    {13, 2}, {14, 2}, {15, 2}, {16, 2}, {17, 2}, {18, 2}, {19, 3},
    {1, 3},  {2, 3},  {3, 3},  {4, 3},  {5, 3},  {6, 3},  {7, 3},
    {8, 3},  {9, 3},  {10, 3}, {11, 3}, {12, 3}, {13, 3},
};
// clang-format on

constexpr RingPoint kOuterRing[] = {
    // point   design      move into it  events on arrival
    /* P0 */ {{341, 220}, 2.0, {}},
    /* P1 */ {{226, 230}, 2.0, {}},
    /* P2 */ {{130, 280}, 2.0, {}},
    /* P3 */ {{76, 358}, 2.0, {}},
    /* P4 */ {{100, 452}, 2.0, {}},
    /* P5 */ {{182, 508}, 2.0, {}},
    /* P6 */ {{285, 543}, 2.0, {}},
    /* P7 */ {{409, 524}, 2.0, {}},
    /* P8 */ {{503, 470}, 2.0, {}},
    /* P9 */ {{553, 396}, 2.0, {}},
    /* P10 */ {{535, 310}, 2.0, {}},
    /* P11 */ {{455, 250}, 2.0, {}},
};

constexpr RingPoint kInnerRing[] = {
    /* Q0 */ {{302, 300}, 1.0, {}},
    /* Q1 */ {{244, 312}, 1.0, {}},
    /* Q2 */ {{201, 342}, 1.0, {}},
    /* Q3 */ {{200, 386}, 1.0, kRaise3},
    /* Q4 */ {{220, 426}, 1.0, {}},
    /* Q5 */ {{270, 452}, 1.0, kLower2},
    /* Q6 */ {{330, 459}, 1.0, {}},
    /* Q7 */ {{375, 448}, 1.0, {}},
    /* Q8 */ {{433, 410}, 1.0, {}},
    /* Q9 */ {{428, 370}, 1.0, {}},
    /* Q10 */ {{423, 332}, 1.0, kRaise3},
    /* Q11 */ {{363, 312}, 1.0, {}},
};

constexpr RingTable kRings[] = {
    {kOuterRing, false},
    {kInnerRing, false},
};

constexpr Wobble kCentreWobble = {19, {{323, 380}, {318, 385}, {318, 380}}, {{323, 420}, {318, 425}, {318, 420}}, 0.7};

constexpr DishLayer kDish[] = {
    {"Dish", "Dish1_%d.png", {320, 330}, 1.0f, 0},
};

constexpr Theme kTheme1 = {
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
    .grips = kCentredGrips,
    .defaultGrip = kCentredDefaultGrip,
    .rod = kRodUnderFinger,
    .net = kNetRows,
    .total = 19,
    .hiddenFlags = 0,
    .seatArrivals = {},
};

}  // namespace

const Theme& Theme1() { return kTheme1; }
