// The toy fish (eight designs, six pictures each) and the four seat cups they ride in.
//
// Registration that every picture here relies on (the fish canvas is 112 x 132):
// - the upright fish stands in its cup: its lower edge is the cup's front lip, lowest at
//   (56, 48); its mouth is centred on (56, 113);
// - the eye pictures are full-canvas overlays; their open eyes cover the painted lids with
//   at least 4 px to spare all round, because the seats place the eye a few pixels off;
// - the hanging fish has its mouth near (61, 118), where the line enters.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "art.hpp"
#include "draw.hpp"
#include "game_toys.hpp"

using namespace art;

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Pattern { Spots, Bands, Dots, Scales, Stripes, Stars, Hearts, Zigzag };

struct FishDesign {
  Rgba body;
  Rgba accent;  // pattern colour
  Rgba fin;
  Pattern pattern;
};

// Design k = index + 1: each is told apart by its colour and its pattern alone.
const FishDesign kDesigns[8] = {
    {hex(0xf24b4b), palette::white, hex(0xffb02e), Pattern::Spots},
    {hex(0xff8c1a), palette::white, hex(0xff5a36), Pattern::Bands},
    {hex(0xffd21f), hex(0x3d8bff), hex(0x4cc36a), Pattern::Dots},
    {hex(0x52c75a), hex(0xd6f77a), hex(0x2f9e8f), Pattern::Scales},
    {hex(0x3e8ef7), hex(0xffe14d), hex(0x7c5ce0), Pattern::Stripes},
    {hex(0x9a62e0), hex(0xffe14d), hex(0xff7eb6), Pattern::Stars},
    {hex(0xff7eb6), hex(0xffffff), hex(0xf2545b), Pattern::Hearts},
    {hex(0x1fc2b0), hex(0xffffff), hex(0x3e8ef7), Pattern::Zigzag},
};

// Where the upright fish's two eyes are painted, and how large the pieces are.
// The eyes sit low and apart enough that the open mouth's lower lip stays clear of them.
constexpr double kEyeY = 83, kEyeDx = 17.5, kLidHalf = 6, kEyeR = 11.5;
constexpr double kMouthX = 56, kMouthY = 113;

// The front lip every cup presents to its fish, in fish pixels: an ellipse arc through
// (56, 48) with the proportions of the cups' openings.
constexpr double kLipRx = 45, kLipRy = 10;
double lipY(double x) {
  double d = (x - 56) / kLipRx;
  return 48 + kLipRy * (1 - std::sqrt(std::max(0.0, 1 - d * d)));
}

// The upright body: lower edge on the lip, gently tapering sides, round crown.
void uprightBodyPath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  for (int i = 0; i <= 38; ++i) {
    double x = 18 + 2.0 * i;
    cairo_line_to(cr, x, lipY(x));
  }
  cairo_curve_to(cr, 97, 74, 96, 104, 86, 119);
  cairo_curve_to(cr, 78, 127, 66, 129, 56, 129);
  cairo_curve_to(cr, 46, 129, 34, 127, 26, 119);
  cairo_curve_to(cr, 16, 104, 15, 74, 18, lipY(18));
  cairo_close_path(cr);
}

// One side fin, a rounded leaf from (x0, y0) pointing outwards by dir (+1 right, -1 left).
void sideFin(cairo_t* cr, double x0, double y0, double dir, double size, Rgba colour, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, tilt * dir);
  cairo_scale(cr, dir, 1);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -size * 0.55);
  cairo_curve_to(cr, size * 0.7, -size * 0.7, size * 1.15, -size * 0.1, size * 1.05, size * 0.45);
  cairo_curve_to(cr, size * 0.7, size * 0.35, size * 0.35, size * 0.45, 0, size * 0.5);
  cairo_close_path(cr);
  cairo_restore(cr);
  fillVertical(cr, y0 - size, darker(colour, 0.12), y0 + size, lighter(colour, 0.2));
  outline(cr, 2.5);
  // Two soft ribs give the fin a toy-moulded look.
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, tilt * dir);
  cairo_scale(cr, dir, 1);
  cairo_move_to(cr, size * 0.15, -size * 0.15);
  cairo_line_to(cr, size * 0.75, 0.05 * size);
  cairo_move_to(cr, size * 0.15, size * 0.18);
  cairo_line_to(cr, size * 0.6, size * 0.3);
  cairo_restore(cr);
  outline(cr, 1.5, withAlpha(darker(colour, 0.4), 0.6));
}

// Fills the clip region (inside the box x0..x1, y0..y1) with the design's pattern.
void paintPattern(cairo_t* cr, const FishDesign& d, double x0, double y0, double x1, double y1, unsigned seed) {
  Rgba a = d.accent;
  cairo_new_path(cr);
  switch (d.pattern) {
    case Pattern::Spots: {
      // Irregular big spots, placed from a fixed seed so every run paints the same fish.
      Rng rng(seed);
      for (double y = y0 + 8; y < y1; y += 21)
        for (double x = x0 + ((static_cast<int>(y) / 21) % 2 ? 4 : 15); x < x1; x += 24) {
          double r = rng.uniform(4.5, 7.5);
          ellipse(cr, x + rng.uniform(-3, 3), y + rng.uniform(-3, 3), r, r * rng.uniform(0.8, 1));
        }
      fill(cr, withAlpha(a, 0.95));
      cairo_new_path(cr);
      break;
    }
    case Pattern::Bands: {
      for (double yc : {y0 + (y1 - y0) * 0.18, y0 + (y1 - y0) * 0.62}) {
        cairo_move_to(cr, x0 - 5, yc - 6);
        cairo_curve_to(cr, (x0 + x1) / 2 - 10, yc + 2, (x0 + x1) / 2 + 10, yc + 2, x1 + 5, yc - 6);
        cairo_line_to(cr, x1 + 5, yc + 4);
        cairo_curve_to(cr, (x0 + x1) / 2 + 10, yc + 12, (x0 + x1) / 2 - 10, yc + 12, x0 - 5, yc + 4);
        cairo_close_path(cr);
        fill(cr, a);
        outline(cr, 2.5, withAlpha(palette::ink, 0.8));
      }
      break;
    }
    case Pattern::Dots: {
      int row = 0;
      for (double y = y0 + 5; y < y1; y += 12, ++row)
        for (double x = x0 + (row % 2 ? 4 : 10); x < x1; x += 12) ellipse(cr, x, y, 3, 3);
      fill(cr, withAlpha(a, 0.9));
      cairo_new_path(cr);
      break;
    }
    case Pattern::Scales: {
      int row = 0;
      for (double y = y0 + 4; y < y1 + 8; y += 10, ++row)
        for (double x = x0 + (row % 2 ? 0 : 7); x < x1 + 8; x += 14) {
          cairo_new_sub_path(cr);
          cairo_arc_negative(cr, x, y, 7, kPi, 0);
        }
      outline(cr, 2.2, withAlpha(a, 0.9));
      break;
    }
    case Pattern::Stripes: {
      for (double x = x0 + 9; x < x1; x += 18) {
        roundedRect(cr, x - 3.5, y0 - 10, 7, y1 - y0 + 20, 3.5);
      }
      fill(cr, withAlpha(a, 0.95));
      cairo_new_path(cr);
      break;
    }
    case Pattern::Stars: {
      int row = 0;
      for (double y = y0 + 8; y < y1; y += 20, ++row)
        for (double x = x0 + (row % 2 ? 6 : 16); x < x1; x += 20) star(cr, x, y, 6, 2.8, row * 11.0);
      fill(cr, a);
      cairo_new_path(cr);
      break;
    }
    case Pattern::Hearts: {
      int row = 0;
      for (double y = y0 + 8; y < y1; y += 20, ++row)
        for (double x = x0 + (row % 2 ? 6 : 16); x < x1; x += 20) iconHeart(cr, {x, y, 12});
      fill(cr, withAlpha(a, 0.9));
      cairo_new_path(cr);
      break;
    }
    case Pattern::Zigzag: {
      for (double yc : {y0 + (y1 - y0) * 0.2, y0 + (y1 - y0) * 0.55}) {
        cairo_move_to(cr, x0 - 6, yc);
        bool up = true;
        for (double x = x0; x <= x1 + 12; x += 9, up = !up) cairo_line_to(cr, x, yc + (up ? 6 : -6));
        outline(cr, 5, a);
      }
      break;
    }
  }
}

void blush(cairo_t* cr, double x, double y) { softShadow(cr, x, y, 8, 5, hex(0xff5a8a, 0.5)); }

// Closed eye: a gentle arc round the eye's centre, small enough for the open eye to cover it
// even when the overlay sits 4 px off.
void lid(cairo_t* cr, double x, double y) {
  cairo_new_path(cr);
  cairo_arc_negative(cr, x, y - 2.5, kLidHalf, kPi * 0.92, kPi * 0.08);
  outline(cr, 2.5);
}

// Open eye with the pupil looking up towards the rod; r is the white's radius.
void openEye(cairo_t* cr, double x, double y, double r, double lookX = 0) {
  cairo_new_path(cr);
  ellipse(cr, x, y, r, r * 1.06);
  fillRadial(cr, x - r * 0.3, y + r * 0.35, r * 1.3, palette::white, hex(0xe4ecf7));
  outline(cr, 2.2);
  double px = x + lookX, py = y + r * 0.22;
  ellipse(cr, px, py, r * 0.55, r * 0.6);
  fillRadial(cr, px, py + r * 0.2, r * 0.7, hex(0x4b3a6b), hex(0x221633));
  cairo_new_path(cr);
  ellipse(cr, px - r * 0.2, py + r * 0.25, r * 0.2, r * 0.2);
  fill(cr, palette::white);
  cairo_new_path(cr);
  ellipse(cr, px + r * 0.2, py - r * 0.2, r * 0.09, r * 0.09);
  fill(cr, withAlpha(palette::white, 0.8));
  cairo_new_path(cr);
}

Rgba lipColour(const FishDesign& d) { return mix(d.body, hex(0xff4f7b), 0.72); }

void paintUprightFish(cairo_t* cr, const FishDesign& d, unsigned seed, bool open) {
  // Fins first, so the body overlaps their roots.
  sideFin(cr, 93, 70, 1, 15, d.fin, 0.25);
  sideFin(cr, 19, 70, -1, 15, d.fin, 0.25);

  cairo_new_path(cr);
  uprightBodyPath(cr);
  fillVertical(cr, 48, darker(d.body, 0.12), 129, lighter(d.body, 0.18));
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  paintPattern(cr, d, 16, 48, 96, 130, seed);
  // A soft light glow behind the face, so eyes and mouth stand out from any pattern.
  softShadow(cr, 56, 96, 36, 30, withAlpha(lighter(d.body, 0.6), 0.75));
  // Round-body shading: darker flanks, a soft shine on the upper left.
  cairo_pattern_t* side = cairo_pattern_create_linear(16, 0, 96, 0);
  cairo_pattern_add_color_stop_rgba(side, 0, palette::ink.r, palette::ink.g, palette::ink.b, 0.22);
  cairo_pattern_add_color_stop_rgba(side, 0.25, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(side, 0.75, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(side, 1, palette::ink.r, palette::ink.g, palette::ink.b, 0.26);
  cairo_set_source(cr, side);
  cairo_paint(cr);
  cairo_pattern_destroy(side);
  gloss(cr, 33, 112, 9, 12, 0.55);
  cairo_restore(cr);
  uprightBodyPath(cr);
  outline(cr, 3.2);

  blush(cr, 31, 73);
  blush(cr, 81, 73);
  lid(cr, 56 - kEyeDx, kEyeY);
  lid(cr, 56 + kEyeDx, kEyeY);

  Rgba lip = lipColour(d);
  if (open) {
    // Wide-open gape: a round lip ring (about 38 x 31 overall) round a dark throat whose
    // opening is about 28 x 23, spanning y 101..125.
    ellipse(cr, kMouthX, kMouthY, 17.5, 14.5);
    fillVertical(cr, kMouthY - 14, darker(lip, 0.1), kMouthY + 14, lighter(lip, 0.25));
    outline(cr, 2.5);
    ellipse(cr, kMouthX, kMouthY, 13.5, 11.5);
    fillVertical(cr, kMouthY - 11, hex(0x7a1f3d), kMouthY + 11, hex(0x3a0f24));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    ellipse(cr, kMouthX, kMouthY - 10, 9.5, 6);
    fill(cr, hex(0xff7a9c));
    cairo_restore(cr);
    cairo_new_path(cr);
    ellipse(cr, kMouthX, kMouthY, 13.5, 11.5);
    outline(cr, 1.8, darker(lip, 0.55));
    gloss(cr, kMouthX - 6, kMouthY + 11.8, 5, 1.8, 0.75);
  } else {
    // Shut: small pursed lips, a kiss-shape that reads as closed at any size.
    ellipse(cr, kMouthX, kMouthY + 1, 11, 6.5);
    fillVertical(cr, kMouthY - 6, darker(lip, 0.08), kMouthY + 7, lighter(lip, 0.3));
    outline(cr, 2.6);
    cairo_move_to(cr, kMouthX - 7, kMouthY + 1.5);
    cairo_curve_to(cr, kMouthX - 3, kMouthY - 0.5, kMouthX + 3, kMouthY - 0.5, kMouthX + 7, kMouthY + 1.5);
    outline(cr, 2.0);
    gloss(cr, kMouthX - 3, kMouthY + 5, 4, 1.6, 0.7);
  }
}

void paintUprightEyes(cairo_t* cr, bool open) {
  // The gaping fish looks a little more surprised: rounder, larger whites.
  double r = open ? kEyeR + 0.8 : kEyeR;
  openEye(cr, 56 - kEyeDx, kEyeY + (open ? 0.5 : 0), r, 0.6);
  openEye(cr, 56 + kEyeDx, kEyeY + (open ? 0.5 : 0), r, -0.6);
}

// Hanging fish: a spine curve from the mouth down to the tail, with a width profile.
struct Spine {
  double p[4][2] = {{61, 110}, {63, 86}, {44, 62}, {58, 32}};
  void at(double t, double& x, double& y, double& nx, double& ny) const {
    double u = 1 - t;
    double b[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
    double db[4] = {-3 * u * u, 3 * u * u - 6 * u * t, 6 * u * t - 3 * t * t, 3 * t * t};
    x = y = 0;
    double dx = 0, dy = 0;
    for (int i = 0; i < 4; ++i) {
      x += b[i] * p[i][0];
      y += b[i] * p[i][1];
      dx += db[i] * p[i][0];
      dy += db[i] * p[i][1];
    }
    double len = std::hypot(dx, dy);
    // Normal pointing to the fish's right-hand side on the picture (left of travel).
    nx = -dy / len;
    ny = dx / len;
  }
  static double halfWidth(double t) {
    // Round head, widest just below the eyes, tapering to the tail's root.
    double head = std::sin(std::min(1.0, t / 0.2) * kPi / 2);
    return 19 + 15 * head * (1 - 0.85 * t) - 10 * t;
  }
};

void hangingBodyPath(cairo_t* cr, const Spine& s) {
  const int n = 40;
  std::vector<double> left, right;
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n, x, y, nx, ny;
    s.at(t, x, y, nx, ny);
    double w = Spine::halfWidth(t);
    right.push_back(x - nx * w);
    right.push_back(y - ny * w);
    left.push_back(x + nx * w);
    left.push_back(y + ny * w);
  }
  cairo_new_sub_path(cr);
  // Down one side, round the tail root, up the other, then a round crown over the mouth.
  for (int i = 0; i <= n; ++i) cairo_line_to(cr, left[2 * i], left[2 * i + 1]);
  for (int i = n; i >= 0; --i) cairo_line_to(cr, right[2 * i], right[2 * i + 1]);
  double x0, y0, nx, ny;
  s.at(0, x0, y0, nx, ny);
  double w0 = Spine::halfWidth(0);
  // Round crown: the curve rises about 0.7 w0 above the spine's first point.
  cairo_curve_to(cr, x0 - nx * w0 + 1, y0 + w0 * 0.95, x0 + nx * w0 - 1, y0 + w0 * 0.95, left[0], left[1]);
  cairo_close_path(cr);
}

void tailFin(cairo_t* cr, const FishDesign& d, const Spine& s) {
  double x, y, nx, ny;
  s.at(1, x, y, nx, ny);
  cairo_new_path(cr);
  cairo_move_to(cr, x - 7, y + 6);
  cairo_curve_to(cr, x - 16, y - 6, x - 26, y - 18, x - 20, y - 27);
  cairo_curve_to(cr, x - 12, y - 20, x - 4, y - 18, x + 1, y - 12);
  cairo_curve_to(cr, x + 8, y - 20, x + 16, y - 23, x + 24, y - 24);
  cairo_curve_to(cr, x + 24, y - 12, x + 16, y - 2, x + 7, y + 6);
  cairo_close_path(cr);
  fillVertical(cr, y - 26, darker(d.fin, 0.1), y + 6, lighter(d.fin, 0.2));
  outline(cr, 2.8);
  cairo_move_to(cr, x, y - 4);
  cairo_line_to(cr, x - 14, y - 18);
  cairo_move_to(cr, x + 2, y - 5);
  cairo_line_to(cr, x + 15, y - 17);
  outline(cr, 1.6, withAlpha(darker(d.fin, 0.4), 0.6));
}

// Positions of the hanging fish's eyes on its head.
void hangingEyeCentres(const Spine& s, double xy[4]) {
  double x, y, nx, ny;
  s.at(0.2, x, y, nx, ny);
  xy[0] = x - nx * 12;
  xy[1] = y - ny * 12 + 1;
  xy[2] = x + nx * 12;
  xy[3] = y + ny * 12 + 1;
}

void paintHangingFish(cairo_t* cr, const FishDesign& d, unsigned seed) {
  Spine s;
  tailFin(cr, d, s);
  double x, y, nx, ny;
  s.at(0.42, x, y, nx, ny);
  // Fins flap out and up, as if the fish wriggles on the line.
  sideFin(cr, x - nx * 20, y - ny * 20, -1, 13, d.fin, -0.5);
  sideFin(cr, x + nx * 20, y + ny * 20, 1, 13, d.fin, -0.5);

  cairo_new_path(cr);
  hangingBodyPath(cr, s);
  fillVertical(cr, 30, darker(d.body, 0.12), 124, lighter(d.body, 0.18));
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  paintPattern(cr, d, 20, 26, 100, 126, seed + 7);
  double eyes[4];
  hangingEyeCentres(s, eyes);
  softShadow(cr, (eyes[0] + eyes[2]) / 2, (eyes[1] + eyes[3]) / 2 + 6, 30, 26, withAlpha(lighter(d.body, 0.6), 0.75));
  gloss(cr, 48, 108, 8, 10, 0.5);
  cairo_restore(cr);
  hangingBodyPath(cr, s);
  outline(cr, 3.2);

  blush(cr, eyes[0] - 3, eyes[1] - 11);
  blush(cr, eyes[2] + 3, eyes[3] - 11);
  lid(cr, eyes[0], eyes[1]);
  lid(cr, eyes[2], eyes[3]);
  // Round "O" mouth clamped on the line.
  Rgba lip = lipColour(d);
  ellipse(cr, 61, 118, 8.5, 7);
  fill(cr, lip);
  outline(cr, 2.6);
  ellipse(cr, 61, 118, 4, 3.2);
  fill(cr, hex(0x4a1530));
  cairo_new_path(cr);
}

void paintHangingEyes(cairo_t* cr) {
  Spine s;
  double eyes[4];
  hangingEyeCentres(s, eyes);
  openEye(cr, eyes[0], eyes[1], kEyeR + 0.5, 0.8);
  openEye(cr, eyes[2], eyes[3], kEyeR + 0.5, -0.8);
}

// Registers the six pictures of every design.
const bool kFishRegistered = [] {
  for (int k = 1; k <= 8; ++k) {
    const FishDesign& d = kDesigns[k - 1];
    unsigned seed = 1000u + static_cast<unsigned>(k);
    std::string n = std::to_string(k);
    Registrar(n + "Toy_Fish2.png", [&d, seed](cairo_t* cr) { paintUprightFish(cr, d, seed, false); });
    Registrar(n + "Toy_Fish2eye.png", [](cairo_t* cr) { paintUprightEyes(cr, false); });
    Registrar(n + "Toy_Fish.png", [&d, seed](cairo_t* cr) { paintUprightFish(cr, d, seed, true); });
    Registrar(n + "Toy_Fish_eye.png", [](cairo_t* cr) { paintUprightEyes(cr, true); });
    Registrar(n + "Toy_Fish3.png", [&d, seed](cairo_t* cr) { paintHangingFish(cr, d, seed); });
    Registrar(n + "Toy_Fish3eye.png", [](cairo_t* cr) { paintHangingEyes(cr); });
  }
  return true;
}();

// A seat cup: opening ellipse whose front lip is at lipY, bowl wall down to y 0.
struct Cup {
  double cx, lipY, rx, ry;
};

void paintCup(cairo_t* cr, Cup c, Rgba colour, Rgba band) {
  double oy = c.lipY + c.ry;  // opening centre
  double bottomRx = c.rx * 0.66;
  auto wall = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, c.cx - c.rx, oy);
    cairo_curve_to(cr, c.cx - c.rx * 1.02, oy - c.lipY * 0.8, c.cx - bottomRx - c.rx * 0.16, 2.5, c.cx - bottomRx, 2);
    cairo_curve_to(cr, c.cx - bottomRx * 0.5, 0.8, c.cx + bottomRx * 0.5, 0.8, c.cx + bottomRx, 2);
    cairo_curve_to(cr, c.cx + bottomRx + c.rx * 0.16, 2.5, c.cx + c.rx * 1.02, oy - c.lipY * 0.8, c.cx + c.rx, oy);
    // Along the front half of the opening back to the start.
    cairo_save(cr);
    cairo_translate(cr, c.cx, oy);
    cairo_scale(cr, c.rx, c.ry);
    cairo_arc_negative(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
  };
  // Inside of the cup (seen through the opening, mostly hidden behind the fish).
  cairo_new_path(cr);
  ellipse(cr, c.cx, oy, c.rx, c.ry);
  Rgba inside = mix(colour, band, 0.3);
  fillVertical(cr, oy - c.ry, darker(inside, 0.35), oy + c.ry, darker(inside, 0.12));
  outline(cr, 3);
  wall();
  fillVertical(cr, 0, darker(colour, 0.14), oy, lighter(colour, 0.3));
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // A coloured band that follows the cup's curve, with white dots on it.
  double by = c.lipY * 0.48, bh = std::max(4.5, c.lipY * 0.4);
  auto frontArc = [&](double y, double rx, bool reverse) {
    cairo_save(cr);
    cairo_translate(cr, c.cx, y);
    cairo_scale(cr, rx, c.ry * 0.95);
    if (reverse)
      cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    else
      cairo_arc_negative(cr, 0, 0, 1, 2 * kPi, kPi);
    cairo_restore(cr);
  };
  cairo_new_sub_path(cr);
  frontArc(by + c.ry * 0.95 + bh / 2, c.rx * 1.2, true);
  frontArc(by + c.ry * 0.95 - bh / 2, c.rx * 1.2, false);
  cairo_close_path(cr);
  fill(cr, band);
  cairo_new_path(cr);
  for (int i = -3; i <= 3; ++i) {
    double t = kPi * 1.5 + i * 0.3;
    double x = c.cx + c.rx * 0.95 * std::cos(t);
    double y = by + c.ry * 0.95 + c.ry * 0.95 * std::sin(t);
    ellipse(cr, x, y, bh * 0.24 * std::max(0.5, std::fabs(std::sin(t))), bh * 0.24);
  }
  fill(cr, withAlpha(palette::white, 0.9));
  cairo_new_path(cr);
  gloss(cr, c.cx - c.rx * 0.55, c.lipY * 0.6, c.rx * 0.14, c.lipY * 0.32, 0.7);
  cairo_restore(cr);
  wall();
  outline(cr, 3);
  // Rolled lip: a light band along the front edge of the opening.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, c.cx, oy);
  cairo_scale(cr, c.rx - 1.5, c.ry - 1.2);
  cairo_arc_negative(cr, 0, 0, 1, -0.15, kPi + 0.15);
  cairo_restore(cr);
  outline(cr, 2.2, withAlpha(lighter(colour, 0.7), 0.9));
}

const Rgba kCupColour = hex(0xfff3d6);

// One seat cup: its opening's half-axes and the colour of its band. The cup is centred on its
// canvas, and its front lip is where the game stands the fish in it.
struct CupDesign {
  const char* picture;
  double rx, ry;
  Rgba band;
};

// clang-format off
const CupDesign kCups[] = {
    // picture                    rx    ry    band
    {"Fishing_Dish1_1.png",      47,   10.5, hex(0xf2545b)},
    {"Fishing_Dish2_1.png",      48,   10.5, hex(0x4d96ff)},
    {"Fishing_Dish2_1_1_1.png",  33.5,  7.5, hex(0xffa62b)},
    {"Fishing_Dish3_1.png",      38,    8.5, hex(0x9b6bde)},
};
// clang-format on

// The lowest point of the upright fish's lower edge, in fish pixels (see the top of the file).
constexpr double kFishLipY = 48;

void paintCupDesign(cairo_t* cr, const CupDesign& d) {
  const std::optional<toys::StandingFish> fish = toys::fishInCup(d.picture);
  const assets::PictureEntry* canvas = assets::findPicture(d.picture);
  const assets::PictureEntry* fishCanvas = assets::findPicture(toys::seatedFish(1, false).body);
  if (!fish || !canvas || !fishCanvas) {
    std::fprintf(stderr, "artgen: no theme stands a fish in %s\n", d.picture);
    return;
  }
  const double lipY = fish->centreY + fish->scale * (kFishLipY - fishCanvas->height / 2.0);
  paintCup(cr, {canvas->width / 2.0, lipY, d.rx, d.ry}, kCupColour, d.band);
}

const bool kCupsRegistered = [] {
  for (const CupDesign& d : kCups) Registrar(d.picture, [&d](cairo_t* cr) { paintCupDesign(cr, d); });
  return true;
}();

}  // namespace
