// Theme 3's turning: three small rings side by side whose seats hand z-orders to their
// neighbours at points 8 and 0, and every seat's planned lap.
//
//   for (const SeatRide& r : Theme3Rides(placement()))
//     seat[r.seat]->runAction(BuildRideAction(r.ring, r.ride, {0, 0}, perform));
#pragma once

#include <vector>

#include "play/rotation.hpp"
#include "screen/placement.hpp"

inline constexpr int kTheme3Rings = 3;         // left, right, top
inline constexpr int kTheme3RingPoints = 12;
inline constexpr int kTheme3SeatsPerRing = 6;  // on the even points
inline constexpr double kTheme3StepSeconds = 1;
// Seat on point 0 of each ring; its ring's seats follow in travel order (no seats 7 and 14).
inline constexpr int kTheme3FirstSeat[kTheme3Rings] = {1, 8, 15};

// Design positions of L0..L11, R0..R11 and T0..T11 (clockwise). The even points are the
// seats' single-precision positions in their shortest decimal form.
inline constexpr engine::Vec2 kTheme3Points[kTheme3Rings][kTheme3RingPoints] = {
    {{112.340225f, 284.4663f}, {74, 308}, {48.445045f, 338.3779f}, {58, 374},
     {96.36644f, 394.28613f}, {140, 416}, {190.21246f, 404.26974f}, {232, 388},
     {254.10765f, 352.35492f}, {236, 324}, {212.17644f, 294.44992f}, {164, 282}},
    {{461.76697f, 284.4663f}, {415, 304}, {399.86853f, 338.3779f}, {401, 376},
     {443.79645f, 394.28613f}, {487, 420}, {537.64246f, 404.26974f}, {589, 394},
     {599.5409f, 352.35492f}, {589, 318}, {557.6097f, 292.45316f}, {511, 276}},
    {{286.05524f, 488.13217f}, {238, 508}, {224.15678f, 542.04364f}, {224, 581},
     {270.08142f, 597.95197f}, {321, 623}, {361.93076f, 609.9324f}, {407, 591},
     {427.82266f, 556.02075f}, {423, 522}, {385.89142f, 498.1158f}, {337, 476}},
};

// Points whose arrival runs a neighbour group of three z-orders.
inline constexpr int kTheme3FrontGroupAt = 8;  // ahead 3, arriving 2, behind 1
inline constexpr int kTheme3BackGroupAt = 0;   // behind 3, arriving 2, ahead 1

// The seat on even point `point` of ring `ring` at the start.
constexpr int Theme3SeatAt(int ring, int point) { return kTheme3FirstSeat[ring] + point / 2; }

// Ring `ring` (0 left, 1 right, 2 top) placed with `place`.
Ring Theme3Ring(const Placement& place, int ring);
// The lap of the seat that starts on even point `start` of ring `ringIndex`, riding `ring`.
Ride Theme3SeatRide(const Ring& ring, int ringIndex, int start);
// Every seat's ride, ring by ring (left, right, top), each ring's seats in number order.
std::vector<SeatRide> Theme3Rides(const Placement& place);
