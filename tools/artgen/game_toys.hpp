// The game's three toys as the choice cards draw them, read from the game's own theme
// records: a change to a theme's dish, seats or cups shows on its card (or, for a picture
// the catalogue lacks, is refused when the card is drawn).
#pragma once

#include <string>
#include <vector>

namespace cards {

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

}  // namespace cards
