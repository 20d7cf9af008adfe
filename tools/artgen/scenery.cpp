/*
 * Draws cartoon sea scenery and sign shapes with cairo, from clouds and bubbles to sand, coral,
 * fish, boards and banners. Each painter builds a path on the shared context, fills or strokes it,
 * then layers smaller details on top, so statement order decides what covers what. Larger y is
 * treated as up: plants grow by adding to y and the sand fills from 0 to its top. paintSeaBed
 * composes the underwater painters from the lists in a SeaBed. The current path is state that
 * passes between calls, which is why it is reset so often.
 */
#include "scenery.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace front {

// Adds to the current path without painting, so several circles can share one fill.
void circle(cairo_t* cr, double cx, double cy, double r) { art::ellipse(cr, cx, cy, r, r); }

// Strokes but keeps the path, so a caller can lay a narrower stroke or a fill over the same shape.
// The round joins, round caps, width and colour stay set on the context afterwards.
void strokeKeep(cairo_t* cr, double width, Rgba c) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  art::setColour(cr, c);
  cairo_stroke_preserve(cr);
}

// The shape is laid out for w = 100 and scaled by u. At that size it spans about -61 to 60 around
// cx, so w is a nominal size, not the exact width.
void cloud(cairo_t* cr, double cx, double cy, double w) {
  const double u = w / 100.0;
  struct Puff {
    double x, y, r;
  };
  const Puff puffs[] = {{-30, 2, 21}, {-2, 15, 29}, {29, 5, 21}, {47, -6, 12}, {-49, -6, 12}};
  auto shapes = [&](double grow) {
    cairo_new_path(cr);
    // The halo puts all parts in one path because its colour is translucent; separate fills would
    // build up where parts overlap. The grow margin is not scaled by u, so the rim stays 3 units
    // at any cloud size.
    for (const auto& p : puffs) circle(cr, cx + p.x * u, cy + p.y * u, p.r * u + grow);
    art::roundedRect(cr, cx - 60 * u - grow, cy - 16 * u - grow, 120 * u + 2 * grow, 24 * u + 2 * grow, 12 * u + grow);
  };
  // Each part is filled separately; the union of opaque parts needs no path arithmetic.
  shapes(3.0);
  art::fill(cr, art::withAlpha(hex(0x9fd6f0), 0.7));
  cairo_new_path(cr);
  for (const auto& p : puffs) {
    cairo_new_path(cr);
    circle(cr, cx + p.x * u, cy + p.y * u, p.r * u);
    // Every part uses the same gradient ends, not its own bounds, so shades match where parts
    // overlap. The upper end is the top of the tallest puff: 15 + 29 = 44.
    art::fillVertical(cr, cy + 44 * u, pal::white, cy - 16 * u, hex(0xdff1fb));
  }
  cairo_new_path(cr);
  art::roundedRect(cr, cx - 60 * u, cy - 16 * u, 120 * u, 24 * u, 12 * u);
  art::fillVertical(cr, cy + 44 * u, pal::white, cy - 16 * u, hex(0xdff1fb));
  cairo_new_path(cr);
}

void bubble(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_new_path(cr);
  circle(cr, cx, cy, r);
  art::fill(cr, art::withAlpha(pal::white, 0.16 * alpha));
  // The rim is 16% of the radius with a floor of 1.4: r = 20 gives 3.2, while r = 5 would give 0.8
  // and gets 1.4.
  art::outline(cr, std::max(1.4, r * 0.16), art::withAlpha(pal::white, 0.8 * alpha));
  art::ellipse(cr, cx - r * 0.36, cy + r * 0.36, r * 0.26, r * 0.18);
  art::fill(cr, art::withAlpha(pal::white, 0.9 * alpha));
  cairo_new_path(cr);
}

void seaGrass(cairo_t* cr, double x, double y, double h, double sway, double w, Rgba c) {
  constexpr int kSteps = 40;
  std::vector<double> cx(kSteps + 1), cy(kSteps + 1), half(kSteps + 1);
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    // The offset is zero at t = 0, so the root stays at x while the blade swings through 1.1 sine
    // waves above it.
    cx[i] = x + sway * std::sin(t * kPi * 2.2) * std::pow(t, 0.6);
    cy[i] = y + h * t;
    // Tapers to a quarter of the base width: w = 20 gives a half width of 10 at the root and 2.5
    // at the tip.
    half[i] = w / 2 * (1 - 0.75 * t);
  }
  cairo_new_path(cr);
  // With an empty path, the first cairo_line_to acts as a move. The outline runs up the left edge,
  // round the tip and back down the right edge.
  for (int i = 0; i <= kSteps; ++i) cairo_line_to(cr, cx[i] - half[i], cy[i]);
  cairo_arc(cr, cx[kSteps], cy[kSteps], half[kSteps], kPi, 0);
  for (int i = kSteps; i >= 0; --i) cairo_line_to(cr, cx[i] + half[i], cy[i]);
  cairo_close_path(cr);
  art::fillVertical(cr, y + h, art::lighter(c, 0.25), y, art::darker(c, 0.2));
  art::outline(cr, 3, art::darker(c, 0.5));
  cairo_new_path(cr);
  for (int i = 2; i < kSteps - 2; ++i) cairo_line_to(cr, cx[i] - half[i] * 0.25, cy[i]);
  art::outline(cr, 2, art::withAlpha(art::lighter(c, 0.6), 0.7));
}

void coral(cairo_t* cr, double x, double y, double s, Rgba c) {
  // A segment from (x0, y0) to (x1, y1) with stroke width w, in units scaled by s. Branches start
  // on or at the end of another segment so the coral stays joined.
  struct Branch {
    double x0, y0, x1, y1, w;
  };
  const Branch branches[] = {{0, 0, 0, 40, 15},   {0, 24, -26, 52, 11}, {-26, 52, -30, 76, 9}, {-26, 52, -44, 66, 8},
                             {0, 40, 10, 74, 10}, {0, 18, 28, 44, 11},  {28, 44, 42, 62, 8},   {28, 44, 24, 70, 8}};
  // All dark strokes go down before any coloured one, otherwise the rim of one branch would cut
  // across its neighbour at a joint. The extra 6 leaves 3 units of rim per side, whatever s is.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& b : branches) {
      cairo_new_path(cr);
      cairo_move_to(cr, x + b.x0 * s, y + b.y0 * s);
      cairo_line_to(cr, x + b.x1 * s, y + b.y1 * s);
      art::outline(cr, b.w * s + (pass == 0 ? 6 : 0), pass == 0 ? art::darker(c, 0.55) : c);
    }
  }
  for (const auto& b : branches) {
    circle(cr, x + b.x1 * s - b.w * s * 0.12, y + b.y1 * s + b.w * s * 0.1, b.w * s * 0.22);
    art::fill(cr, art::withAlpha(art::lighter(c, 0.6), 0.9));
    cairo_new_path(cr);
  }
}

// Drawn in local units about 110 long with the nose towards +x, then scaled to len. dir should be
// 1 or -1, and neither it nor len may be zero, since that makes the scale unusable.
void sideFish(cairo_t* cr, double cx, double cy, double len, Rgba body, int dir, double tiltDeg, bool stripes) {
  const double k = len / 110.0;
  // Divided by k so that the later scaling cancels out and outlines stay 3.2 units thick on small
  // and large fish alike.
  const double line = 3.2 / k;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(tiltDeg));
  // The mirror applies before the tilt, so a positive tilt lifts the nose when dir is 1 and lowers
  // it when dir is -1.
  cairo_scale(cr, dir * k, k);
  auto bodyPath = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 54, 2);
    cairo_curve_to(cr, 54, 30, 20, 38, -6, 32);
    cairo_curve_to(cr, -26, 27, -36, 12, -36, 0);
    cairo_curve_to(cr, -36, -12, -26, -27, -6, -32);
    cairo_curve_to(cr, 20, -38, 54, -26, 54, 2);
    cairo_close_path(cr);
  };
  const Rgba finColour = art::mix(body, pal::orange, 0.2);
  // Tail and top fin sit behind the body.
  cairo_new_path(cr);
  cairo_move_to(cr, -28, 4);
  cairo_curve_to(cr, -40, 16, -52, 28, -58, 26);
  cairo_curve_to(cr, -53, 10, -53, -10, -58, -26);
  cairo_curve_to(cr, -52, -28, -40, -16, -28, -4);
  cairo_close_path(cr);
  art::fillVertical(cr, 26, art::lighter(finColour, 0.2), -26, art::darker(finColour, 0.15));
  art::outline(cr, line);
  cairo_move_to(cr, -16, 28);
  cairo_curve_to(cr, -12, 48, 12, 50, 20, 32);
  cairo_close_path(cr);
  art::fill(cr, art::lighter(finColour, 0.1));
  art::outline(cr, line);
  bodyPath();
  art::fillVertical(cr, 34, art::lighter(body, 0.3), -34, art::darker(body, 0.1));
  cairo_save(cr);
  // Confines the back shading, stripes and gloss to the body. Clipping consumes the path, so
  // bodyPath runs again for the outline, which is drawn after the restore to keep its full width.
  cairo_clip(cr);
  art::ellipse(cr, 12, -32, 46, 17);
  art::fill(cr, art::withAlpha(art::lighter(body, 0.65), 0.85));
  cairo_new_path(cr);
  if (stripes) {
    // Two white bands with soft ink edges, like a clownfish.
    for (double sx : {-18.0, 3.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, sx, 40);
      cairo_curve_to(cr, sx + 5, 14, sx + 5, -14, sx, -40);
      // Ink at 13 under white at 9 leaves a 2 unit edge on both sides of the band. The band ends
      // overshoot the body and are trimmed by the clip.
      strokeKeep(cr, 13, art::withAlpha(pal::ink, 0.75));
      art::outline(cr, 9, pal::white);
    }
  }
  art::gloss(cr, 10, 22, 28, 8, 0.5);
  cairo_restore(cr);
  bodyPath();
  art::outline(cr, line);
  // Side fin.
  cairo_move_to(cr, 8, -4);
  cairo_curve_to(cr, -4, 4, -20, -2, -22, -12);
  cairo_curve_to(cr, -12, -18, 2, -16, 8, -4);
  cairo_close_path(cr);
  art::fill(cr, art::darker(finColour, 0.12));
  art::outline(cr, line * 0.8);
  // Eye, cheek and smile.
  circle(cr, 30, 9, 12);
  art::fill(cr, pal::white);
  art::outline(cr, line * 0.8);
  circle(cr, 33, 8, 7);
  art::fill(cr, pal::ink);
  cairo_new_path(cr);
  circle(cr, 35.5, 11, 2.8);
  art::fill(cr, pal::white);
  cairo_new_path(cr);
  art::ellipse(cr, 34, -10, 6, 4);
  art::fill(cr, art::withAlpha(pal::pink, 0.7));
  cairo_new_path(cr);
  cairo_move_to(cr, 43, -7);
  cairo_curve_to(cr, 46, -12, 51, -11, 53, -6);
  art::outline(cr, line * 0.85);
  cairo_restore(cr);
}

void seaFloor(cairo_t* cr, double width, double top, std::uint32_t seed) {
  Scatter rnd(seed);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, top - 12);
  cairo_curve_to(cr, width * 0.2, top + 14, width * 0.35, top - 24, width * 0.55, top - 4);
  cairo_curve_to(cr, width * 0.72, top + 12, width * 0.86, top - 18, width, top + 2);
  cairo_line_to(cr, width, 0);
  cairo_close_path(cr);
  art::fillVertical(cr, top + 10, hex(0xffe2a3), 0, hex(0xf0b867));
  strokeKeep(cr, 4, hex(0xffefc8));
  cairo_new_path(cr);
  for (int i = 0; i < 18; ++i) {
    // Pebble centres stay at or below top - 30, under the lowest control point of the sand edge,
    // top - 24. The ranges need width above 20 and top above 38. Adding or reordering draws from
    // rnd changes the pebbles that follow.
    const double x = rnd.range(10, width - 10), y = rnd.range(8, top - 30);
    const double r = rnd.range(4, 9);
    art::ellipse(cr, x, y, r * 1.3, r);
    art::fill(cr, art::mix(hex(0xe0a45a), hex(0xc98c4a), rnd.next()));
    cairo_new_path(cr);
  }
}

void starfish(cairo_t* cr, double cx, double cy, double r, double tilt, Rgba c) {
  cairo_new_path(cr);
  art::star(cr, cx, cy, r, r * 0.48, tilt);
  // Wide ink, then narrower colour on the same path, rounds the arms and leaves a 3 unit rim: r =
  // 50 strokes 20, then 14. The strokes reach beyond r, so leave room around the star.
  strokeKeep(cr, r * 0.28 + 6, pal::ink);
  strokeKeep(cr, r * 0.28, c);
  art::fill(cr, c);
  cairo_new_path(cr);
  for (int i = 0; i < 5; ++i) {
    // Five dots, 72 degrees apart and half of r from the centre, turn with tilt, which is in
    // degrees.
    const double a = rad(90 + tilt + i * 72);
    circle(cr, cx + r * 0.5 * std::cos(a), cy + r * 0.5 * std::sin(a), r * 0.08);
    art::fill(cr, art::lighter(c, 0.6));
    cairo_new_path(cr);
  }
}

// Paints back to front: sand, grass, coral, starfish, fish. Within a list, later rows cover
// earlier ones.
void paintSeaBed(cairo_t* cr, const SeaBed& bed) {
  seaFloor(cr, bed.width, bed.top, bed.seed);
  for (const GrassRow& g : bed.grass) seaGrass(cr, g.x, g.y, g.height, g.sway, g.width, g.colour);
  for (const CoralRow& c : bed.corals) coral(cr, c.x, c.y, c.scale, c.colour);
  for (const StarfishRow& s : bed.starfish) starfish(cr, s.x, s.y, s.radius, s.tilt, s.colour);
  for (const SwimmerRow& f : bed.fish) sideFish(cr, f.x, f.y, f.length, f.body, f.dir, f.tilt, f.stripes);
}

void board(cairo_t* cr, Box b, Rgba frame, double radius) {
  art::softShadow(cr, b.x + b.w / 2, b.y + b.h * 0.45 - 8, b.w * 0.56, b.h * 0.56, art::withAlpha(pal::shadow, 0.35));
  cairo_new_path(cr);
  art::roundedRect(cr, b.x, b.y, b.w, b.h, radius);
  art::fillVertical(cr, b.y + b.h, art::lighter(frame, 0.2), b.y, art::darker(frame, 0.12));
  art::outline(cr, 5);
  const double f = 16;
  // The panel is inset by the 16 unit frame, with a tighter corner: radius 24 becomes 14.4. The
  // box must be larger than 32 both ways and radius at least 9.6, or these values turn negative.
  art::roundedRect(cr, b.x + f, b.y + f, b.w - 2 * f, b.h - 2 * f, radius - f * 0.6);
  art::fillVertical(cr, b.y + b.h, pal::cream, b.y, hex(0xfbe8c4));
  art::outline(cr, 3.5, art::darker(frame, 0.3));
  // Little studs on the frame, like screws on a wooden toy.
  for (double sx : {b.x + f / 2 + 4, b.x + b.w - f / 2 - 4}) {
    for (double sy : {b.y + f / 2 + 4, b.y + b.h - f / 2 - 4}) {
      circle(cr, sx, sy, 4);
      art::fill(cr, art::lighter(frame, 0.55));
      art::outline(cr, 1.5, art::darker(frame, 0.35));
    }
  }
}

void banner(cairo_t* cr, double cx, double cy, double w, double h, Rgba c) {
  const double tail = h * 0.55;
  for (int side : {-1, 1}) {
    // Tails start 12 units inside the body, which is painted later and hides the joint. With cx =
    // 0, w = 200 and h = 40, the right tail runs from 88 to 122 and its notch cuts back to 112.1.
    const double x0 = cx + side * (w / 2 - 12);
    const double x1 = cx + side * (w / 2 + tail);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, cy + h * 0.3);
    cairo_line_to(cr, x1, cy + h * 0.3);
    cairo_line_to(cr, x1 - side * tail * 0.45, cy - h * 0.1);
    cairo_line_to(cr, x1, cy - h * 0.5);
    cairo_line_to(cr, x0, cy - h * 0.5);
    cairo_close_path(cr);
    art::fill(cr, art::darker(c, 0.25));
    art::outline(cr, 3.5);
  }
  cairo_new_path(cr);
  art::roundedRect(cr, cx - w / 2, cy - h / 2 + 4, w, h - 4, 14);
  art::fillVertical(cr, cy + h / 2, art::lighter(c, 0.3), cy - h / 2, art::darker(c, 0.08));
  art::outline(cr, 4);
  art::gloss(cr, cx, cy + h * 0.28, w * 0.4, h * 0.14, 0.5);
}

}  // namespace front
