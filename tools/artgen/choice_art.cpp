// The choice screen: its backdrop, title, the board the cards sit on and the play button.
// The cards themselves are in card_art.cpp.
#include <cmath>

#include <cairo.h>

#include "art.hpp"
#include "draw.hpp"
#include "lettering.hpp"
#include "scenery.hpp"

using namespace front;

namespace {

// clang-format off
constexpr GrassRow kGrass[] = {
    //  x    y  height  sway  width  colour
    { 24,  40,  200,    14,   31,    pal::green},
    { 56,  60,  130,    10,   26,    pal::lime},
    {612,  40,  210,    14,   31,    pal::green},
    {584,  60,  120,    10,   26,    pal::teal},
};
constexpr StarfishRow kStarfish[] = {
    //  x    y  radius  tilt  colour
    {140,  50,  26,      8,   pal::orange},
    {480,  40,  22,    -14,   pal::pink},
};
// The two fish swim high up, on either side of the title.
constexpr SwimmerRow kFish[] = {
    //  x    y  length  body         dir  tilt  stripes
    { 70, 880,  64,     pal::orange,  1,   6,   false},
    {570, 905,  58,     pal::pink,   -1,  -6,   true},
};
// clang-format on
constexpr SeaBed kChoiceSeaBed{640, 120, 5, kGrass, {}, kStarfish, kFish};

}  // namespace

FC_PICTURE("Level_BG.png") {
  constexpr double W = 640, H = 1136;
  cairo_rectangle(cr, 0, 0, W, H);
  art::fillVertical(cr, H, hex(0x9fe8f2), 0, hex(0x2f9fd8));
  cairo_new_path(cr);
  // Sunbeams fanning down from above, like the canopy of a merry-go-round.
  for (int i = 0; i < 18; ++i) {
    const double a0 = rad(-90 - 80 + i * (160.0 / 18));
    const double a1 = a0 + rad(160.0 / 36);
    cairo_new_path(cr);
    cairo_move_to(cr, 320, 1250);
    cairo_line_to(cr, 320 + 1600 * std::cos(a0), 1250 + 1600 * std::sin(a0));
    cairo_line_to(cr, 320 + 1600 * std::cos(a1), 1250 + 1600 * std::sin(a1));
    cairo_close_path(cr);
    art::fillVertical(cr, 1136, art::withAlpha(pal::white, 0.22), 200, art::withAlpha(pal::white, 0.02));
    cairo_new_path(cr);
  }
  // Scalloped bunting along the top edge.
  const Rgba flags[] = {pal::red, pal::yellow, pal::green, pal::blue, pal::violet, pal::orange};
  cairo_new_path(cr);
  cairo_move_to(cr, -10, H - 8);
  cairo_curve_to(cr, 200, H - 40, 440, H - 40, 650, H - 8);
  art::outline(cr, 3, art::withAlpha(pal::ink, 0.6));
  for (int i = 0; i < 11; ++i) {
    const double x = 30 + i * 58.0;
    const double t = x / W;
    const double y = H - 8 - 128 * t * (1 - t) * 0.75 - 1;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 20, y);
    cairo_line_to(cr, x + 20, y);
    cairo_line_to(cr, x, y - 36);
    cairo_close_path(cr);
    art::fill(cr, flags[i % 6]);
    art::outline(cr, 3);
  }
  Scatter rnd(23);
  for (int i = 0; i < 30; ++i) {
    const double x = rnd.range(10, W - 10), y = rnd.range(130, 1060);
    bubble(cr, x, y, rnd.range(4, 14), 0.8);
  }
  paintSeaBed(cr, kChoiceSeaBed);
}

FC_PICTURE("Choose_Title.png") {
  // A fish badge beside the word.
  circle(cr, 80, 75, 62);
  art::fillVertical(cr, 137, art::lighter(pal::yellow, 0.3), 13, pal::gold);
  art::outline(cr, 5);
  circle(cr, 80, 75, 52);
  art::outline(cr, 3, art::withAlpha(pal::white, 0.7));
  sideFish(cr, 82, 74, 86, pal::coral, 1, 8, true);
  const Lettering style{.size = 100, .ink = 4, .rim = 6, .drop = 5};
  auto glyphs =
      lineOfLetters(cr, {"C", "h", "o", "o", "s", "e", "!"}, style, 0, {0, 4, 0, 5, 0, 4, 2}, {3, -3, 3, -3, 3, -3, -8},
                    {pal::red, pal::orange, pal::yellow, pal::green, pal::teal, pal::blue, pal::violet});
  paintWord(cr, glyphs, style, {146, 0, 414, 150});
}

FC_PICTURE("Level_Sub_BG.png") {
  board(cr, {8, 8, 624, 664}, pal::wood, 44);
  // The strip for the arrows and the play button.
  cairo_new_path(cr);
  art::roundedRect(cr, 30, 24, 580, 100, 30);
  art::fill(cr, art::withAlpha(hex(0xe9c892), 0.7));
  art::outline(cr, 2.5, art::withAlpha(pal::woodDark, 0.5));
}

FC_PICTURE("BT_Play_Choose.png") {
  art::IconSlot slot = art::pillButton(cr, 2, 2, 166, 76, pal::green);
  slot.size *= 0.85;
  slot.cx += 2;
  art::paintIcon(cr, slot, art::iconPlay, pal::white, art::darker(pal::green, 0.35));
}
