// The game's three toys as artgen draws them, read from the game's own theme records: a
// change to a theme's dish, seats or cup looks shows on its choice card and in its cups (or,
// for a picture the catalogue lacks, is refused when the picture is drawn).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toys {

// How a cup and its fish are drawn: offsets from the cup's centre to the fish's and the
// eye's centre are in cup pixels; scales are plain factors.
struct CupArt {
  std::string cup;
  double cupScale;
  double fishDx, fishDy, eyeDx, eyeDy, fishScale;
};

// A seat at its starting point, in design points, with the fish design it shows first.
struct CardSeat {
  double x, y;
  int design;  // 1..8
};

// Seats that share one cup look, in seat number order.
struct SeatGroup {
  CupArt look;
  std::vector<CardSeat> seats;
};

// One dish picture at its design point and the seats that ride above it (below the next
// layer), grouped by look in the theme's look order.
struct ToyLayer {
  std::string picture;  // the dish's first colouring
  double x, y, scale;
  std::vector<SeatGroup> groups;
};

// Theme `number`'s toy (1..3) from back to front.
std::vector<ToyLayer> toyOfTheme(int number);

// The pictures of a fish of design `design` (1..8) standing in its cup: its body with the
// mouth open or shut, and the eye overlay that goes with it.
struct SeatedFish {
  std::string body, eye;
};
SeatedFish seatedFish(int design, bool open);

// How the game stands a fish in the cup picture `cup`: the fish's centre height above the
// cup's bottom edge, cup pixels, and its scale; from the first theme look with that cup,
// nullopt when no look uses it.
struct StandingFish {
  double centreY, scale;
};
std::optional<StandingFish> fishInCup(std::string_view cup);

}  // namespace toys
