// One fishing toy as data: the rows of the tables the play scene and the main menu's toy are
// built from. Plain data over geometry types, so a tool can read it without the engine.
// Positions marked "design" are points of the 640 x 1136 layout; times are seconds.
#pragma once

#include <span>

#include "engine/geometry.hpp"
#include "screen/placement_rule.hpp"

// Fish are numbered 1..20 at most (theme 3 skips 7 and 14); arrays are indexed by number.
inline constexpr int kFishSlots = 21;
// Every theme keeps theme 1's net of 19 net fish.
inline constexpr int kNetFish = 19;
// Rod grips are numbered 1..4; arrays are indexed by number.
inline constexpr int kGripSlots = 5;
// Fish designs are numbered 1..8.
inline constexpr int kFishDesigns = 8;
// Ring index of the centre seat, which only wobbles.
inline constexpr int kCentre = -1;

// How a cup and the fish in it look.
struct SeatLook {
  const char* picture;
  float scale;          // x MinScale
  engine::Vec2 fishAt;  // in the cup's pixels
  engine::Vec2 eyeAt;
  float fishScale;  // fish and eye, plain factor
  float zoneLift;   // catch zone above the seat, scene pixels (not scaled)
};

// One seat: where it starts and which fish design it shows.
struct SeatRow {
  int seat;                   // seat i carries fish i
  int ring;                   // row of Theme::rings, or kCentre
  int point;                  // starting point on that ring
  engine::Vec2 design;        // placed with GetPositionMinComman
  int look;                   // row of Theme::looks
  int design0;                // design k shown at creation
  int cycleDesign;            // design k of the mouth cycle and the catch from the first call on
  bool startArrived = false;  // performs its starting point's events once as the dish starts
};

// One fish's rhythm: the blink of its eye and the cycle of its mouth. Times are doubles, as
// the engine's clocks are, so that 0.3 s is exactly 18 frames.
struct FishRow {
  int fish;
  double eyeOpen, eyeShut;  // the endless blink: shown, then hidden
  double firstCall;         // delay of the first mouth step after set-up
  double mouthOpen, mouthShut;
  bool nudge;  // the fish jerks two pixels down-left whenever it shuts
};

// A z-order given during set-up, in the order the set-up gives them.
struct ZStep {
  int seat;
  int z;
};

// What an arrival event does: give a seat a z-order, or set or clear a fish's hidden flag.
enum class Does { ZOrder, Hide, Show };
// Whose seat or fish: the arriving one, its neighbour ahead or behind on the same ring (the
// next seat by starting point in travel direction, or the one before), or a seat by number.
enum class Whose { Arriving, Ahead, Behind, Seat };

// One event performed when a seat arrives at a ring point.
struct ArrivalEvent {
  Does does;
  int z;  // Does::ZOrder only
  Whose whose;
  int seat = 0;  // Whose::Seat only
};

struct RingPoint {
  engine::Vec2 design;                   // a point where a seat starts takes that seat's placed position
  double moveSeconds;                    // the move arriving here
  std::span<const ArrivalEvent> events;  // performed by every seat arriving here, in order
};

// A seat that performs other events than its ring's on arriving at one point.
struct SeatArrival {
  int seat;
  int point;
  std::span<const ArrivalEvent> events;  // in place of the ring point's
};

struct RingTable {
  std::span<const RingPoint> points;
  bool descending;
};

// The centre seat's wobble and its catch zone's.
struct Wobble {
  int seat;
  engine::Vec2 seatPoints[3];
  engine::Vec2 zonePoints[3];
  double seconds;  // per step
};

// A dish picture: "%d" takes Dish_Index; created with variant 1, then switched.
struct DishLayer {
  const char* name;
  const char* pictureFormat;
  engine::Vec2 design;  // placed with GetPositionMinComman
  float scale;          // x MinScale
  int z;
};

// One rod grip; [0] is hand 1 (Hand_Index 1), [1] hand 2 (any other value).
struct GripRow {
  int grip;
  engine::Vec2 inRod;      // the invisible grip's position in the rod's pixels
  engine::Vec2 anchor[2];  // the rod's anchor while held there
  engine::Vec2 probe[2];   // design offset of the hook probe from the rod, x MinScale
};

// The rod and its swings, per hand.
struct RodSetup {
  engine::Vec2 at[2];       // design position (P)
  engine::Vec2 anchor;      // before the first grab
  engine::Vec2 probeAt[2];  // design offset of the probe at creation, x MinScale
  float lineSwing[2][2];    // degrees: to [0] in 1.3 s, then to [1] in 1.4 s, for ever
  float probeSwing[2][2];
  float dragShift;         // the rod stands this x MinScale right of the finger
  bool missKeepsGrip;      // a grab beside every grip keeps anchor and grip
  double releaseDelivery;  // a hooked fish drops this long after the finger lifts; < 0: never
};

struct NetFishRow {
  engine::Vec2 at;  // in the back of the net's pixels
  float rotation;
  float scale;
};

struct Theme {
  int number;  // 1, 2 or 3
  PlacementRule rule;
  const char* title;
  const char* countBadge;
  const char* clockBadge;
  std::span<const DishLayer> dish;
  std::span<const SeatLook> looks;
  std::span<const SeatRow> seats;  // in seat number order
  std::span<const FishRow> fish;   // in the same order
  std::span<const int> seatOrder;  // the order the seats are created in
  std::span<const ZStep> startZ;
  std::span<const RingTable> rings;
  const Wobble* centre;            // null: no centre seat
  std::span<const GripRow> grips;  // in creation and test order
  int defaultGrip;                 // anchor of a grab beside every grip; offsets of any other GripIndex
  RodSetup rod;
  std::span<const NetFishRow> net;
  int total;                                  // CaughtCount whose delivery completes the level
  int hiddenFlags;                            // seats 1..n can be hidden from the hook (theme 2)
  std::span<const SeatArrival> seatArrivals;  // the seats' own events where they differ
};

// Theme 1: 19 fish on two rings and a centre seat (play/theme1/).
const Theme& Theme1();
// Theme 2: 16 fish on a two-tier dish whose outer seats dive under the rim (play/theme2/).
const Theme& Theme2();
// Theme 3: 18 fish on three small turntables (play/theme3/).
const Theme& Theme3();
// Theme 1..3 by number; null for any other number.
const Theme* ThemeByNumber(int number);
