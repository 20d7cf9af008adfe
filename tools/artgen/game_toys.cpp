// The one place artgen reads the game's theme records.
#include "game_toys.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "play/theme/picture_names.hpp"
#include "play/theme/theme.hpp"
#include "screen/asset_catalogue.hpp"

namespace toys {
namespace {

const Theme& themeRecord(int number) {
  const Theme* theme = ThemeByNumber(number);
  assert(theme != nullptr && "the game has themes 1, 2 and 3");
  return *theme;
}

// The card is drawn to a tenth of a design point (0.07 card pixels) and scales to a
// hundredth, so the noise of the tables' single-precision values does not reach its pixels.
double point(float v) { return std::round(v * 10.0) / 10.0; }
double factor(float v) { return std::round(v * 100.0) / 100.0; }

CupArt cupArt(const SeatLook& look) {
  const assets::PictureEntry* cup = assets::findPicture(look.picture);
  const double halfW = cup ? cup->width / 2.0 : 0, halfH = cup ? cup->height / 2.0 : 0;
  return {look.picture,
          factor(look.scale),
          point(look.fishAt.x) - halfW,
          point(look.fishAt.y) - halfH,
          point(look.eyeAt.x) - halfW,
          point(look.eyeAt.y) - halfH,
          factor(look.fishScale)};
}

// The seat's z-order at the start: the last the set-up gives it, 0 when it gives none.
int startZ(const Theme& theme, int seat) {
  int z = 0;
  for (const ZStep& step : theme.startZ)
    if (step.seat == seat) z = step.z;
  return z;
}

}  // namespace

std::vector<ToyLayer> toyOfTheme(int number) {
  const Theme& theme = themeRecord(number);
  // The dish layers in drawing order: by z, equal z in the order they are added.
  std::vector<const DishLayer*> dishes;
  for (const DishLayer& d : theme.dish) dishes.push_back(&d);
  std::stable_sort(dishes.begin(), dishes.end(), [](const DishLayer* a, const DishLayer* b) { return a->z < b->z; });
  assert(!dishes.empty() && "every theme has a dish for its seats to ride on");

  // Seats are added after the dish, so a seat rides above the last dish layer whose z is not
  // higher than its own. seats[layer][look] holds them in seat number order.
  std::vector<std::vector<std::vector<CardSeat>>> seats(dishes.size(),
                                                        std::vector<std::vector<CardSeat>>(theme.looks.size()));
  for (const SeatRow& seat : theme.seats) {
    size_t layer = 0;
    for (size_t k = 0; k < dishes.size(); ++k)
      if (dishes[k]->z <= startZ(theme, seat.seat)) layer = k;
    seats[layer][seat.look].push_back({point(seat.design.x), point(seat.design.y), seat.design0});
  }

  std::vector<ToyLayer> layers;
  for (size_t k = 0; k < dishes.size(); ++k) {
    const DishLayer& d = *dishes[k];
    ToyLayer layer{DishPicture(d.pictureFormat, 1), point(d.design.x), point(d.design.y), factor(d.scale), {}};
    for (size_t look = 0; look < theme.looks.size(); ++look)
      if (!seats[k][look].empty()) layer.groups.push_back({cupArt(theme.looks[look]), seats[k][look]});
    layers.push_back(std::move(layer));
  }
  return layers;
}

SeatedFish seatedFish(int design, bool open) {
  return {FishPicture(design, open ? FishLook::Open : FishLook::Shut),
          FishPicture(design, open ? FishLook::OpenEye : FishLook::ShutEye)};
}

std::optional<StandingFish> fishInCup(std::string_view cup) {
  for (int number = 1; const Theme* theme = ThemeByNumber(number); ++number)
    for (const SeatLook& look : theme->looks)
      if (cup == look.picture) return StandingFish{point(look.fishAt.y), factor(look.fishScale)};
  return std::nullopt;
}

}  // namespace toys
