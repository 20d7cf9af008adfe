// Theme 2's turning: the outer ring that dives under the rim, the inner ring turning the
// other way, the centre wobble, and every seat's planned lap. Shared by PlayAreaToy_2 and
// the main menu's toy (which leaves out the hide and show events).
//
//   Theme2Plan plan = Theme2Rides(placement(), true);
//   for (const SeatRide& r : plan.seats)
//     seat[r.seat]->runAction(BuildRideAction(r.ring, r.ride, {0, 0}, perform));
#pragma once

#include <vector>

#include "play/rotation.hpp"
#include "play/theme2/toy.hpp"
#include "screen/placement.hpp"

// Outer ring point: design position and the seconds of the move that arrives there.
struct Theme2OuterPoint {
  engine::Vec2 design;
  double seconds = 2;
};

// P0..P9, clockwise, 18 s a lap; P7 is the only point no seat starts on.
inline constexpr Theme2OuterPoint kTheme2Outer[10] = {
    {{363, 258}, 2}, {{192, 278}, 2}, {{90, 358}, 2},  {{82, 458}, 2},  {{184, 544}, 2},
    {{343, 569}, 2}, {{500, 520}, 2}, {{545, 475}, 1}, {{560, 416}, 1}, {{510, 320}, 2},
};
// The outer ring point each outer seat 1..9 starts on.
inline constexpr int kTheme2OuterStart[kTheme2OuterSeats] = {0, 1, 2, 3, 4, 5, 6, 8, 9};
// The point seat `seat` (1..15) starts on, on its own ring.
constexpr int Theme2StartPoint(int seat) {
  return seat <= kTheme2OuterSeats ? kTheme2OuterStart[seat - 1] : 2 * (seat - kTheme2OuterSeats - 1);
}
// Outer points with events on arrival (the arriving seat's own z-order or hidden flag).
inline constexpr int kTheme2UnderRimAt = 3;  // z-order 1
inline constexpr int kTheme2HideAt = 4;      // FishHide
inline constexpr int kTheme2ShowAt = 7;      // FishShow
inline constexpr int kTheme2OverRimAt = 8;   // z-order 3

// Q0..Q11, travelled in descending order (counter-clockwise), 2 s a step, 24 s a lap;
// inner seat 10 + j starts on Q(2j).
inline constexpr engine::Vec2 kTheme2Inner[12] = {
    {319, 464}, {270, 470}, {234, 498}, {224, 534}, {244, 569}, {280, 597},
    {329, 603}, {371, 589}, {403, 568}, {420, 534}, {413, 500}, {375, 474},
};
inline constexpr double kTheme2InnerStepSeconds = 2;

// Centre seat 16 and its catch zone wobble through these design points, 0.7 s a step.
inline constexpr engine::Vec2 kTheme2CentreWobble[3] = {{330, 533}, {325, 538}, {325, 533}};
inline constexpr engine::Vec2 kTheme2CentreZoneWobble[3] = {{330, 573}, {325, 578}, {325, 573}};
inline constexpr double kTheme2WobbleSeconds = 0.7;

// Everything RoundAnimation starts, in scene coordinates.
struct Theme2Plan {
  std::vector<SeatRide> seats;                 // seats 1..15 in order (outer, then inner)
  std::vector<engine::Vec2> centreWobble;      // seat 16
  std::vector<engine::Vec2> centreZoneWobble;  // seat 16's catch zone
};

// The two rings placed with `place` (the scene's own GetPositionMinComman rule). With
// `hideAndShow` false the FishHide and FishShow events are left out (the menu's toy).
Theme2Plan Theme2Rides(const Placement& place, bool hideAndShow);

// The lap of outer seat `seat` (1..9) on `ring` (the outer ring, placed), with its depth
// events and, with `hideAndShow`, its hide and show events.
Ride Theme2OuterRide(const Ring& ring, int seat, bool hideAndShow);

// The outer ring alone, placed with `place`.
Ring Theme2OuterRing(const Placement& place);
// The inner ring alone, placed with `place`.
Ring Theme2InnerRing(const Placement& place);
