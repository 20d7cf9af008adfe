// Theme 2's toy as it is built: one row per seat and its fish. PlayAreaToy_2 and the main
// menu's decorative toy are made from the same rows.
#pragma once

#include "engine/geometry.hpp"

inline constexpr int kTheme2Seats = 16;       // outer ring 1..9, inner ring 10..15, centre 16
inline constexpr int kTheme2OuterSeats = 9;
inline constexpr int kTheme2CentreSeat = 16;

// One seat and the fish it carries; times in seconds.
struct Theme2Fish {
  engine::Vec2 seat;            // design position, placed with the scene's GetPositionMinComman
  int z = 3;                    // the seat's z-order at the start (1 is under the rim)
  int startDesign = 1;          // fish design k given to the fish and its eye at creation
  int cycleDesign = 1;          // design k of the mouth cycle from its first call on
  double eyeOpen = 0, eyeShut = 0;      // blink: eye shown, eye hidden
  double firstCall = 0;                 // delay before the first mouth step
  double mouthOpen = 0, mouthShut = 0;  // mouth cycle
};

// Seats 1..16 at index 0..15.
inline constexpr Theme2Fish kTheme2Fish[kTheme2Seats] = {
    //  seat          z  start cycle eyeOpen eyeShut first  open shut
    {{363, 258},      3, 1,    1,    2.8,    1.0,    0.3,   1,   1.6},
    {{192, 278},      3, 2,    2,    3.0,    1.0,    0.6,   1,   1.8},
    {{90, 358},       3, 3,    3,    2.0,    1.0,    0.9,   1,   2.0},
    {{82, 458},       3, 4,    4,    2.2,    1.0,    1.2,   1,   2.2},
    {{184, 544},      1, 5,    5,    2.5,    1.5,    1.5,   1,   2.5},
    {{343, 569},      1, 6,    6,    2.3,    1.2,    1.8,   1,   1.7},
    {{500, 520},      1, 7,    7,    2.5,    1.6,    2.1,   1,   1.95},
    {{560, 416},      3, 8,    8,    2.1,    1.1,    2.4,   1,   2.0},
    {{510, 320},      3, 5,    1,    2.6,    1.0,    0.45,  1,   1.0},
    {{319, 464},      3, 3,    2,    2.3,    1.3,    0.9,   1,   2.3},
    {{234, 498},      3, 5,    3,    2.0,    1.1,    1.3,   1,   2.7},
    {{244, 569},      3, 6,    4,    2.7,    1.2,    1.2,   1,   2.4},
    {{329, 603},      3, 7,    5,    2.8,    1.3,    1.5,   1,   2.3},
    {{403, 568},      3, 4,    6,    2.9,    1.4,    1.8,   1,   2.7},
    {{413, 500},      3, 8,    7,    2.3,    1.5,    2.1,   1,   1.8},
    {{325, 533},      3, 1,    8,    2.0,    1.1,    2.1,   1,   0.9},
};

// The row of seat `seat` (1..16).
constexpr const Theme2Fish& Theme2Row(int seat) { return kTheme2Fish[seat - 1]; }
