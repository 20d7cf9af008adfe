// The main menu's buttons: more games (two frames), play on its spinning rays, and like.
#include <array>
#include <cmath>

#include <cairo.h>

#include "art.hpp"
#include "draw.hpp"
#include "lettering.hpp"
#include "scenery.hpp"

using namespace front;

namespace {

// The more-games pill: a tile-grid icon and the word; both frames share it exactly.
void moreButton(cairo_t* cr) {
  const art::IconSlot slot = art::pillButton(cr, 2, 2, 236, 92, pal::violet);
  const double ix = slot.cx - 62, iy = slot.cy;
  circle(cr, ix, iy, 29);
  art::fill(cr, pal::white);
  art::outline(cr, 3, art::darker(pal::violet, 0.3));
  const Rgba tiles[] = {pal::red, pal::yellow, pal::green, pal::blue};
  for (int i = 0; i < 4; ++i) {
    art::roundedRect(cr, ix + (i % 2 == 0 ? -18 : 2), iy + (i < 2 ? 2 : -18), 16, 16, 4);
    art::fill(cr, tiles[i]);
    art::outline(cr, 2.2);
  }
  const Lettering style{.size = 100, .ink = 2.5, .rim = 0, .drop = 3, .gloss = 0.2, .whiteLetters = true};
  auto glyphs = lineOfLetters(cr, {"M", "o", "r", "e"}, style, 1, {0}, {0}, {pal::white});
  paintWord(cr, glyphs, style, {slot.cx - 28, slot.cy - 30, 120, 58});
}

}  // namespace

FC_PICTURE("Splash_BT_More.png") { moreButton(cr); }

FC_PICTURE("Splash_BT_More_1.png") {
  moreButton(cr);
  // The shine: two slanted streaks of light across the pill and two sparkles.
  cairo_save(cr);
  art::roundedRect(cr, 9, 10, 222, 78, 39);
  cairo_clip(cr);
  const double streaks[2][2] = {{118, 32}, {162, 10}};
  const double alpha[2] = {0.45, 0.35};
  for (int i = 0; i < 2; ++i) {
    const double x = streaks[i][0], w = streaks[i][1];
    cairo_new_path(cr);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + w, 0);
    cairo_line_to(cr, x + w + 40, 96);
    cairo_line_to(cr, x + 40, 96);
    cairo_close_path(cr);
    art::fill(cr, art::withAlpha(pal::white, alpha[i]));
  }
  cairo_new_path(cr);
  cairo_restore(cr);
  for (const auto& [x, y, r] : {std::array<double, 3>{206, 70, 11}, {36, 28, 7}}) {
    art::star(cr, x, y, r, r * 0.3, 0, 4);
    art::fill(cr, pal::white);
    cairo_new_path(cr);
  }
}

FC_PICTURE("Splash_BT_Play_BG.png") {
  // Sixteen rays, alternately yellow and orange, fading towards their rounded tips; the
  // picture spins, so every ray is the same shape and they are spaced evenly.
  constexpr double c = 120;
  constexpr int kRays = 16;
  cairo_new_path(cr);
  circle(cr, c, c, 84);
  art::fillRadial(cr, c, c, 84, art::withAlpha(pal::yellow, 0.9), art::withAlpha(pal::yellow, 0));
  for (int i = 0; i < kRays; ++i) {
    const double a = 2 * kPi * i / kRays;
    const double half = kPi / kRays * 0.5;
    const double r0 = 30, r1 = 104, tip = r1 * std::sin(half);
    cairo_new_path(cr);
    cairo_move_to(cr, c + r0 * std::cos(a - half * 0.5), c + r0 * std::sin(a - half * 0.5));
    cairo_line_to(cr, c + r1 * std::cos(a - half), c + r1 * std::sin(a - half));
    cairo_arc(cr, c + r1 * std::cos(half) * std::cos(a), c + r1 * std::cos(half) * std::sin(a), tip, a - kPi / 2,
              a + kPi / 2);
    cairo_line_to(cr, c + r0 * std::cos(a + half * 0.5), c + r0 * std::sin(a + half * 0.5));
    cairo_close_path(cr);
    const Rgba ray = (i % 2 == 0) ? pal::yellow : pal::orange;
    art::fillRadial(cr, c, c, r1 + tip, art::lighter(ray, 0.3), art::withAlpha(ray, 0.5));
    cairo_new_path(cr);
  }
  // A sparkle between each pair of rays.
  for (int i = 0; i < kRays; ++i) {
    const double a = 2 * kPi * (i + 0.5) / kRays;
    art::star(cr, c + 100 * std::cos(a), c + 100 * std::sin(a), 7, 2.2, (i + 0.5) * 360.0 / kRays - 90, 4);
    art::fill(cr, art::withAlpha(pal::white, 0.9));
    cairo_new_path(cr);
  }
}

FC_PICTURE("Splash_BT_Play.png") {
  art::IconSlot slot = art::roundButton(cr, 80, 80, 78, pal::green);
  slot.size *= 1.05;
  slot.cx += 3;
  art::paintIcon(cr, slot, art::iconPlay, pal::white, art::darker(pal::green, 0.35));
}

FC_PICTURE("Splash_LikeBT.png") {
  art::IconSlot slot = art::roundButton(cr, 45, 45, 44, pal::pink);
  art::paintIcon(cr, slot, art::iconHeart, pal::white, art::darker(pal::pink, 0.35));
}
