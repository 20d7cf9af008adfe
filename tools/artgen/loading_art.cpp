// The loading screen's backdrop: sky, sun and clouds over a sea with a busy sea bed.
#include <cmath>

#include <cairo.h>

#include "art.hpp"
#include "draw.hpp"
#include "scenery.hpp"

using namespace front;

namespace {

// clang-format off
constexpr GrassRow kGrass[] = {
    //  x    y  height  sway  width  colour
    { 28,  60,  300,    18,   33,    pal::green},
    { 62,  70,  220,    14,   28,    pal::lime},
    { 96,  90,  150,    12,   24,    pal::teal},
    {600,  60,  320,    16,   33,    pal::green},
    {568,  80,  230,    14,   28,    pal::teal},
    {530, 100,  140,    10,   24,    pal::lime},
};
constexpr CoralRow kCorals[] = {
    //  x    y  scale  colour
    {452,  84,  1.3,   pal::coral},
    {120,  96,  0.8,   pal::pink},
};
constexpr StarfishRow kStarfish[] = {
    //  x    y  radius  tilt  colour
    {190,  52,  30,     12,   pal::orange},
    {360,  34,  22,    -10,   pal::pink},
};
// Fish in the left half have dir 1 and those in the right half -1, so the two sides oppose each
// other.
constexpr SwimmerRow kFish[] = {
    //  x    y  length  body         dir  tilt  stripes
    { 70, 420,  72,     pal::coral,   1,   6,   true},
    {580, 330,  64,     pal::yellow, -1,  -4,   false},
    {170, 215,  56,     pal::violet,  1,  -8,   false},
    {480, 205,  60,     pal::lime,   -1,   8,   true},
};
// clang-format on
constexpr SeaBed kLoadingSeaBed{640, 130, 11, kGrass, kCorals, kStarfish, kFish};

}  // namespace

// Painted back to front with y up: sky, sun, clouds, islands, sea, light, sea bed, bubbles. Later
// layers hide the lower edges of earlier ones, so their order matters.
FC_PICTURE("Lodding.png") {
  constexpr double W = 640, H = 1136, kSea = 716;
  // Sky.
  cairo_rectangle(cr, 0, kSea - 30, W, H - kSea + 30);
  // The sky reaches down to 686 because the sea's wave troughs dip to 711; ending it at kSea would
  // leave gaps there.
  art::fillVertical(cr, H, pal::skyTop, kSea, pal::skyBottom);
  cairo_new_path(cr);
  // Sun glow and sun, upper right, clear of the title group.
  cairo_rectangle(cr, 0, kSea, W, H - kSea);
  // The glow reaches zero alpha at radius 210, so the large rectangle it fills shows no edge.
  art::fillRadial(cr, 530, 1020, 210, art::withAlpha(pal::yellow, 0.55), art::withAlpha(pal::yellow, 0));
  cairo_new_path(cr);
  for (int i = 0; i < 12; ++i) {
    // Twelve rays 30 degrees apart, turned by 8. They start at radius 70, leaving a gap round the
    // disc of radius 56.
    const double a = rad(i * 30 + 8);
    cairo_move_to(cr, 530 + 70 * std::cos(a), 1020 + 70 * std::sin(a));
    cairo_line_to(cr, 530 + 92 * std::cos(a), 1020 + 92 * std::sin(a));
  }
  art::outline(cr, 9, art::withAlpha(pal::gold, 0.8));
  circle(cr, 530, 1020, 56);
  art::fillRadial(cr, 515, 1035, 64, art::lighter(pal::yellow, 0.5), pal::gold);
  art::outline(cr, 4, pal::goldDeep);
  cloud(cr, 150, 1040, 220);
  cloud(cr, 420, 900, 150);
  cloud(cr, 70, 860, 110);
  cloud(cr, 620, 800, 120);
  // Far islands on the horizon.
  cairo_new_path(cr);
  // The island starts off canvas and its flat base sits at kSea, where the sea painted later
  // covers the base line.
  cairo_move_to(cr, -10, kSea);
  cairo_curve_to(cr, 20, kSea + 46, 90, kSea + 60, 150, kSea + 30);
  cairo_curve_to(cr, 180, kSea + 16, 200, kSea + 8, 230, kSea);
  cairo_close_path(cr);
  art::fill(cr, hex(0x8fd6a8));
  art::outline(cr, 3, art::withAlpha(hex(0x5aa67a), 0.8));
  cairo_move_to(cr, 470, kSea);
  cairo_curve_to(cr, 520, kSea + 36, 600, kSea + 40, 650, kSea + 20);
  cairo_line_to(cr, 650, kSea);
  cairo_close_path(cr);
  art::fill(cr, hex(0xa4dfb8));
  art::outline(cr, 3, art::withAlpha(hex(0x5aa67a), 0.8));

  // Sea with a wavy surface.
  auto surface = [&](double y, double amp, double wave, double phase) {
    cairo_move_to(cr, -10, y);
    // Runs from -10 to 650 in 165 steps of 4, so line ends and the small jump from the starting
    // point to the wave stay off canvas.
    for (double x = -10; x <= W + 10; x += 4) cairo_line_to(cr, x, y + amp * std::sin((x + phase) * 2 * kPi / wave));
  };
  cairo_new_path(cr);
  surface(kSea, 5, 80, 0);
  cairo_line_to(cr, W + 10, -10);
  cairo_line_to(cr, -10, -10);
  cairo_close_path(cr);
  art::fillVertical(cr, kSea, hex(0x5cc8ef), 0, hex(0x1466b0));
  cairo_new_path(cr);
  // Same arguments as the sea's top edge, so the foam follows it exactly.
  surface(kSea, 5, 80, 0);
  strokeKeep(cr, 7, art::withAlpha(pal::white, 0.9));
  cairo_new_path(cr);
  // A phase of 40 is half the wavelength of 80, which puts these crests under the troughs of the
  // surface.
  surface(kSea - 9, 4, 80, 40);
  art::outline(cr, 4, art::withAlpha(pal::white, 0.35));

  // Light falling through the water.
  for (const double x0 : {90.0, 250.0, 420.0, 560.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0 - 22, kSea);
    cairo_line_to(cr, x0 + 22, kSea);
    // Each beam leans left and widens from 44 to 130: x0 = 250 spans 228 to 272 at the surface and
    // 90 to 220 at y 120.
    cairo_line_to(cr, x0 + 70 - 100, 120);
    cairo_line_to(cr, x0 - 60 - 100, 120);
    cairo_close_path(cr);
    // The fade ends at 140, above the beam's lower edge at 120, so that edge is invisible.
    art::fillVertical(cr, kSea, art::withAlpha(pal::white, 0.16), 140, art::withAlpha(pal::white, 0));
    cairo_new_path(cr);
  }
  // Soft ripple marks.
  Scatter rnd(7);
  for (int i = 0; i < 16; ++i) {
    const double x = rnd.range(20, W - 60), y = rnd.range(180, kSea - 40);
    // The longest mark from the rightmost start ends at 580 + 50 = 630, still inside the canvas.
    const double len = rnd.range(26, 50);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y + 6, x + len * 0.6, y - 6, x + len, y);
    art::outline(cr, 3, art::withAlpha(pal::white, 0.22));
  }

  // Comes after the light and ripples so they stay behind the plants and fish, and before the
  // bubbles so those float in front.
  paintSeaBed(cr, kLoadingSeaBed);

  // Bubbles rising from the grass.
  for (int i = 0; i < 14; ++i) {
    // Even bubbles go to the left and odd ones to the right, above the two grass clumps. The
    // highest, 690 plus 13, stays below the wave troughs at 711.
    const double x = (i % 2 == 0) ? rnd.range(20, 100) : rnd.range(540, 625);
    bubble(cr, x, rnd.range(300, 690), rnd.range(5, 13));
  }
  // A few smaller bubbles fill the middle, kept low at 150 to 290.
  for (int i = 0; i < 6; ++i) bubble(cr, rnd.range(120, 520), rnd.range(150, 290), rnd.range(4, 9));
}
