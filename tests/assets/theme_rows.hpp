// The game's theme records as the asset tests read them: the rod's grips and swings and the
// cups' fish looks, so that a change to a theme is checked against the pictures.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace asset_test {

struct Vec {
  double x, y;
};

// How the first hand holds a theme's rod: at one of its grips, or as created, before the
// first grab (grip 0).
struct HeldRod {
  std::string name;                    // "theme1_grip2", "theme1_creation", ...
  int grip;                            // 0 at creation
  Vec inRod;                           // the grip's point in the rod picture; unused at creation
  Vec anchor;                          // the rod's anchor, a fraction of its canvas
  Vec probe;                           // the hook probe's position from the anchor, rod pixels
  bool underFinger;                    // the rod stands where the finger is (the theme shifts it no way)
  double lineSwing[2], probeSwing[2];  // the two ends of the swing, degrees
};

void PrintTo(const HeldRod& r, std::ostream* os);

// Every theme's first-hand grips, then its pose at creation, theme by theme.
std::vector<HeldRod> firstHandRods();

// A cup and the fish standing in it.
struct CupLook {
  std::string name;  // "theme1_cup1", ...
  std::string cup;   // picture
  double seatScale;  // x MinScale
  Vec fish;          // the fish's (and eye's) centre in the cup, cup pixels
  Vec eye;
  double fishScale;
  double lift;  // catch zone above the seat, scene pixels
};

void PrintTo(const CupLook& r, std::ostream* os);

// Every look of every theme, in theme and look order.
std::vector<CupLook> cupLooks();

}  // namespace asset_test
