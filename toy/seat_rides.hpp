// A seat's lap planned from its theme's rows: the events of every ring point it arrives at
// (or its own, where the theme gives a seat other events there), named by seat number.
//
//   Ride ride = PlanSeatRide(theme, ring, seat, true);
//   node->runAction(BuildRideAction(ring, ride, {0, 0}, perform));
#pragma once

#include "play/theme/theme.hpp"
#include "toy/rotation.hpp"

// The lap of `seat` on `ring`, its theme ring placed in scene coordinates. Without
// `hiddenFlags` the hide and show events are left out (a toy that nobody fishes from).
Ride PlanSeatRide(const Theme& theme, const Ring& ring, const SeatRow& seat, bool hiddenFlags);
