// The choice screen's three cards, each showing its toy as the play scene lays it out.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <cairo.h>

#include "art.hpp"
#include "draw.hpp"
#include "lettering.hpp"
#include "scenery.hpp"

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

// One cup on a turning dish with its fish, as the play scene builds it. Offsets are from the
// cup's centre to the fish's and the eye's centre, in cup pixels.
struct CupArt {
  const char* cup;
  double cupScale;
  double fishDx, fishDy, eyeDx, eyeDy, fishScale;
};

struct CardSeat {
  double x, y;
  int design;  // fish design 1..8
};

// Draws the seats back to front; every third fish has its mouth open, as on a turning toy.
void drawSeats(cairo_t* cr, std::vector<CardSeat> seats, const CupArt& look) {
  std::stable_sort(seats.begin(), seats.end(), [](const CardSeat& a, const CardSeat& b) { return a.y > b.y; });
  int n = 0;
  for (const auto& s : seats) {
    const bool open = (n++ % 3 == 1);
    const std::string k = std::to_string(s.design);
    const double c = look.cupScale;
    drawPicture(cr, look.cup, s.x, s.y, c);
    drawPicture(cr, k + (open ? "Toy_Fish.png" : "Toy_Fish2.png"), s.x + c * look.fishDx, s.y + c * look.fishDy,
                c * look.fishScale);
    drawPicture(cr, k + (open ? "Toy_Fish_eye.png" : "Toy_Fish2eye.png"), s.x + c * look.eyeDx, s.y + c * look.eyeDy,
                c * look.fishScale);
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

}  // namespace

FC_PICTURE("Level_1.png") {
  card(cr, hex(0x3e8ef7), "1", [](cairo_t* c) {
    const ToyFrame f{320, 338};
    drawPicture(c, "Dish1_1.png", f.x(320), f.y(330), kToyScale);
    // Theme-1 seats at their starting ring points; fish i has design ((i - 1) mod 8) + 1.
    const double points[19][2] = {{341, 220}, {226, 230}, {130, 280}, {76, 358},  {100, 452}, {182, 508}, {285, 543},
                                  {409, 524}, {503, 470}, {553, 396}, {535, 310}, {455, 250}, {302, 300}, {201, 342},
                                  {220, 426}, {330, 459}, {433, 410}, {423, 332}, {318, 373}};
    std::vector<CardSeat> seats;
    for (int i = 0; i < 19; ++i) seats.push_back({points[i][0], points[i][1], i % 8 + 1});
    placeSeats(c, f, seats, {"Fishing_Dish1_1.png", 0.85, 0, 0, 0, 0, 1.0});
  });
}

FC_PICTURE("Level2.png") {
  card(cr, hex(0xff7a45), "2", [](cairo_t* c) {
    const ToyFrame f{318, 380};
    const CupArt outer{"Fishing_Dish2_1.png", 1.0, 0, -7, 0, -11, 1.0};
    const CupArt inner{"Fishing_Dish2_1_1_1.png", 1.0, 0, -13, -1, -15, 0.7};
    drawPicture(c, "Dish2_Down_1.png", f.x(315), f.y(360), kToyScale);
    // The three far outer seats ride under the raised platform.
    placeSeats(c, f, {{184, 544, 5}, {343, 569, 6}, {500, 520, 7}}, outer);
    drawPicture(c, "Dish2_Up_1.png", f.x(320), f.y(472), kToyScale * 0.95);
    placeSeats(c, f, {{363, 258, 1}, {192, 278, 2}, {90, 358, 3}, {82, 458, 4}, {560, 416, 8}, {510, 320, 5}}, outer);
    placeSeats(
        c, f, {{319, 464, 3}, {234, 498, 5}, {244, 569, 6}, {329, 603, 7}, {403, 568, 4}, {413, 500, 8}, {325, 533, 1}},
        inner);
  });
}

FC_PICTURE("Level3.png") {
  card(cr, hex(0x9b6bde), "3", [](cairo_t* c) {
    const ToyFrame f{325, 392};
    drawPicture(c, "Dish3_1.png", f.x(325), f.y(390), kToyScale);
    placeSeats(c, f,
               {{112.3, 284.5, 1},
                {48.4, 338.4, 2},
                {96.4, 394.3, 3},
                {190.2, 404.3, 4},
                {254.1, 352.4, 5},
                {212.2, 294.4, 6},
                {461.8, 284.5, 8},
                {399.9, 338.4, 1},
                {443.8, 394.3, 2},
                {537.6, 404.3, 3},
                {599.5, 352.4, 4},
                {557.6, 292.5, 5},
                {286.1, 488.1, 5},
                {224.2, 542.0, 6},
                {270.1, 598.0, 7},
                {361.9, 609.9, 8},
                {427.8, 556.0, 1},
                {385.9, 498.1, 2}},
               {"Fishing_Dish3_1.png", 1.0, 0, 2.5, -1, 2.5, 0.8});
  });
}
