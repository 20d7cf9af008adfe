// The title group the loading screen and the main menu show: the stick with its line and
// hooked fish, and the three title words.
#include <cmath>
#include <vector>

#include <cairo.h>

#include "art.hpp"
#include "draw.hpp"
#include "lettering.hpp"
#include "scenery.hpp"

using namespace front;

FC_PICTURE("Splash_Title_Stick.png") {
  // The pole bows gently from the handle up to the tip ring at (220.5, 182), where the line
  // hangs; it tapers from 18 px at the handle to 9 px at the ring.
  const double tipX = 220.5, tipY = 182;
  const double px[4] = {66, 116, 172, tipX - 4.5};
  const double py[4] = {56, 108, 150, tipY - 4.5};
  constexpr int kSteps = 48;
  std::vector<double> lx, ly, rx, ry;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps, u = 1 - t;
    const double x = u * u * u * px[0] + 3 * u * u * t * px[1] + 3 * u * t * t * px[2] + t * t * t * px[3];
    const double y = u * u * u * py[0] + 3 * u * u * t * py[1] + 3 * u * t * t * py[2] + t * t * t * py[3];
    const double dx = 3 * u * u * (px[1] - px[0]) + 6 * u * t * (px[2] - px[1]) + 3 * t * t * (px[3] - px[2]);
    const double dy = 3 * u * u * (py[1] - py[0]) + 6 * u * t * (py[2] - py[1]) + 3 * t * t * (py[3] - py[2]);
    const double n = std::hypot(dx, dy), half = (18 - 9 * t) / 2;
    lx.push_back(x - dy / n * half);
    ly.push_back(y + dx / n * half);
    rx.push_back(x + dy / n * half);
    ry.push_back(y - dx / n * half);
  }
  auto pole = [&] {
    cairo_new_path(cr);
    for (int i = 0; i <= kSteps; ++i) cairo_line_to(cr, lx[i], ly[i]);
    for (int i = kSteps; i >= 0; --i) cairo_line_to(cr, rx[i], ry[i]);
    cairo_close_path(cr);
  };
  pole();
  strokeKeep(cr, 7, pal::ink);
  art::fill(cr, pal::yellow);
  cairo_save(cr);
  cairo_clip(cr);
  // Red bands painted round the pole, and a light stripe along its upper side.
  for (int band : {14, 30, 42}) {
    cairo_new_path(cr);
    cairo_move_to(cr, lx[band] + (lx[band] - rx[band]), ly[band] + (ly[band] - ry[band]));
    cairo_line_to(cr, rx[band] - (lx[band] - rx[band]), ry[band] - (ly[band] - ry[band]));
    art::outline(cr, 10, pal::red);
  }
  cairo_new_path(cr);
  for (int i = 0; i <= kSteps; ++i) cairo_line_to(cr, lx[i] * 0.7 + rx[i] * 0.3, ly[i] * 0.7 + ry[i] * 0.3);
  art::outline(cr, 2.5, art::withAlpha(pal::white, 0.7));
  cairo_restore(cr);
  pole();
  art::outline(cr, 2.5);
  // Tip ring.
  circle(cr, tipX, tipY, 5.5);
  strokeKeep(cr, 7, pal::ink);
  art::outline(cr, 3, pal::gold);
  // Handle: a chunky red grip with ridges, a reel on its side and a knob at the end.
  cairo_new_path(cr);
  cairo_move_to(cr, 18, 18);
  cairo_line_to(cr, 70, 60);
  strokeKeep(cr, 30, pal::ink);
  art::outline(cr, 23, pal::red);
  for (int i = 1; i < 5; ++i) {
    const double t = i / 5.0;
    const double x = 18 + 52 * t, y = 18 + 42 * t;
    cairo_move_to(cr, x - 7, y + 9);
    cairo_line_to(cr, x + 7, y - 9);
  }
  art::outline(cr, 2.5, art::darker(pal::red, 0.35));
  cairo_move_to(cr, 22, 26);
  cairo_line_to(cr, 62, 58);
  art::outline(cr, 3.5, art::withAlpha(pal::white, 0.45));
  circle(cr, 14, 14, 12);
  art::fillRadial(cr, 10, 18, 14, art::lighter(pal::gold, 0.4), pal::goldDeep);
  art::outline(cr, 3.5);
  circle(cr, 76, 40, 17);
  art::fillRadial(cr, 72, 46, 18, art::lighter(pal::blue, 0.45), pal::blue);
  art::outline(cr, 3.5);
  circle(cr, 76, 40, 6);
  art::fill(cr, pal::white);
  art::outline(cr, 2.5);
  cairo_move_to(cr, 76, 40);
  cairo_line_to(cr, 92, 30);
  art::outline(cr, 4);
  circle(cr, 93, 29, 4.5);
  art::fill(cr, pal::yellow);
  art::outline(cr, 2.5);
}

FC_PICTURE("Splash_Title_Fishing.png") {
  const Lettering style{.size = 100, .condense = 1.05, .ink = 5, .rim = 7, .drop = 6};
  const std::vector<Rgba> colours = {pal::orange, pal::yellow, pal::lime, pal::teal};
  auto glyphs = lineOfLetters(cr, {"F", "i", "s", "h"}, style, 2, {2, 8, 0, 6}, {5, -4, 4, -5}, colours);
  paintWord(cr, glyphs, style, {0, 0, 480, 150});
}

FC_PICTURE("Splash_Title_Toy.png") {
  // "Carousel" rides on a gentle arch, each letter tilted along it like a seat on the ride.
  const Lettering style{.size = 100, .condense = 0.9, .ink = 3.5, .rim = 5, .drop = 5};
  auto glyphs =
      lineOfLetters(cr, {"C", "a", "r", "o", "u", "s", "e", "l"}, style, -4, {0}, {0},
                    {pal::red, pal::pink, pal::violet, pal::blue, pal::teal, pal::green, pal::orange, pal::red});
  const double width = glyphs.back().x + 30;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const double t = (glyphs[i].x + 20) / width * 2 - 1;  // -1 .. 1 across the word
    glyphs[i].y = 24 * (1 - t * t) + ((i % 2 == 0) ? 3 : -3);
    glyphs[i].tiltDeg = -7 * t;
  }
  paintWord(cr, glyphs, style, {0, 0, 300, 140});
}

FC_PICTURE("Splash_Title_Game.png") {
  // A row of rolling waves with a parade of little fish riding them.
  constexpr int kBumps = 8;
  constexpr double x0 = 22, x1 = 378, base = 6, crest = 30;
  const double r = (x1 - x0) / kBumps / 2;
  auto waves = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, base + 10);
    for (int i = 0; i < kBumps; ++i) cairo_arc_negative(cr, x0 + r * (2 * i + 1), crest, r, kPi, 0);
    cairo_arc_negative(cr, x1 - 10, base + 10, 10, 0, -kPi / 2);
    cairo_arc_negative(cr, x0 + 10, base + 10, 10, -kPi / 2, -kPi);
    cairo_close_path(cr);
  };
  waves();
  strokeKeep(cr, 8, pal::ink);
  art::fillVertical(cr, crest + r, art::lighter(pal::water, 0.2), base, pal::waterDeep);
  cairo_new_path(cr);
  for (int i = 0; i < kBumps; ++i) {
    // A white curl of foam on each crest.
    cairo_new_path(cr);
    cairo_arc_negative(cr, x0 + r * (2 * i + 1) + 2, crest + 1, r * 0.58, rad(170), rad(50));
    art::outline(cr, 4, art::withAlpha(pal::white, 0.9));
  }
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + 8, base + 9);
  cairo_line_to(cr, x1 - 8, base + 9);
  art::outline(cr, 3, art::withAlpha(art::darker(pal::waterDeep, 0.2), 0.5));
  const Rgba colours[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::violet};
  for (int i = 0; i < 5; ++i) {
    const double x = 62 + i * 69;
    const double y = (i % 2 == 0) ? 70 : 78;
    sideFish(cr, x, y, 58, colours[i], 1, (i % 2 == 0) ? 10 : -6, i % 2 == 1);
  }
  bubble(cr, 18, 78, 6);
  bubble(cr, 384, 86, 7);
  bubble(cr, 392, 64, 4);
}

FC_PICTURE("Splash_Dori.png") {
  // The string, with a float on it and a little fish hooked at the end.
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 300);
  cairo_line_to(cr, 30, 58);
  strokeKeep(cr, 4, art::withAlpha(pal::white, 0.7));
  art::outline(cr, 2.4, pal::ink);
  // Float.
  const double fy = 190;
  circle(cr, 30, fy, 13);
  art::fill(cr, pal::white);
  art::outline(cr, 3);
  cairo_new_path(cr);
  cairo_arc(cr, 30, fy, 13, 0, kPi);
  cairo_close_path(cr);
  art::fill(cr, pal::red);
  art::outline(cr, 3);
  art::gloss(cr, 25, fy + 7, 5, 3, 0.8);
  cairo_new_path(cr);
  art::roundedRect(cr, 27.5, fy + 12, 5, 10, 2.5);
  art::fill(cr, pal::yellow);
  art::outline(cr, 2.5);
  // Fish hanging head up, mouth on the hook at y 56.
  cairo_save(cr);
  cairo_translate(cr, 30, 30);
  cairo_rotate(cr, rad(90));
  sideFish(cr, 0, 0, 56, pal::gold, 1);
  cairo_restore(cr);
  circle(cr, 30, 58, 3);
  art::outline(cr, 2.4, pal::goldDeep);
}
