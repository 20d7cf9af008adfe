// The hand popup: its board, and a tile for each hand holding the rod.
#include <cmath>
#include <string>

#include <cairo.h>

#include "art.hpp"
#include "draw.hpp"
#include "lettering.hpp"
#include "scenery.hpp"

using namespace front;

namespace {

// Direction of the forearm in the fist's frame (degrees): down and back from the grip.
constexpr double kArmDeg = -125;

// A child's left hand, palm towards us, gripping a rod that runs along +y through the origin.
void fistOnRod(cairo_t* cr, double ink, bool withArm) {
  const Rgba skin = pal::peach;
  const Rgba skinShade = hex(0xf0b088);
  if (withArm) {
    const double dx = std::cos(rad(kArmDeg)), dy = std::sin(rad(kArmDeg));
    const double nx = -dy, ny = dx;
    const double wx = -14, wy = -18;
    auto quad = [&](double a0, double h0, double a1, double h1) {
      cairo_new_path(cr);
      cairo_move_to(cr, wx + dx * a0 + nx * h0, wy + dy * a0 + ny * h0);
      cairo_line_to(cr, wx + dx * a1 + nx * h1, wy + dy * a1 + ny * h1);
      cairo_line_to(cr, wx + dx * a1 - nx * h1, wy + dy * a1 - ny * h1);
      cairo_line_to(cr, wx + dx * a0 - nx * h0, wy + dy * a0 - ny * h0);
      cairo_close_path(cr);
    };
    quad(0, 25, 60, 27);
    art::fill(cr, skin);
    art::outline(cr, ink);
    // The sleeve, with a rolled cuff and stripes.
    quad(46, 33, 170, 36);
    art::fill(cr, pal::blue);
    art::outline(cr, ink);
    cairo_save(cr);
    quad(46, 33, 170, 36);
    cairo_clip(cr);
    for (double a : {74.0, 100.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, wx + dx * a + nx * 40, wy + dy * a + ny * 40);
      cairo_line_to(cr, wx + dx * a - nx * 40, wy + dy * a - ny * 40);
      art::outline(cr, 9, art::lighter(pal::blue, 0.55));
    }
    cairo_restore(cr);
    quad(42, 34, 56, 35);
    art::fill(cr, art::lighter(pal::blue, 0.3));
    art::outline(cr, ink);
  }
  // Palm.
  cairo_new_path(cr);
  art::roundedRect(cr, -36, -40, 64, 80, 28);
  art::fillVertical(cr, 40, art::lighter(skin, 0.2), -40, skinShade);
  art::outline(cr, ink);
  // Four chubby curled fingers wrap round the rod on the right.
  for (int i = 0; i < 4; ++i) {
    const double fy = -29 + i * 19;
    const double len = (i == 0) ? 34 : (i == 3 ? 38 : 41);
    cairo_new_path(cr);
    art::roundedRect(cr, -6, fy - 10, len, 20, 10);
    art::fillVertical(cr, fy + 10, art::lighter(skin, 0.3), fy - 10, skinShade);
    art::outline(cr, ink * 0.9);
    art::ellipse(cr, -6 + len - 8, fy + 1, 3.4, 4.4);  // fingernail
    art::fill(cr, art::lighter(pal::pink, 0.55));
    art::outline(cr, ink * 0.45, art::withAlpha(pal::ink, 0.55));
  }
  // Thumb over the top of the grip.
  cairo_new_path(cr);
  cairo_move_to(cr, -32, 20);
  cairo_curve_to(cr, -30, 44, -6, 54, 16, 48);
  cairo_curve_to(cr, 30, 44, 30, 30, 19, 28);
  cairo_curve_to(cr, 4, 30, -8, 24, -14, 12);
  cairo_close_path(cr);
  art::fillVertical(cr, 52, art::lighter(skin, 0.35), 12, skin);
  art::outline(cr, ink);
  art::gloss(cr, -6, 44, 12, 4, 0.6);
  art::gloss(cr, -18, 14, 10, 12, 0.3);
}

// The rod along +y from the butt knob (y -60) to the tip ring at y = len, fist on it.
void rodInFist(cairo_t* cr, double len, double ink, bool withArm) {
  cairo_new_path(cr);
  cairo_move_to(cr, -9, -58);
  cairo_line_to(cr, -3.5, len);
  cairo_line_to(cr, 3.5, len);
  cairo_line_to(cr, 9, -58);
  cairo_close_path(cr);
  art::fillVertical(cr, len, pal::yellow, -58, pal::orange);
  art::outline(cr, ink);
  for (double t : {0.45, 0.72}) {
    const double yy = len * t;
    const double half = 9 - 5.5 * (yy + 58) / (len + 58);
    cairo_rectangle(cr, -half, yy - 6, 2 * half, 12);
    art::fill(cr, pal::red);
    art::outline(cr, ink * 0.6);
  }
  circle(cr, 0, len + 2, 5.5);
  strokeKeep(cr, ink + 3, pal::ink);
  art::outline(cr, 3, pal::gold);
  circle(cr, 0, -60, 12);
  art::fillRadial(cr, -3, -56, 14, art::lighter(pal::red, 0.4), pal::red);
  art::outline(cr, ink);
  fistOnRod(cr, ink, withArm);
}

// A child's hand holding a little rod on a rounded tile, with a round letter badge. `mirror`
// flips the drawing (not the letter) for the right hand; the tile clips the arm.
void handWithRod(cairo_t* cr, double w, double h, bool mirror, const std::string& letter, Rgba tile) {
  const double inset = 4;
  auto tileShape = [&] {
    cairo_new_path(cr);
    art::roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 34);
  };
  art::softShadow(cr, w / 2, h * 0.45, w * 0.5, h * 0.5, art::withAlpha(pal::shadow, 0.25));
  tileShape();
  art::fillVertical(cr, h, art::lighter(tile, 0.72), 0, art::lighter(tile, 0.42));
  cairo_save(cr);
  cairo_clip(cr);
  // Soft rays behind the hand.
  for (int i = 0; i < 10; ++i) {
    const double a = rad(i * 36 + 10);
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, h * 0.45);
    cairo_arc(cr, w / 2, h * 0.45, h, a, a + rad(16));
    cairo_close_path(cr);
    art::fill(cr, art::withAlpha(pal::white, 0.25));
  }
  cairo_new_path(cr);
  if (mirror) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  const double tipX = w * 0.86, tipY = h * 0.9;
  const double gripX = w * 0.5, gripY = h * 0.36;
  const double scale = 1.15;
  const double angle = std::atan2(tipY - gripY, tipX - gripX);
  const double len = std::hypot(tipX - gripX, tipY - gripY) / scale;
  // Line and hook hang from the tip.
  const double hookY = h * 0.5;
  cairo_new_path(cr);
  cairo_move_to(cr, tipX, tipY);
  cairo_line_to(cr, tipX, hookY);
  art::outline(cr, 2.4, art::withAlpha(pal::ink, 0.85));
  cairo_new_path(cr);
  cairo_arc(cr, tipX, hookY - 3.5, 3.5, 0, 2 * kPi);
  art::outline(cr, 2.4, pal::goldDeep);
  cairo_move_to(cr, tipX, hookY - 7);
  cairo_line_to(cr, tipX, hookY - 20);
  cairo_arc_negative(cr, tipX - 7, hookY - 20, 7, 0, -kPi);
  cairo_line_to(cr, tipX - 14, hookY - 14);
  strokeKeep(cr, 6.5, pal::ink);
  art::outline(cr, 3.5, pal::gold);
  cairo_translate(cr, gripX, gripY);
  cairo_rotate(cr, angle - kPi / 2);
  cairo_scale(cr, scale, scale);
  rodInFist(cr, len, 3.4 / scale, true);
  cairo_restore(cr);
  tileShape();
  art::outline(cr, 4.5);
  art::roundedRect(cr, inset + 6, inset + 6, w - 2 * inset - 12, h - 2 * inset - 12, 28);
  art::outline(cr, 2.5, art::withAlpha(pal::white, 0.7));

  // The badge stays readable: it is drawn unmirrored in the free upper corner.
  const double bx = mirror ? w - 46 : 46;
  const double by = h - 48;
  art::IconSlot slot = art::roundButton(cr, bx, by, 36, art::darker(tile, 0.05));
  caption(cr, letter, slot.cx, slot.cy - 16, 46, art::withAlpha(pal::ink, 0.35));
  caption(cr, letter, slot.cx, slot.cy - 14, 46, pal::white);
}

}  // namespace

FC_PICTURE("Alert_Hand_popup.png") {
  board(cr, {8, 8, 528, 428}, pal::blue, 40);
  banner(cr, 272, 438, 260, 76, pal::orange);
  // Heading icon: a fist holding a rod, and a question mark.
  cairo_save(cr);
  cairo_translate(cr, 236, 438);
  cairo_rotate(cr, rad(-28));
  cairo_scale(cr, 0.44, 0.44);
  rodInFist(cr, 92, 3.2 / 0.44, false);
  cairo_restore(cr);
  caption(cr, "?", 304, 414, 60, art::withAlpha(pal::ink, 0.3));
  caption(cr, "?", 304, 417, 60, pal::white);
}

FC_PICTURE("Alert_Hand_left_hand.png") { handWithRod(cr, 200, 260, false, "L", pal::green); }

FC_PICTURE("Alert_Hand_Right_hand.png") { handWithRod(cr, 200, 260, true, "R", pal::violet); }
