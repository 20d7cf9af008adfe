// The choice screen's three cards, each showing its toy as the play scene lays it out.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <cairo.h>

#include "art.hpp"
#include "draw.hpp"
#include "game_toys.hpp"
#include "lettering.hpp"
#include "scenery.hpp"

using namespace toys;
using namespace front;

namespace {

// Paints another registered picture of the game centred on (cx, cy), scaled by `scale`, so the
// cards show the very toys of the play scenes. A missing picture is reported and skipped.
void drawPicture(cairo_t* cr, const std::string& name, double cx, double cy, double scale) {
  const art::Picture* found = nullptr;
  for (const auto& pic : art::registry())
    if (pic.name == name) found = &pic;
  if (found == nullptr) {
    std::fprintf(stderr, "artgen: the cards need %s, which is not registered\n", name.c_str());
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -found->width / 2.0, -found->height / 2.0);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, found->width, found->height);
  cairo_clip(cr);
  cairo_new_path(cr);
  // Its own group, so whatever operators the painter uses stay inside its canvas.
  cairo_push_group(cr);
  found->paint(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Draws the seats back to front; every third fish has its mouth open, as on a turning toy.
void drawSeats(cairo_t* cr, std::vector<CardSeat> seats, const CupArt& look) {
  std::stable_sort(seats.begin(), seats.end(), [](const CardSeat& a, const CardSeat& b) { return a.y > b.y; });
  int n = 0;
  for (const auto& s : seats) {
    const SeatedFish fish = seatedFish(s.design, n++ % 3 == 1);
    const double c = look.cupScale;
    drawPicture(cr, look.cup, s.x, s.y, c);
    drawPicture(cr, fish.body, s.x + c * look.fishDx, s.y + c * look.fishDy, c * look.fishScale);
    drawPicture(cr, fish.eye, s.x + c * look.eyeDx, s.y + c * look.eyeDy, c * look.fishScale);
  }
}

// A choice card: theme-coloured backdrop, the toy, a big numeral, a plain bottom strip.
template <typename Toy>
void card(cairo_t* cr, Rgba theme, const std::string& numeral, Toy toy) {
  constexpr double W = 580, H = 520;
  cairo_new_path(cr);
  art::roundedRect(cr, 2.5, 2.5, W - 5, H - 5, 36);
  art::fillVertical(cr, H, art::lighter(theme, 0.6), 80, art::lighter(theme, 0.2));
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Soft rays behind the toy.
  for (int i = 0; i < 12; ++i) {
    const double a = rad(i * 30);
    cairo_new_path(cr);
    cairo_move_to(cr, 300, 300);
    cairo_arc(cr, 300, 300, 500, a, a + rad(14));
    cairo_close_path(cr);
    art::fill(cr, art::withAlpha(pal::white, 0.18));
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, W, 80);
  art::fill(cr, art::lighter(theme, 0.05));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 80);
  cairo_line_to(cr, W, 80);
  art::outline(cr, 3, art::withAlpha(art::darker(theme, 0.3), 0.6));
  cairo_restore(cr);
  toy(cr);
  // Big numeral on a gold badge in the top-left corner.
  const art::IconSlot badge = art::roundButton(cr, 74, 446, 60, pal::gold);
  const Lettering style{.size = 100, .ink = 3.5, .rim = 0, .drop = 4, .gloss = 0.25, .whiteLetters = true};
  auto glyphs = lineOfLetters(cr, {numeral}, style, 0, {0}, {0}, {pal::white});
  paintWord(cr, glyphs, style, {badge.cx - 46, badge.cy - 40, 92, 80});
  cairo_new_path(cr);
  art::roundedRect(cr, 2.5, 2.5, W - 5, H - 5, 36);
  art::outline(cr, 5);
  art::roundedRect(cr, 10, 10, W - 20, H - 20, 30);
  art::outline(cr, 2.5, art::withAlpha(pal::white, 0.65));
}

// The cards show each toy laid out as its play scene lays it out (design points), scaled
// down into the card above the plain strip.
constexpr double kToyScale = 0.7;

// Maps a design point of a toy whose layout box is centred on (bx, by) into the card.
struct ToyFrame {
  double bx, by;
  double x(double px) const { return 316 + (px - bx) * kToyScale; }
  double y(double py) const { return 293 + (py - by) * kToyScale; }
};

void placeSeats(cairo_t* cr, const ToyFrame& f, const std::vector<CardSeat>& design, const CupArt& look) {
  std::vector<CardSeat> seats;
  for (const auto& s : design) seats.push_back({f.x(s.x), f.y(s.y), s.design});
  CupArt scaled = look;
  scaled.cupScale *= kToyScale;
  drawSeats(cr, seats, scaled);
}

// One card: the theme whose toy it shows, in the theme's colour and under its number, and
// where that toy's layout box is centred.
struct CardRow {
  int theme;
  ToyFrame frame;
};

constexpr CardRow kCards[] = {
    // theme  toy centred on
    {1, {320, 338}},
    {2, {318, 380}},
    {3, {325, 392}},
};

// Each dish layer, then the seats riding on it, group by group; every group is drawn back to
// front on its own.
void paintCard(cairo_t* cr, const CardRow& row) {
  card(cr, pal::themes[row.theme - 1], std::to_string(row.theme), [&row](cairo_t* c) {
    const ToyFrame& f = row.frame;
    for (const ToyLayer& layer : toyOfTheme(row.theme)) {
      drawPicture(c, layer.picture, f.x(layer.x), f.y(layer.y), kToyScale * layer.scale);
      for (const SeatGroup& group : layer.groups) placeSeats(c, f, group.seats, group.look);
    }
  });
}

}  // namespace

FC_PICTURE("Level_1.png") { paintCard(cr, kCards[0]); }
FC_PICTURE("Level2.png") { paintCard(cr, kCards[1]); }
FC_PICTURE("Level3.png") { paintCard(cr, kCards[2]); }
