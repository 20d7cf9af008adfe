// Play-scene pictures: backdrops, title bands, badges, buttons, popups, stars, rod, line,
// hook and net. Sizes and registration points are the ones the play scene's layout needs.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.hpp"
#include "draw.hpp"

using namespace art;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Each theme's own colour, used by its title band and badges.
constexpr const Rgba* kThemeColour = palette::themes;

void menuButton(cairo_t* cr, Rgba face, IconPath icon) {
  IconSlot s = roundButton(cr, 42, 42, 41, face);
  paintIcon(cr, s, icon, palette::white, darker(face, 0.35));
}

void popupButton(cairo_t* cr, Rgba face, IconPath icon) {
  IconSlot s = roundButton(cr, 65, 65, 63, face);
  paintIcon(cr, s, icon, palette::white, darker(face, 0.35));
}

void goldStar(cairo_t* cr, double cx, double cy, double r, double tilt) {
  cairo_new_path(cr);
  star(cr, cx, cy, r, r * 0.52, tilt);
  outline(cr, 9.0);
  star(cr, cx, cy, r, r * 0.52, tilt);
  fillVertical(cr, cy - r, palette::goldDeep, cy + r, palette::yellow);
  outline(cr, 3.0, palette::goldDeep);
  star(cr, cx, cy, r * 0.6, r * 0.31, tilt);
  fill(cr, withAlpha(lighter(palette::yellow, 0.45), 0.7));
  cairo_new_path(cr);
  gloss(cr, cx - r * 0.22, cy + r * 0.3, r * 0.24, r * 0.14, 0.85);
}

// A soft cloud made of overlapping puffs.
void cloud(cairo_t* cr, double cx, double cy, double w, double alpha) {
  cairo_new_path(cr);
  const double puffs[][3] = {
      {-0.32, 0.0, 0.22}, {-0.08, 0.12, 0.3}, {0.22, 0.06, 0.25}, {0.4, -0.04, 0.16}, {0.0, -0.08, 0.26}};
  for (const auto& p : puffs) ellipse(cr, cx + p[0] * w, cy + p[1] * w, p[2] * w, p[2] * w * 0.8);
  cairo_rectangle(cr, cx - 0.42 * w, cy - 0.18 * w, 0.86 * w, 0.16 * w);
  fillVertical(cr, cy - 0.2 * w, withAlpha(hex(0xe6f4ff), alpha), cy + 0.4 * w, withAlpha(palette::white, alpha));
  cairo_new_path(cr);
}

}  // namespace

FC_PICTURE("Play_Background.png") {
  // Sky to a calm sea; the lower backdrop covers the bottom with the deck.
  cairo_rectangle(cr, 0, 0, 640, 1136);
  fillVertical(cr, 560, hex(0xcdeeff), 1136, hex(0x6ccaf5));
  cairo_new_path(cr);
  softShadow(cr, 110, 960, 260, 200, hex(0xfff7d6, 0.55));
  cloud(cr, 150, 880, 190, 0.9);
  cloud(cr, 500, 930, 150, 0.8);
  cloud(cr, 430, 760, 120, 0.65);
  cloud(cr, 80, 700, 110, 0.55);
  // Sea band with soft wave lines.
  cairo_rectangle(cr, 0, 0, 640, 600);
  fillVertical(cr, 300, hex(0x2aa7e0), 600, hex(0x7fd6f4));
  cairo_new_path(cr);
  for (int row = 0; row < 5; ++row) {
    double y = 585 - row * 28 - row * row * 3;
    cairo_move_to(cr, -10, y);
    for (double x = -10; x <= 650; x += 40) cairo_curve_to(cr, x + 10, y + 5, x + 30, y + 5, x + 40, y);
    outline(cr, 3, withAlpha(palette::white, 0.35 - row * 0.04));
  }
  // Horizon glow.
  cairo_rectangle(cr, 0, 592, 640, 10);
  fillVertical(cr, 592, withAlpha(palette::white, 0.6), 602, withAlpha(palette::white, 0));
  cairo_new_path(cr);
}

FC_PICTURE("Play_BackgroundDownSide.png") {
  // A wooden deck in perspective under the toy, fading out at its far edge near y 500.
  const double top = 500, vx = 320, vy = 1500;
  cairo_rectangle(cr, 0, 0, 640, top);
  fillVertical(cr, 0, hex(0xc98a4e), top, hex(0xf0c48a));
  cairo_new_path(cr);
  // Plank seams converge on a far vanishing point.
  for (int i = -8; i <= 8; ++i) {
    double xb = vx + i * 86.0;
    double t = top / vy;
    cairo_move_to(cr, xb, 0);
    cairo_line_to(cr, xb + (vx - xb) * t, top);
  }
  outline(cr, 3, hex(0x8a5a32, 0.45));
  // Cross seams, closer together towards the back.
  for (double y = 60; y < top; y += 90 * (1 - y / vy)) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 640, y);
  }
  outline(cr, 2, hex(0x8a5a32, 0.25));
  // Grain highlights.
  Rng rng(77);
  for (int i = 0; i < 40; ++i) {
    double y = rng.uniform(10, top - 20), x = rng.uniform(0, 600), len = rng.uniform(30, 90);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y + 2, x + len * 0.6, y - 2, x + len, y);
  }
  outline(cr, 1.5, hex(0xffe2b8, 0.35));
  // Deck edge: a rounded lip, then a soft fade into the backdrop.
  cairo_rectangle(cr, 0, top - 14, 640, 14);
  fillVertical(cr, top - 14, hex(0xb47a44), top, hex(0xffd9a0));
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, top, 640, 26);
  fillVertical(cr, top, hex(0xffd9a0, 0.85), top + 26, hex(0xffd9a0, 0));
  cairo_new_path(cr);
  // Soft shadow where the toy stands.
  softShadow(cr, 320, 196, 300, 62, hex(0x3a2848, 0.32));
  softShadow(cr, 320, 196, 200, 36, hex(0x3a2848, 0.2));
}

namespace {

// Striped awning with a scalloped lower edge; no round shapes, since it is stretched.
void themeBand(cairo_t* cr, Rgba colour) {
  const double stripe = 40, hem = 34, drop = 16;
  auto edge = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 132);
    cairo_line_to(cr, 640, 132);
    cairo_line_to(cr, 640, hem);
    for (double x = 640; x > 0; x -= stripe)
      cairo_curve_to(cr, x - 4, hem - drop * 1.3, x - stripe + 4, hem - drop * 1.3, x - stripe, hem);
    cairo_close_path(cr);
  };
  // Soft shadow under the hem.
  cairo_save(cr);
  cairo_translate(cr, 0, -6);
  edge();
  fill(cr, hex(0x3a2848, 0.18));
  cairo_restore(cr);
  edge();
  fillVertical(cr, hem - drop, darker(colour, 0.1), 132, lighter(colour, 0.15));
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  for (double x = stripe / 2; x < 640; x += 2 * stripe) cairo_rectangle(cr, x - stripe / 2 + stripe, 0, stripe, 132);
  fill(cr, withAlpha(lighter(colour, 0.75), 0.9));
  cairo_new_path(cr);
  // Fold shading inside each stripe makes the cloth look soft.
  for (double x = 0; x < 640; x += stripe) {
    cairo_rectangle(cr, x, 0, stripe, 132);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + stripe, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.1, 0.25, 0.12);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.08);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.1, 0.25, 0.12);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Top roll of the awning.
  cairo_rectangle(cr, 0, 118, 640, 14);
  fillVertical(cr, 118, darker(colour, 0.3), 132, darker(colour, 0.1));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 118);
  cairo_line_to(cr, 640, 118);
  outline(cr, 2.5, withAlpha(palette::ink, 0.6));
  cairo_restore(cr);
  edge();
  cairo_new_path(cr);
  // Outline only the scalloped hem (the other edges are the screen's).
  cairo_move_to(cr, 640, hem);
  for (double x = 640; x > 0; x -= stripe)
    cairo_curve_to(cr, x - 4, hem - drop * 1.3, x - stripe + 4, hem - drop * 1.3, x - stripe, hem);
  outline(cr, 3.5);
}

// Badge pill: a pale pill that stands out on the band, an icon disc on the left and a dark
// field for the game's white text on the right.
void badge(cairo_t* cr, double w, Rgba colour, double iconCx, double fieldX0, double fieldX1) {
  cairo_new_path(cr);
  roundedRect(cr, 3, 3, w - 6, 60, 30);
  fillVertical(cr, 3, lighter(colour, 0.62), 63, lighter(colour, 0.9));
  outline(cr, 3.5);
  roundedRect(cr, 9, 36, w - 18, 22, 11);
  fill(cr, withAlpha(palette::white, 0.4));
  cairo_new_path(cr);
  roundedRect(cr, fieldX0, 12, fieldX1 - fieldX0, 42, 17);
  fillVertical(cr, 12, darker(colour, 0.62), 54, darker(colour, 0.45));
  outline(cr, 3);
  roundedRect(cr, fieldX0 + 4, 15, fieldX1 - fieldX0 - 8, 8, 4);
  fill(cr, withAlpha(palette::white, 0.08));
  cairo_new_path(cr);
  ellipse(cr, iconCx, 33, 26, 26);
  fillRadial(cr, iconCx - 8, 42, 36, lighter(colour, 0.3), darker(colour, 0.08));
  outline(cr, 3);
  gloss(cr, iconCx, 48, 14, 5, 0.45);
}

}  // namespace

namespace {

void clockIcon(cairo_t* cr, double cx, double cy, double r, Rgba colour);

void fishBadge(cairo_t* cr, Rgba colour) {
  badge(cr, 130, colour, 35, 65, 123);
  paintIcon(cr, {36, 33, 40}, iconFish, palette::white, withAlpha(darker(colour, 0.5), 0.6));
}

void timerBadge(cairo_t* cr, Rgba colour) {
  badge(cr, 180, colour, 33, 63, 177);
  clockIcon(cr, 33, 31, 17, palette::yellow);
}

}  // namespace

FC_PICTURE("Thame1.png") { themeBand(cr, kThemeColour[0]); }
FC_PICTURE("Thame2.png") { themeBand(cr, kThemeColour[1]); }
FC_PICTURE("Thame3.png") { themeBand(cr, kThemeColour[2]); }
FC_PICTURE("Thame1_Fishing.png") { fishBadge(cr, kThemeColour[0]); }
FC_PICTURE("Thame2_fishing.png") { fishBadge(cr, kThemeColour[1]); }
FC_PICTURE("Thame3_fishing.png") { fishBadge(cr, kThemeColour[2]); }
FC_PICTURE("Thame1_timer.png") { timerBadge(cr, kThemeColour[0]); }
FC_PICTURE("Thame2_timer.png") { timerBadge(cr, kThemeColour[1]); }
FC_PICTURE("Thame3_timer.png") { timerBadge(cr, kThemeColour[2]); }

// Left arrow on a symmetric face: the game mirrors it for the right-hand arrow.
FC_PICTURE("Next_BT.png") { menuButton(cr, palette::orange, iconArrowLeft); }

FC_PICTURE("BT_setting.png") { menuButton(cr, palette::blue, iconGear); }
FC_PICTURE("BT_On_Music.png") { menuButton(cr, palette::violet, iconMusicNote); }
FC_PICTURE("BT_Off_Music.png") {
  IconSlot s = roundButton(cr, 42, 42, 41, hex(0xa99bbd));
  paintIcon(cr, s, iconMusicNote, palette::white, darker(hex(0xa99bbd), 0.35));
  paintIcon(cr, s, iconStrike, palette::red, darker(palette::red, 0.45));
}
FC_PICTURE("BT_like.png") { menuButton(cr, palette::pink, iconHeart); }
FC_PICTURE("BT_Share.png") { menuButton(cr, palette::teal, iconShare); }

FC_PICTURE("BT_Home1.png") { popupButton(cr, palette::blue, iconHouse); }
FC_PICTURE("BT_Restor2.png") { popupButton(cr, palette::orange, iconReplay); }
FC_PICTURE("BT_Next3.png") { popupButton(cr, palette::green, iconArrowRight); }

// Star2 leans left, Star1 right; Star2 is also the rod's invisible grip (at 0.6).
FC_PICTURE("Star2.png") { goldStar(cr, 60, 55, 53, 9); }
FC_PICTURE("Star3.png") { goldStar(cr, 70, 64, 63, 0); }
FC_PICTURE("Star1.png") { goldStar(cr, 60, 55, 53, -9); }

// Never seen (opacity 0): the net's drop target. Only its size matters.
FC_PICTURE("Nett_Dummy.png") {
  cairo_rectangle(cr, 0, 0, 170, 120);
  fill(cr, hex(0x7fd3f7));
  cairo_new_path(cr);
}

FC_PICTURE("AlertBlack.png") {
  cairo_rectangle(cr, 0, 0, 640, 1136);
  fill(cr, hex(0x000000));
  cairo_new_path(cr);
}

namespace {

// The rod's centre line: a smooth curve through the four grips, then up to the tip ring.
struct RodCurve {
  // Points on the centre line, handle end first; the grips sit at indices 1, 2, 3, 4.
  static constexpr double pts[][2] = {{17, 25}, {40, 35}, {120, 70}, {190, 95}, {270, 110}, {286, 122}, {292, 138}};
  static constexpr int n = 7;
  // Catmull-Rom point on segment i at parameter t.
  static void at(int i, double t, double& x, double& y) {
    auto p = [](int k, int c) { return pts[std::clamp(k, 0, n - 1)][c]; };
    double t2 = t * t, t3 = t2 * t;
    for (int c = 0; c < 2; ++c) {
      double p0 = p(i - 1, c), p1 = p(i, c), p2 = p(i + 1, c), p3 = p(i + 2, c);
      double v =
          0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
      (c == 0 ? x : y) = v;
    }
  }
};

// Point on the whole centre line at g (segment index plus fraction).
void rodPoint(double g, double& x, double& y) {
  g = std::clamp(g, 0.0, RodCurve::n - 1.0);
  int seg = std::min(static_cast<int>(g), RodCurve::n - 2);
  RodCurve::at(seg, g - seg, x, y);
}

// Adds a tapered tube along the rod's centre line from g0 to g1, width w0 to w1.
void rodTube(cairo_t* cr, double g0, double g1, double w0, double w1) {
  const int steps = 60;
  double side[2][steps + 1][2];
  for (int k = 0; k <= steps; ++k) {
    double g = g0 + (g1 - g0) * k / steps;
    double x, y, xa, ya, xb, yb;
    rodPoint(g, x, y);
    rodPoint(g - 0.02, xa, ya);
    rodPoint(g + 0.02, xb, yb);
    double dx = xb - xa, dy = yb - ya, len = std::hypot(dx, dy);
    double w = (w0 + (w1 - w0) * k / steps) / 2;
    side[0][k][0] = x - dy / len * w;
    side[0][k][1] = y + dx / len * w;
    side[1][k][0] = x + dy / len * w;
    side[1][k][1] = y - dx / len * w;
  }
  cairo_new_sub_path(cr);
  for (int k = 0; k <= steps; ++k) cairo_line_to(cr, side[0][k][0], side[0][k][1]);
  for (int k = steps; k >= 0; --k) cairo_line_to(cr, side[1][k][0], side[1][k][1]);
  cairo_close_path(cr);
}

}  // namespace

// The toy rod. Its centre line passes the four grips the game defines; the line hangs from
// the top of the tip ring at (292, 150).
FC_PICTURE("Fishing_Hook.png") {
  const Rgba pole = hex(0xffc93c), handle = hex(0xf2545b);
  // Pole, from the handle's end to the tip, tapering 26 -> 8.
  cairo_new_path(cr);
  rodTube(cr, 1, 6, 24, 7);
  outline(cr, 7);
  rodTube(cr, 1, 6, 24, 7);
  fillVertical(cr, 30, darker(pole, 0.12), 140, lighter(pole, 0.3));
  cairo_save(cr);
  cairo_clip(cr);
  // Red rings along the pole, like a painted toy.
  for (int seg : {2, 3, 4}) {
    double x, y;
    RodCurve::at(seg, 0.5, x, y);
    cairo_new_path(cr);
    ellipse(cr, x, y, 4, 20);
    fill(cr, hex(0xf2545b));
    cairo_new_path(cr);
  }
  // Shine along the upper edge.
  cairo_new_path(cr);
  for (int k = 0; k <= 30; ++k) {
    double x, y;
    rodPoint(1.1 + k * 0.1, x, y);
    cairo_line_to(cr, x - 1.5, y + 5 - k * 0.1);
  }
  outline(cr, 3, withAlpha(palette::white, 0.55));
  cairo_restore(cr);
  // Handle: a chunky grip with ribs, and an end knob.
  cairo_new_path(cr);
  rodTube(cr, 0, 2, 30, 27);
  outline(cr, 7);
  rodTube(cr, 0, 2, 30, 27);
  fillVertical(cr, 5, darker(handle, 0.15), 70, lighter(handle, 0.25));
  cairo_save(cr);
  cairo_clip(cr);
  for (int k = 1; k < 8; ++k) {
    double x, y;
    rodPoint(0.35 + k * 0.17, x, y);
    cairo_new_path(cr);
    ellipse(cr, x, y, 2.2, 18);
    fill(cr, withAlpha(darker(handle, 0.35), 0.5));
  }
  cairo_new_path(cr);
  cairo_restore(cr);
  // Collar between handle and pole.
  {
    double x, y;
    RodCurve::at(2, 0.05, x, y);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, std::atan2(35.0, 80.0));
    roundedRect(cr, -6, -17, 12, 34, 5);
    cairo_restore(cr);
    fillVertical(cr, y - 17, hex(0xb9c3d6), y + 17, hex(0xffffff));
    outline(cr, 3);
  }
  // End knob.
  ellipse(cr, 16, 25, 12, 12);
  fillRadial(cr, 12, 30, 15, lighter(handle, 0.4), darker(handle, 0.1));
  outline(cr, 3.5);
  // A little reel under the handle.
  ellipse(cr, 86, 40, 13, 13);
  fillRadial(cr, 82, 45, 16, hex(0xffffff), hex(0x9fb3d1));
  outline(cr, 3);
  ellipse(cr, 86, 40, 4, 4);
  fill(cr, hex(0x4d96ff));
  outline(cr, 2);
  // Tip ring: its top is where the line hangs.
  ellipse(cr, 292, 146, 3.0, 3.0);
  outline(cr, 4.2);
  ellipse(cr, 292, 146, 3.0, 3.0);
  outline(cr, 2.0, hex(0xffffff));
}

// The line: a thin string from the top down to the hook's eye; nothing below it.
FC_PICTURE("Line_Level2.png") {
  cairo_rectangle(cr, 1, 179, 2, 704 - 179);
  fill(cr, hex(0x4a3551, 0.9));
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 179, 1, 704 - 179);
  cairo_rectangle(cr, 3, 179, 1, 704 - 179);
  fill(cr, hex(0xffffff, 0.35));
  cairo_new_path(cr);
}

// J-hook with its eye at the top centre; it also serves as the invisible probe and zones.
// A chunky toy hook in bright red, so it reads over the blue plate and every fish.
FC_PICTURE("Fishing_Hook1.png") {
  const Rgba red = hex(0xf2454f);
  auto shape = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 25.5);
    cairo_line_to(cr, 12, 11.5);
    cairo_arc(cr, 16.3, 11.5, 4.3, kPi, 2 * kPi);
    cairo_line_to(cr, 20.6, 16.5);
  };
  shape();
  outline(cr, 6.4, palette::ink);
  // Barb: a round-tipped nub pointing inwards at the top of the bend.
  double barb[] = {20.6, 19.5, 16.6, 15.2, 21.8, 14.2};
  polygon(cr, barb, 3);
  fill(cr, red);
  outline(cr, 1.6);
  shape();
  outline(cr, 3.4, red);
  // Eye ring.
  ellipse(cr, 12, 28.5, 2.6, 2.6);
  outline(cr, 4.6);
  ellipse(cr, 12, 28.5, 2.6, 2.6);
  outline(cr, 2.2, hex(0xffd23f));
  // Shine.
  cairo_move_to(cr, 11.3, 23.5);
  cairo_line_to(cr, 11.3, 13);
  outline(cr, 1.1, withAlpha(palette::white, 0.85));
}

namespace {

// The net's registration: hoop ellipse and bag over x 8..195.
constexpr double kHoopCx = 101.5, kHoopCy = 152.5, kHoopRx = 93.5, kHoopRy = 17.5;

void bagPath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kHoopCx - kHoopRx, kHoopCy);
  cairo_curve_to(cr, 4, 80, 40, 6, kHoopCx, 4);
  cairo_curve_to(cr, 163, 6, 199, 80, kHoopCx + kHoopRx, kHoopCy);
  cairo_save(cr);
  cairo_translate(cr, kHoopCx, kHoopCy);
  cairo_scale(cr, kHoopRx, kHoopRy);
  cairo_arc_negative(cr, 0, 0, 1, 0, -kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void meshLines(cairo_t* cr, double spacing) {
  for (double d = -200; d < 400; d += spacing) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + 180, 180);
    cairo_move_to(cr, d + 180, 0);
    cairo_line_to(cr, d, 180);
  }
}

void hoopArc(cairo_t* cr, double a0, double a1, Rgba colour) {
  auto arc = [&] {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kHoopCx, kHoopCy);
    cairo_scale(cr, kHoopRx, kHoopRy);
    cairo_arc(cr, 0, 0, 1, a0, a1);
    cairo_restore(cr);
  };
  arc();
  outline(cr, 10);
  arc();
  outline(cr, 5.5, colour);
  arc();
  cairo_save(cr);
  cairo_translate(cr, 0, 1.2);
  outline(cr, 1.6, withAlpha(palette::white, 0.6));
  cairo_restore(cr);
}

const Rgba kHoopColour = hex(0xff8a3d);

}  // namespace

// Back of the landing net: far half of the hoop, back mesh and the handle.
FC_PICTURE("Net2.png") {
  // Handle from the hoop's right side to the top-right corner.
  cairo_new_path(cr);
  bar(cr, 193, 155, 410, 172, 12);
  outline(cr, 4);
  bar(cr, 193, 155, 410, 172, 12);
  fillVertical(cr, 150, hex(0xb47a44), 178, hex(0xf0c48a));
  cairo_new_path(cr);
  bar(cr, 340, 166.5, 410, 172, 15);
  fillVertical(cr, 158, darker(palette::blue, 0.2), 180, lighter(palette::blue, 0.2));
  outline(cr, 3);
  ellipse(cr, 410, 172, 6.5, 6.5);
  fill(cr, palette::blue);
  outline(cr, 2.5);
  // Back mesh: the inside of the bag, tinted and netted.
  bagPath(cr);
  fill(cr, hex(0x2d4f8f, 0.22));
  cairo_save(cr);
  cairo_clip(cr);
  meshLines(cr, 17);
  outline(cr, 1.8, hex(0x2d4f8f, 0.45));
  cairo_restore(cr);
  hoopArc(cr, -kPi, 0, darker(kHoopColour, 0.15));
}

// Front of the net, drawn over the caught fish: near half of the hoop and a light mesh.
FC_PICTURE("Net1.png") {
  bagPath(cr);
  fill(cr, hex(0xffffff, 0.08));
  cairo_save(cr);
  cairo_clip(cr);
  // Wide, soft cream cords: the caught fish stay easy to see through them.
  meshLines(cr, 17);
  outline(cr, 2.2, hex(0xfff3c4, 0.5));
  cairo_restore(cr);
  bagPath(cr);
  outline(cr, 3.2, hex(0x4a3551, 0.85));
  hoopArc(cr, 0, kPi, kHoopColour);
  // The handle's root knuckle over the hoop.
  ellipse(cr, 193, 155, 7, 7);
  fill(cr, kHoopColour);
  outline(cr, 3);
}

namespace {

// The popup board: a framed panel inset 20 px from the canvas sides.
void board(cairo_t* cr, double top) {
  const double x = 20, y = 20, w = 600, h = top - 20;
  cairo_new_path(cr);
  softShadow(cr, 320, y + 10, 320, 40, hex(0x000000, 0.3));
  roundedRect(cr, x, y, w, h, 44);
  fillVertical(cr, y, hex(0x2f74d0), y + h, hex(0x65b2ff));
  outline(cr, 5);
  roundedRect(cr, x + 16, y + 16, w - 32, h - 32, 32);
  fillVertical(cr, y, hex(0xfff0cf), y + h, hex(0xfffaf0));
  outline(cr, 3.5, hex(0x2a5ea8));
  // Shine along the top of the frame, kept clear of the rounded corners.
  roundedRect(cr, x + 40, y + h - 12, w - 80, 6, 3);
  fill(cr, withAlpha(palette::white, 0.35));
  cairo_new_path(cr);
}

// Dark rounded field for a 60 px white number centred on (cx, cy).
void valueField(cairo_t* cr, double cx, double cy, double w) {
  roundedRect(cr, cx - w / 2, cy - 32, w, 64, 24);
  fillVertical(cr, cy - 32, hex(0x2b3f73), cy + 32, hex(0x3c5596));
  outline(cr, 3.5);
  roundedRect(cr, cx - w / 2 + 6, cy - 28, w - 12, 10, 5);
  fill(cr, hex(0xffffff, 0.08));
  cairo_new_path(cr);
}

// A caption plate on the left of a row, carrying its icon.
void captionPlate(cairo_t* cr, double cy, Rgba colour) {
  roundedRect(cr, 60, cy - 36, 300, 72, 30);
  fillVertical(cr, cy - 36, lighter(colour, 0.55), cy + 36, lighter(colour, 0.75));
  outline(cr, 3, withAlpha(darker(colour, 0.3), 0.8));
}

// A small upright fish seen from the side, for the popup captions.
void smallFish(cairo_t* cr, double cx, double cy, double size, Rgba colour) {
  cairo_new_path(cr);
  iconFish(cr, {cx, cy, size});
  fill(cr, colour);
  outline(cr, 3);
}

// A landing net holding fish, for the popup captions.
void netIcon(cairo_t* cr, double cx, double cy, double s) {
  bar(cr, cx + 0.25 * s, cy + 0.25 * s, cx + 0.75 * s, cy + 0.55 * s, 0.09 * s);
  fill(cr, hex(0xd9a066));
  outline(cr, 3);
  smallFish(cr, cx - 0.14 * s, cy + 0.04 * s, 0.5 * s, hex(0xf24b4b));
  smallFish(cr, cx + 0.14 * s, cy - 0.12 * s, 0.46 * s, hex(0xffd21f));
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.45 * s, cy + 0.22 * s);
  cairo_curve_to(cr, cx - 0.45 * s, cy - 0.35 * s, cx - 0.2 * s, cy - 0.45 * s, cx, cy - 0.45 * s);
  cairo_curve_to(cr, cx + 0.2 * s, cy - 0.45 * s, cx + 0.45 * s, cy - 0.35 * s, cx + 0.45 * s, cy + 0.22 * s);
  cairo_close_path(cr);
  fill(cr, hex(0xffffff, 0.25));
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  for (double d = -s; d < s; d += 0.13 * s) {
    cairo_move_to(cr, cx + d, cy - s);
    cairo_line_to(cr, cx + d + s, cy + s);
    cairo_move_to(cr, cx + d + s, cy - s);
    cairo_line_to(cr, cx + d, cy + s);
  }
  outline(cr, 1.8, hex(0x2d4f8f, 0.6));
  cairo_restore(cr);
  outline(cr, 2.5, hex(0x2d4f8f, 0.7));
  ellipse(cr, cx, cy + 0.22 * s, 0.45 * s, 0.1 * s);
  outline(cr, 7);
  ellipse(cr, cx, cy + 0.22 * s, 0.45 * s, 0.1 * s);
  outline(cr, 4, kHoopColour);
}

// An alarm clock for captions, titles and the clock badge; line weights follow its size.
void clockIcon(cairo_t* cr, double cx, double cy, double r, Rgba colour) {
  double k = std::clamp(r / 40.0, 0.5, 1.0);
  // Bells on top make it an alarm clock.
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + side * r * 0.62, cy + r * 0.78);
    cairo_rotate(cr, -side * 0.6);
    ellipse(cr, 0, 0, r * 0.36, r * 0.26);
    cairo_restore(cr);
    fill(cr, colour);
    outline(cr, 3 * k);
  }
  ellipse(cr, cx, cy, r, r);
  fill(cr, colour);
  outline(cr, 3.5 * k);
  ellipse(cr, cx, cy, r * 0.76, r * 0.76);
  fillRadial(cr, cx - r * 0.2, cy + r * 0.2, r, palette::white, hex(0xe6eef8));
  outline(cr, 2.5 * k);
  if (r >= 24) {
    for (int i = 0; i < 12; ++i) {
      double a = i * kPi / 6, l = i % 3 == 0 ? 0.16 : 0.08;
      cairo_move_to(cr, cx + r * 0.64 * std::cos(a), cy + r * 0.64 * std::sin(a));
      cairo_line_to(cr, cx + r * (0.64 - l) * std::cos(a), cy + r * (0.64 - l) * std::sin(a));
    }
    outline(cr, 2.5 * k);
  }
  cairo_move_to(cr, cx, cy + r * 0.5);
  cairo_line_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.34, cy - r * 0.12);
  outline(cr, std::max(2.4, 4.5 * k));
  ellipse(cr, cx, cy, r * 0.1, r * 0.1);
  fill(cr, palette::red);
  cairo_new_path(cr);
}

// A ribbon banner across (cx, cy) with folded tails.
void ribbon(cairo_t* cr, double cx, double cy, double w, double h, double sag, Rgba colour) {
  for (double side : {-1.0, 1.0}) {
    double x0 = cx + side * (w / 2 - 20), x1 = cx + side * (w / 2 + 34);
    double tail[] = {x0, cy - h / 2 - 16, x1, cy - h / 2 - 16, x1 - side * 16, cy - 8,
                     x1, cy + h / 2 - 16, x0, cy + h / 2 - 16};
    cairo_new_path(cr);
    polygon(cr, tail, 5);
    fill(cr, darker(colour, 0.25));
    outline(cr, 3.5);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, cy + h / 2);
  cairo_curve_to(cr, cx - w / 4, cy + h / 2 - sag, cx + w / 4, cy + h / 2 - sag, cx + w / 2, cy + h / 2);
  cairo_line_to(cr, cx + w / 2, cy - h / 2);
  cairo_curve_to(cr, cx + w / 4, cy - h / 2 - sag, cx - w / 4, cy - h / 2 - sag, cx - w / 2, cy - h / 2);
  cairo_close_path(cr);
  fillVertical(cr, cy - h / 2 - sag, darker(colour, 0.05), cy + h / 2, lighter(colour, 0.2));
  outline(cr, 3.5);
}

// Faint star-shaped socket where a popup star lands.
void starSocket(cairo_t* cr, double cx, double cy, double r, double tilt) {
  cairo_new_path(cr);
  star(cr, cx, cy, r, r * 0.52, tilt);
  fill(cr, hex(0x8a3a10, 0.28));
  outline(cr, 3, hex(0x8a3a10, 0.35));
}

}  // namespace

// Game over (the clock ran out): an alarm clock on a ribbon; rows for the level time, the
// number of fish and the number caught, whose values the game writes at x 460.
FC_PICTURE("Alert2.png") {
  board(cr, 640);
  ribbon(cr, 320, 548, 400, 70, 18, hex(0xff8a3d));
  clockIcon(cr, 320, 556, 46, palette::red);
  const double rows[3] = {415, 340, 265};
  const Rgba tints[3] = {hex(0xff8a3d), hex(0x4d96ff), hex(0x4cc36a)};
  for (int i = 0; i < 3; ++i) {
    captionPlate(cr, rows[i], tints[i]);
    valueField(cr, 460, rows[i], 196);
  }
  // Time: the clock; total: a row of fish; caught: fish in the net.
  clockIcon(cr, 210, 412, 26, hex(0xff8a3d));
  const Rgba fishes[4] = {hex(0xf24b4b), hex(0xffd21f), hex(0x52c75a), hex(0x9a62e0)};
  for (int i = 0; i < 4; ++i) smallFish(cr, 120 + i * 62, 340 + (i % 2 ? 6 : -6), 56, fishes[i]);
  netIcon(cr, 205, 262, 70);
}

// Level complete: a ribbon with star sockets behind the three stars, a cheer, and the
// catch count with a full net beside it.
FC_PICTURE("Alert1.png") {
  board(cr, 640);
  // Arched ribbon behind the stars.
  cairo_new_path(cr);
  cairo_move_to(cr, 70, 440);
  cairo_curve_to(cr, 170, 560, 470, 560, 570, 440);
  cairo_line_to(cr, 570, 520);
  cairo_curve_to(cr, 470, 640, 170, 640, 70, 520);
  cairo_close_path(cr);
  fillVertical(cr, 440, hex(0xf2545b), 630, hex(0xff7f86));
  outline(cr, 4);
  starSocket(cr, 186, 488, 48, 9);
  starSocket(cr, 320, 560, 58, 0);
  starSocket(cr, 455, 488, 48, -9);
  // Cheer word, large.
  cairo_new_path(cr);
  textPath(cr, "YAY!", 320, 364, 72);
  outline(cr, 12);
  textPath(cr, "YAY!", 320, 364, 72);
  fillVertical(cr, 364, palette::goldDeep, 420, palette::yellow);
  cairo_new_path(cr);
  // The catch count field and a full net beside it.
  valueField(cr, 190, 287, 210);
  roundedRect(cr, 330, 244, 260, 88, 34);
  fillVertical(cr, 244, lighter(palette::green, 0.55), 332, lighter(palette::green, 0.75));
  outline(cr, 3, withAlpha(darker(palette::green, 0.3), 0.8));
  netIcon(cr, 420, 283, 84);
  star(cr, 530, 300, 20, 9, 0);
  fill(cr, palette::gold);
  outline(cr, 3);
  star(cr, 560, 265, 12, 5.5, 20);
  fill(cr, palette::gold);
  outline(cr, 2.5);
}
